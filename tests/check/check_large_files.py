#!/usr/bin/env python3
"""Checks a pair of files of 4.1 GiB, with byte offsets past 2^32.

Usage: check_large_files.py ZARN [ZARN_PLAINREAD]

Both files hold 100-byte lines. File 2 differs in two lines: the one that
spans byte offset 2^32 and one near the end. The report must name both lines
and nothing else, as text (traditional and UNIX style) and as binary records,
with the line and record counts of the footer, and the peak memory must be that
of a pair of 1 MiB. ZARN_PLAINREAD, zarn built without the fast path for equal
lines, is checked the same way, so that the line reader itself goes past 2^32. The files are made in a scratch directory under
ZARN_LARGE_DIR (default: the temporary directory), which needs about 9 GB
free; with less the check is skipped (exit code 77). They are removed after.
"""

import os
import re
import shutil
import sys
import tempfile
import time

import report_model as model
import runs

LINE = 100
CHUNK_LINES = 10486                 # lines written at a time, about 1 MiB
CHUNKS = 4199                       # 4.1 GiB in all
SIZE = LINE * CHUNK_LINES * CHUNKS
RECORD = 4096                       # /W of the binary comparison
RSS_SLACK_KB = 512
TIME = re.compile(rb"\*\* Time: \d+\.\d s")


def line_at(n):
    """Line n (from 0) of file 1, with its line feed."""
    text = b"line %d of chunk %d " % (n % CHUNK_LINES, n // CHUNK_LINES)
    return text + b"." * (LINE - 1 - len(text)) + b"\n"


# The bytes of a line that file 2 changes: in the line that spans 2^32 they
# span it too.
AT = 2**32 % LINE - 6
CHANGE = b"CHANGED"


def changed(line):
    return line[:AT] + CHANGE + line[AT + len(CHANGE):]


def verdict(lines1, lines2, blocks):
    return (b"** The files are significantly different (%d+%d line%s in %d block%s)\n"
            % (lines1, lines2, b"" if lines1 + lines2 == 1 else b"s", blocks,
               b"" if blocks == 1 else b"s"))


def record_blocks(changes, records):
    """The numbers (from 0) of the records that differ, in runs of neighbours.
    A pair ends with its last block when fewer than the two equal records that
    confirm a resync follow it: those records are part of the block."""
    numbers = sorted({(n * LINE + i) // RECORD
                      for n in changes for i in range(AT, AT + len(CHANGE))})
    blocks = []
    for r in numbers:
        if blocks and blocks[-1][-1] == r - 1:
            blocks[-1].append(r)
        else:
            blocks.append([r])
    if records - blocks[-1][-1] - 1 < 2:
        blocks[-1] += range(blocks[-1][-1] + 1, records)
    return blocks


def make_files(work, chunks, changes):
    chunk = b"".join(line_at(n) for n in range(CHUNK_LINES))
    paths = [os.path.join(work, n) for n in ("f1", "f2")]
    with open(paths[0], "wb") as f1, open(paths[1], "wb") as f2:
        for i in range(chunks):
            # Each chunk names its own number at the end of its last line, so
            # that no two chunks are alike.
            tail = b"%d\n" % i
            block = chunk[:-len(tail)] + tail
            f1.write(block)
            f2.write(block)
    with open(paths[0], "rb") as f1, open(paths[1], "r+b") as f2:
        for n in changes:
            f1.seek(n * LINE)
            f2.seek(n * LINE)
            f2.write(changed(f1.read(LINE)))


def read_line(path, n):
    with open(path, "rb") as f:
        f.seek(n * LINE)
        return f.read(LINE)[:-1]


def read_record(path, r):
    with open(path, "rb") as f:
        f.seek(r * RECORD)
        return model.show_record(f.read(RECORD))


def run(zarn, work, argv, want, what):
    out = os.path.join(work, "out")
    start = time.monotonic()
    res = runs.run_measured([zarn] + argv + ["f1", "f2"], work, out)
    seconds = time.monotonic() - start
    with open(out, "rb") as f:
        got = TIME.sub(b"** Time: - s", f.read())
    os.remove(out)
    if res.rc != 1 or got != want:
        sys.exit("FAIL %s (zarn %s): exit code %d (want 1); %s\nstderr: %r"
                 % (what, " ".join(argv), res.rc, runs.first_difference(got, want),
                    res.err[-500:]))
    print("%s: %.1f s, peak resident size %d KB" % (what, seconds, res.maxrss_kb))
    return res.maxrss_kb


def check_pair(zarns, work, chunks, changes):
    """Makes the pair and checks each comparison; their peak resident sizes."""
    start = time.monotonic()
    make_files(work, chunks, changes)
    size = chunks * CHUNK_LINES * LINE
    print("made two files of %d bytes in %.1f s" % (size, time.monotonic() - start))
    f1, f2 = (os.path.join(work, n) for n in ("f1", "f2"))
    lines = size // LINE
    records = -(-size // RECORD)
    head = b"\n** comparing (1) f1 and (2) f2\n"
    footer = b"\n** Time: - s    %s in file 1: %d   file 2: %d\n"
    trad = b"".join(b"\n1.%d>%s\n2.%d>%s\n" % (n + 1, read_line(f1, n), n + 1, read_line(f2, n))
                    for n in changes)
    unix = b"".join(b"%dc%d\n< %s\n---\n> %s\n" % (n + 1, n + 1, read_line(f1, n),
                                                    read_line(f2, n)) for n in changes)
    blocks = record_blocks(changes, records)
    binary = b"".join(b"\n" + b"".join(b"%s.%d>%s\n" % (tag, r + 1, read_record(f, r))
                                        for tag, f in ((b"1", f1), (b"2", f2)) for r in rs)
                      for rs in blocks)
    shown = sum(len(rs) for rs in blocks)
    n = len(changes)
    modes = [(["/1"], head + trad + footer % (b"Lines", lines, lines) + verdict(n, n, n),
              "text, traditional"),
             (["/1", "/U", "/Q1"], head + unix + verdict(n, n, n), "text, UNIX style"),
             (["/1", "/R", "/W%d" % RECORD], head + binary + footer % (b"Blocks", records, records)
              + verdict(shown, shown, len(blocks)), "binary records")]
    return [run(zarn, work, argv, want, "%s, %s" % (os.path.basename(zarn), what))
            for zarn in zarns for argv, want, what in modes]


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    zarns = [os.path.abspath(p) for p in sys.argv[1:]]
    runs.need_tools("time")
    scratch = os.environ.get("ZARN_LARGE_DIR") or tempfile.gettempdir()
    free = shutil.disk_usage(scratch).free
    if free < 2 * SIZE + 2**30:
        print("SKIP: %s has %.1f GB free, the files need %.1f GB"
              % (scratch, free / 1e9, (2 * SIZE + 2**30) / 1e9))
        sys.exit(77)
    with tempfile.TemporaryDirectory(prefix="zarn-large-", dir=scratch) as work:
        small = check_pair(zarns, work, 1, [5, CHUNK_LINES - 5])
    with tempfile.TemporaryDirectory(prefix="zarn-large-", dir=scratch) as work:
        large = check_pair(zarns, work, CHUNKS, [2**32 // LINE, SIZE // LINE - 5])
    for big, little in zip(large, small):
        if big > little + RSS_SLACK_KB:
            sys.exit("FAIL memory grows with the size: %d KB, %d KB for a pair of 1 MiB"
                     % (big, little))


if __name__ == "__main__":
    main()
