#!/usr/bin/env python3
"""Checks the fast path for equal lines against the plain line reader.

Usage: check_fast_path.py ZARN ZARN_PLAINREAD

ZARN_PLAINREAD is zarn built with every line going through the line reader.
On random pairs (one in five large enough to pass many times through the input
buffers) and under a range of options, both programs must write the same
standard output, the same standard error and end with the same exit code; only
the time in the footer may differ. For one pair in six, zarn reads the files
through FIFOs that deliver them in pieces of random size, the plain reader
from the files themselves.

ZARN_CHECK_PAIRS sets the number of pairs (default 3000) and ZARN_CHECK_FIRST
the seed of the first (default 0).
"""

import os
import random
import re
import sys

import pairs
import runs

# Every option that changes how lines are read, compared or shown, alone.
FIXED = [[], ["/U"], ["/W2"], ["/W3", "/U"], ["/B"], ["/I"], ["/E"], ["/B", "/I", "/E"],
         ["/B", "/M"], ["/I", "/M", "/U"], ["/R"], ["/R", "/W7"], ["/R", "/U", "/W16"],
         ["/R", "/I"], ["/Q0"], ["/Q1"], ["/Q2"], ["/Q3"], ["/A1"], ["/A2", "/U"], ["/L4"],
         ["/L9,3"], ["/L20,1"], ["/E", "/W5", "/U"], ["/Q0", "/W8"]]
TIME = re.compile(rb"\*\* Time: \d+\.\d s")


def random_options(rng, pair):
    opts = [flag for flag in ("/B", "/I", "/E", "/M", "/U", "/R") if rng.random() < 0.25]
    w = pair.width
    width = rng.choice([None, 2, 3, 8, max(2, w - 1), w, w + 1])
    if width:
        opts.append("/W%d" % width)
    quiet = rng.choice([None, 0, 1, 2, 3])
    if quiet is not None:
        opts.append("/Q%d" % quiet)
    opts += rng.choice([[], [], ["/A1"], ["/A2"]])
    lines = max(pair.data1.count(b"\n"), pair.data2.count(b"\n")) + 2
    look = [None, None, "/L4", "/L7,3", "/L20,1"]
    records = max(len(pair.data1), len(pair.data2)) // (width or 254)
    if "/R" not in opts or records < 2000:
        look.append("/L%d" % min(32000, max(4, lines)))
    chosen = rng.choice(look)
    if chosen:
        opts.append(chosen)
    opts.append(rng.choice(["/0", "/1"]))
    return opts


def same_runs(zarn, plain, opts, work, pair, fifos):
    """With `fifos`, zarn reads the pair through FIFOs, the plain reader from
    the files."""
    argv = opts + ["f1", "f2"]
    if fifos:
        fifo_dir = os.path.join(work, "fifo")
        os.makedirs(fifo_dir, exist_ok=True)
        fast = runs.run_on_fifos([zarn] + opts + ["--", "f1", "f2"], fifo_dir,
                                 (pair.data1, pair.data2), fifos)
    else:
        fast = runs.run([zarn] + argv, work)
    slow = runs.run([plain] + argv, work)
    fast.out, slow.out = (TIME.sub(b"** Time: - s", r.out) for r in (fast, slow))
    if (fast.rc, fast.out, fast.err) != (slow.rc, slow.out, slow.err):
        raise runs.CaseFailure("zarn %s: the fast path%s and the plain reader differ\n"
                               "=== with the fast path: %s\n=== plain reader: %s"
                               % (" ".join(argv), " on FIFOs" if fifos else "",
                                  runs.describe(fast), runs.describe(slow)))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    zarn, plain = (os.path.abspath(p) for p in sys.argv[1:])

    def check(pair, seed, work):
        rng = random.Random("fast path %d" % seed)
        fifos = rng if seed % 6 == 1 else None
        for opts in (FIXED[seed % len(FIXED)], random_options(rng, pair),
                     random_options(rng, pair)):
            same_runs(zarn, plain, opts, work, pair, fifos)

    sys.exit(runs.check_pairs("fast path check", 3000,
                              lambda seed: pairs.make_pair(seed, large=seed % 5 == 4), check))


if __name__ == "__main__":
    main()
