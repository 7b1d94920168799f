#!/usr/bin/python3
"""Make the two directory trees of the zarn group-compare benchmark.

Writes treeA/ and treeB/ into the output directory, and tree.stamp once both
are complete. At the default scale there are 20,000 small text files
(20 to 200 lines of 20 to 70 characters, a few KB each) in 400 directories:
20 top-level directories, each holding files itself and 19 subdirectories,
some of them nested three levels below it; every directory holds 50 files.
Of the files of treeA,

  90% are identical under treeB,
   7% are changed under treeB (1 to 4 lines replaced, insertions or
       deletions of a line now and then),
   3% are missing under treeB.

Names are short lowercase 8.3 names (d07/s12/f0123.txt). The output depends
only on the options: every run makes the same bytes.
"""

import argparse
import os
import random
import shutil
import sys
import time

LOWER = "abcdefghijklmnopqrstuvwxyz"


def make_words(rng, count):
    words = []
    for _ in range(count):
        n = rng.choice((1, 2, 3, 3, 4, 4, 5, 5, 6, 7, 8, 9, 10))
        w = "".join(rng.choice(LOWER) for _ in range(n))
        if rng.random() < 0.1:
            w = w.capitalize()
        words.append(w)
    return words


def make_line(rng, words):
    target = rng.randint(20, 70)
    parts = []
    size = 0
    while size < target:
        w = rng.choice(words)
        parts.append(w)
        size += len(w) + 1
    return " ".join(parts)[:target].rstrip() or "x"


def directory_layout(ndirs, ntop):
    """Relative directory paths, `ndirs` in all, spread over `ntop` top-level
    directories. Within a top-level directory the k-th subdirectory sits
    directly under it, except that of every six the second nests under the
    first and the third under the second, which makes chains three
    directories deep below the top-level one."""
    per_top = [ndirs // ntop + (1 if t < ndirs % ntop else 0) for t in range(ntop)]
    dirs = []
    for t in range(ntop):
        top = "d%02d" % t
        dirs.append(top)
        made = [top]
        for k in range(1, per_top[t]):
            name = "s%02d" % k
            if k % 6 in (2, 3):
                parent = made[-1]          # nest under the previous one
            else:
                parent = top
            path = parent + "/" + name
            dirs.append(path)
            made.append(path)
    return dirs


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("outdir", help="output directory (created if missing)")
    ap.add_argument("--files", type=int, default=20_000,
                    help="number of files under treeA (default 20,000)")
    ap.add_argument("--per-dir", type=int, default=50,
                    help="files per directory (default 50)")
    ap.add_argument("--top", type=int, default=20,
                    help="top-level directories (default 20)")
    ap.add_argument("--seed", type=int, default=20240502, help="random seed")
    args = ap.parse_args()

    nfiles = args.files
    ndirs = max(1, -(-nfiles // args.per_dir))
    ntop = max(1, min(args.top, ndirs))

    os.makedirs(args.outdir, exist_ok=True)
    stamp = os.path.join(args.outdir, "tree.stamp")
    if os.path.exists(stamp):
        os.remove(stamp)
    root_a = os.path.join(args.outdir, "treeA")
    root_b = os.path.join(args.outdir, "treeB")
    for r in (root_a, root_b):
        if os.path.exists(r):
            shutil.rmtree(r)

    t0 = time.time()
    rng = random.Random(args.seed)
    words = make_words(rng, 5_000)
    # A pool of lines to draw from keeps generation fast; with 200,000 of
    # them, lines rarely repeat within one file.
    pool = [make_line(rng, words) for _ in range(200_000)]

    dirs = directory_layout(ndirs, ntop)
    for d in dirs:
        os.makedirs(os.path.join(root_a, d), exist_ok=True)
        os.makedirs(os.path.join(root_b, d), exist_ok=True)

    # Exact shares: 3% missing under treeB, 7% changed, the rest identical.
    nmiss = round(nfiles * 0.03)
    nchg = round(nfiles * 0.07)
    kinds = ["m"] * nmiss + ["c"] * nchg + ["s"] * (nfiles - nmiss - nchg)
    rng.shuffle(kinds)

    total_bytes = 0
    for i in range(nfiles):
        d = dirs[i // args.per_dir]
        name = "f%04d.txt" % (i % 10000)
        n = rng.randint(20, 200)
        lines = rng.choices(pool, k=n)
        data = ("\n".join(lines) + "\n").encode("ascii")
        total_bytes += len(data)
        with open(os.path.join(root_a, d, name), "wb") as f:
            f.write(data)
        kind = kinds[i]
        if kind == "m":
            continue
        if kind == "c":
            lines = list(lines)
            for _ in range(rng.randint(1, 4)):
                j = rng.randrange(len(lines))
                r = rng.random()
                if r < 0.8:
                    new = rng.choice(pool)
                    while new == lines[j]:
                        new = rng.choice(pool)
                    lines[j] = new
                elif r < 0.9:
                    lines.insert(j, rng.choice(pool))
                elif len(lines) > 1:
                    del lines[j]
            data = ("\n".join(lines) + "\n").encode("ascii")
        with open(os.path.join(root_b, d, name), "wb") as f:
            f.write(data)

    with open(stamp, "w") as f:
        f.write("files=%d dirs=%d per_dir=%d top=%d missing=%d changed=%d seed=%d bytes=%d\n"
                % (nfiles, len(dirs), args.per_dir, ntop, nmiss, nchg, args.seed, total_bytes))
    print("gen_tree: %d files in %d directories (%d changed, %d missing under treeB), "
          "%d bytes under treeA, %.1f s"
          % (nfiles, len(dirs), nchg, nmiss, total_bytes, time.time() - t0))


if __name__ == "__main__":
    main()
