#!/usr/bin/python3
"""Make the edited copies of a text file for the look-ahead cases of the zarn
benchmark.

From SRC (a text file with LF line ends) writes into OUTDIR:

  del.txt   SRC without its first DELETE lines (a deletion at the start)
  move.txt  SRC with the block of MOVE_LINES lines that starts at line
            MOVE_AT (1-based) moved MOVE_BY lines further down: the MOVE_BY
            lines after the block come first, then the block

and edits.stamp, which records the parameters once both are complete. The
output depends only on SRC and the options.
"""

import argparse
import os
import sys


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("src", help="the source text file")
    ap.add_argument("outdir", help="output directory (created if missing)")
    ap.add_argument("--delete", type=int, default=20_000,
                    help="lines missing at the start of del.txt (default 20,000)")
    ap.add_argument("--move-lines", type=int, default=10_000,
                    help="lines of the moved block (default 10,000)")
    ap.add_argument("--move-by", type=int, default=15_000,
                    help="how far the block moves down (default 15,000)")
    ap.add_argument("--move-at", type=int, default=100_001,
                    help="first line of the moved block, from 1 (default 100,001)")
    args = ap.parse_args()

    with open(args.src, "rb") as f:
        lines = f.read().split(b"\n")
    if lines and lines[-1] == b"":
        lines.pop()
    n = len(lines)
    start = args.move_at - 1
    end = start + args.move_lines
    if args.delete >= n or start < 0 or end + args.move_by > n:
        sys.exit("gen_edits: %s has too few lines (%d) for these edits" % (args.src, n))

    os.makedirs(args.outdir, exist_ok=True)
    stamp = os.path.join(args.outdir, "edits.stamp")
    if os.path.exists(stamp):
        os.remove(stamp)

    def write(name, body):
        path = os.path.join(args.outdir, name)
        with open(path + ".tmp", "wb") as f:
            f.write(b"\n".join(body) + b"\n")
        os.replace(path + ".tmp", path)

    write("del.txt", lines[args.delete:])
    moved = (lines[:start] + lines[end:end + args.move_by] + lines[start:end]
             + lines[end + args.move_by:])
    write("move.txt", moved)

    with open(stamp, "w") as f:
        f.write("lines=%d delete=%d move_lines=%d move_by=%d move_at=%d\n"
                % (n, args.delete, args.move_lines, args.move_by, args.move_at))
    print("gen_edits: del.txt and move.txt from %d lines of %s" % (n, args.src))


if __name__ == "__main__":
    main()
