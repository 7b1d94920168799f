#!/usr/bin/python3
"""Make the text inputs of the zarn benchmark.

Writes three files into the output directory:

  a.txt  LINES lines of printable ASCII words, 30 to 70 characters each
         (LF line ends)
  b.txt  a byte-for-byte copy of a.txt (the identical pair is a.txt b.txt)
  c.txt  a.txt with 0.1% of its lines replaced by a different line of the
         same length; the replaced lines are spread over the file, one in
         each stretch of LINES/changes lines, and never two adjacent
         (the changed pair is a.txt c.txt)

and text.stamp, which records the parameters once all three are complete.
The output depends only on --lines, --change-rate and --seed: every run makes
the same bytes.
"""

import argparse
import os
import random
import shutil
import sys
import time

LOWER = "abcdefghijklmnopqrstuvwxyz"
PUNCT = ",.;:!?"
CHUNK_LINES = 200_000


def make_words(rng, count):
    """A vocabulary of short words; a few are capitalised, numeric or
    carry punctuation."""
    words = []
    for _ in range(count):
        n = rng.choice((1, 2, 2, 3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 7, 7, 8, 9, 10, 11))
        w = "".join(rng.choice(LOWER) for _ in range(n))
        r = rng.random()
        if r < 0.08:
            w = w.capitalize()
        elif r < 0.11:
            w = str(rng.randrange(10 ** rng.randint(1, 5)))
        elif r < 0.16:
            w += rng.choice(PUNCT)
        elif r < 0.17:
            w = "(" + w + ")"
        words.append(w)
    return words


def fragment(rng, words, length, head):
    """A run of words cut to exactly `length` characters. A head fragment
    ends with a blank so that head + tail reads as words; a tail fragment
    neither starts nor ends with a blank."""
    parts = []
    size = 0
    while size < length + 1:
        w = rng.choice(words)
        parts.append(w)
        size += len(w) + 1
    s = " ".join(parts)
    if head:
        s = s[: length - 1] + " "
        if s[-2] == " ":
            s = s[:-2] + rng.choice(LOWER) + " "
        if s[0] == " ":
            s = rng.choice(LOWER) + s[1:]
    else:
        s = s[:length]
        if s[0] == " ":
            s = rng.choice(LOWER) + s[1:]
        if s[-1] == " ":
            s = s[:-1] + rng.choice(LOWER)
    return s


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("outdir", help="output directory (created if missing)")
    ap.add_argument("--lines", type=int, default=8_000_000,
                    help="lines per file (default 8,000,000)")
    ap.add_argument("--change-rate", type=float, default=0.001,
                    help="fraction of lines replaced in c.txt (default 0.001)")
    ap.add_argument("--seed", type=int, default=20240501, help="random seed")
    args = ap.parse_args()

    nlines = args.lines
    nchg = max(1, round(nlines * args.change_rate))
    seg = nlines // nchg
    if seg < 3:
        sys.exit("gen_text: too many changes for the number of lines")

    os.makedirs(args.outdir, exist_ok=True)
    stamp = os.path.join(args.outdir, "text.stamp")
    if os.path.exists(stamp):
        os.remove(stamp)

    t0 = time.time()
    rng = random.Random(args.seed)
    words = make_words(rng, 20_000)

    # Pools of head and tail fragments; a line is one head plus one tail,
    # 15-35 + 15-35 = 30-70 characters, and with 32768 of each nearly every
    # line of the file is distinct.
    npool = 32768
    heads = [fragment(rng, words, rng.randint(15, 35), True) for _ in range(npool)]
    tails = [fragment(rng, words, rng.randint(15, 35), False) for _ in range(npool)]

    # Replacement fragments from a vocabulary of their own, by length, so that
    # a replaced line keeps the length of the line it replaces.
    rwords = make_words(rng, 5_000)
    rheads = {n: [fragment(rng, rwords, n, True) for _ in range(64)] for n in range(15, 36)}
    rtails = {n: [fragment(rng, rwords, n, False) for _ in range(64)] for n in range(15, 36)}

    # Replaced line numbers (0-based): one in each stretch of `seg` lines,
    # never on the first or last line of a stretch, so never two adjacent.
    changed = [k * seg + rng.randrange(1, seg - 1) for k in range(nchg)]

    pa = os.path.join(args.outdir, "a.txt")
    pb = os.path.join(args.outdir, "b.txt")
    pc = os.path.join(args.outdir, "c.txt")
    ta, tc = pa + ".tmp", pc + ".tmp"
    lrng = random.Random(args.seed + 1)   # stream for the line draws
    crng = random.Random(args.seed + 2)   # stream for the replacements
    ci = 0
    bytes_out = 0
    with open(ta, "wb", buffering=1 << 24) as fa, open(tc, "wb", buffering=1 << 24) as fc:
        for start in range(0, nlines, CHUNK_LINES):
            n = min(CHUNK_LINES, nlines - start)
            hs = lrng.choices(heads, k=n)
            ts = lrng.choices(tails, k=n)
            lines = list(map(str.__add__, hs, ts))
            block = ("\n".join(lines) + "\n").encode("ascii")
            fa.write(block)
            bytes_out += len(block)
            end = start + n
            while ci < nchg and changed[ci] < end:
                i = changed[ci] - start
                h, t = hs[i], ts[i]
                while True:
                    new = crng.choice(rheads[len(h)]) + crng.choice(rtails[len(t)])
                    if new != lines[i]:
                        break
                lines[i] = new
                ci += 1
            fc.write(("\n".join(lines) + "\n").encode("ascii"))
    os.replace(ta, pa)
    os.replace(tc, pc)
    shutil.copyfile(pa, pb + ".tmp")
    os.replace(pb + ".tmp", pb)

    with open(stamp, "w") as f:
        f.write("lines=%d changed=%d change_rate=%g seed=%d bytes=%d\n"
                % (nlines, nchg, args.change_rate, args.seed, bytes_out))
    print("gen_text: %d lines, %d bytes per file, %d lines changed in c.txt, %.1f s"
          % (nlines, bytes_out, nchg, time.time() - t0))


if __name__ == "__main__":
    main()
