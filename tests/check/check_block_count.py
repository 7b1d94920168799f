#!/usr/bin/env python3
"""Checks a pair with more difference blocks than a 16-bit count holds.

Usage: check_block_count.py ZARN [ZARN_PLAINREAD]

The pair has 70,000 one-line blocks (changes, additions and deletions in turn),
each after two lines that both files share, so its line numbers pass 2^16 as
well. The whole report must be exactly as worked out here, in the traditional
and the UNIX style, with /A stopping at its largest value, and the peak memory
of the run must be that of a pair of a few lines. ZARN_PLAINREAD, zarn built
without the fast path for equal lines, is checked the same way.
"""

import os
import re
import sys
import tempfile

import runs

BLOCKS = 70000
STOP = 32765          # the largest /A
SMALL = 10            # blocks of the pair that gives the memory to match
# The peak resident size may exceed that of the small pair by this much: the
# pages of the output buffer and of the two file buffers (128 KiB each) that a
# few lines leave untouched.
RSS_SLACK_KB = 512
TIME = re.compile(rb"\*\* Time: \d+\.\d s")


def make_pair(blocks):
    """The two files and the expected blocks, traditional and UNIX style."""
    f1, f2, trad, unix = [], [], [], []
    n1 = n2 = 0
    counts = [0, 0]
    for i in range(blocks):
        shared = [b"k%d a" % i, b"k%d b" % i]
        f1 += shared
        f2 += shared
        n1 += 2
        n2 += 2
        x, y = b"x%d" % i, b"y%d" % i
        kind = i % 3
        if kind == 0:
            f1.append(x)
            f2.append(y)
            n1 += 1
            n2 += 1
            trad.append(b"\n1.%d>%s\n2.%d>%s\n" % (n1, x, n2, y))
            unix.append(b"%dc%d\n< %s\n---\n> %s\n" % (n1, n2, x, y))
            counts[0] += 1
            counts[1] += 1
        elif kind == 1:
            f2.append(y)
            n2 += 1
            trad.append(b"\n2.%d>%s\n" % (n2, y))
            unix.append(b"%da%d\n> %s\n" % (n1, n2, y))
            counts[1] += 1
        else:
            f1.append(x)
            n1 += 1
            trad.append(b"\n1.%d>%s\n" % (n1, x))
            unix.append(b"%dd%d\n< %s\n" % (n1, n2, x))
            counts[0] += 1
    f1 += [b"end a", b"end b"]
    f2 += [b"end a", b"end b"]
    data = [b"".join(line + b"\n" for line in f) for f in (f1, f2)]
    return data, trad, unix, (len(f1), len(f2))


def verdict(blocks, lines1, lines2):
    return (b"** The files are significantly different (%d+%d lines in %d blocks)\n"
            % (lines1, lines2, blocks))


def reported(blocks):
    """Lines of file 1 and file 2 in the first `blocks` blocks."""
    changes = (blocks + 2) // 3
    return changes + blocks // 3, changes + (blocks + 1) // 3


def expected(style, blocks, footer):
    _, trad, unix, _ = make_pair(blocks)
    head = b"\n** comparing (1) f1 and (2) f2\n"
    body = b"".join(unix if style == "unix" else trad)
    return head + body + footer + verdict(blocks, *reported(blocks))


def check(zarn, work, argv, want, what):
    out = os.path.join(work, "out")
    res = runs.run_measured([zarn] + argv + ["f1", "f2"], work, out)
    with open(out, "rb") as f:
        got = TIME.sub(b"** Time: - s", f.read())
    if res.rc != 1 or got != want:
        sys.exit("FAIL %s (zarn %s): exit code %d (want 1); %s\nstderr: %r"
                 % (what, " ".join(argv), res.rc, runs.first_difference(got, want),
                    res.err[-500:]))
    return res.maxrss_kb


def write_pair(work, blocks):
    data, _, _, counts = make_pair(blocks)
    for name, d in zip(("f1", "f2"), data):
        with open(os.path.join(work, name), "wb") as f:
            f.write(d)
    return counts


def check_binary(zarn, work):
    small = write_pair(work, SMALL)
    footer = b"\n** Time: - s    Lines in file 1: %d   file 2: %d\n" % small
    small_rss = check(zarn, work, ["/1"], expected("trad", SMALL, footer), "%d blocks" % SMALL)

    counts = write_pair(work, BLOCKS)
    footer = b"\n** Time: - s    Lines in file 1: %d   file 2: %d\n" % counts
    rss = check(zarn, work, ["/1"], expected("trad", BLOCKS, footer),
                "%d blocks, traditional" % BLOCKS)
    check(zarn, work, ["/1", "/U", "/Q1"], expected("unix", BLOCKS, b""),
          "%d blocks, UNIX style" % BLOCKS)
    stop = b"\n** Time: - s; compare stopped before end of files (/A option)\n"
    check(zarn, work, ["/1", "/A%d" % STOP], expected("trad", STOP, stop),
          "%d blocks with /A%d" % (BLOCKS, STOP))

    print("%s, %d blocks: peak resident size %d KB, %d KB for %d blocks"
          % (os.path.basename(zarn), BLOCKS, rss, small_rss, SMALL))
    if rss > small_rss + RSS_SLACK_KB:
        sys.exit("FAIL memory grows with the blocks: %d KB for %d blocks, %d KB for %d"
                 % (rss, BLOCKS, small_rss, SMALL))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    runs.need_tools("time")
    with tempfile.TemporaryDirectory(prefix="zarn-blocks-") as work:
        for zarn in sys.argv[1:]:
            check_binary(os.path.abspath(zarn), work)


if __name__ == "__main__":
    main()
