#!/usr/bin/python3
"""Make a generated release pair, shaped like two releases of a language's
standard library: relA/ (release tag 311) and relB/ (tag 312).

Under lib/ there are packages of text modules, nested up to eight folders
deep. Every folder that holds modules also holds a __pycache__/ folder with a
compiled file per module (and an optimised one for some), whose name carries
the release tag (mod.cpython-311.pyc against mod.cpython-312.pyc), so each is
on one side only; a few large flat packages have cache folders of hundreds of
files per side. Whole packages and subpackages exist on one side only (removed
in the new release, or added). Of the modules of folders on both sides, about
80% are identical, 13% are changed (1 to 4 lines replaced, inserted or
deleted), and the rest are on one side only. In all, 30 to 70% of the files
are on one side only (the exact share is in release.stamp).

release.stamp is written once both trees are complete. The output depends
only on the options: every run makes the same bytes.
"""

import argparse
import os
import random
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_tree import make_line, make_words  # noqa: E402

TAGS = ("311", "312")


class Maker:
    def __init__(self, rng, roots, pool):
        self.rng, self.roots, self.pool = rng, roots, pool
        self.files = [0, 0]      # per side
        self.one_sided = 0
        self.same = self.changed = 0
        self.bytes = 0

    def write(self, side, rel, data):
        path = os.path.join(self.roots[side], rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        self.files[side] += 1
        self.bytes += len(data)

    def text(self, lines):
        return ("\n".join(lines) + "\n").encode("ascii")

    def edit(self, lines):
        rng, pool = self.rng, self.pool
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
        return lines

    def cache(self, side, folder, module):
        """The compiled files of one module, under the release tag of SIDE."""
        rng = self.rng
        names = ["%s.cpython-%s.pyc" % (module, TAGS[side])]
        if rng.random() < 0.15:
            names.append("%s.cpython-%s.opt-1.pyc" % (module, TAGS[side]))
        for n in names:
            self.write(side, os.path.join(folder, "__pycache__", n),
                       rng.randbytes(rng.randint(300, 6000)))
            self.one_sided += 1

    def folder(self, rel, sides, nmod, depth, fanout):
        """A package folder on SIDES (0, 1 or both), its modules, its cache
        folder and its subpackages."""
        rng = self.rng
        for m in range(nmod):
            name = "m%03d_%s" % (m, rng.choice(("util", "core", "io", "parse", "test", "impl")))
            lines = rng.choices(self.pool, k=rng.randint(20, 300))
            fate = rng.random() if len(sides) == 2 else None
            if fate is None:
                on = sides
            elif fate < 0.035:
                on = (0,)
            elif fate < 0.07:
                on = (1,)
            else:
                on = (0, 1)
            for s in on:
                data = lines
                if len(on) == 2 and s == 1 and fate > 0.87:
                    data = self.edit(lines)
                self.write(s, os.path.join(rel, name + ".py"), self.text(data))
            if len(on) == 1:
                self.one_sided += 1
            elif fate > 0.87:
                self.changed += 1
            else:
                self.same += 1
            for s in on:
                self.cache(s, rel, name)
        if depth == 0:
            return
        for k in range(rng.randint(0, fanout)):
            sub = os.path.join(rel, "p%02d" % k)
            r = rng.random()
            on = sides
            if len(sides) == 2 and r < 0.06:
                on = (0,)
            elif len(sides) == 2 and r < 0.12:
                on = (1,)
            self.folder(sub, on, rng.randint(2, 14), depth - 1, max(1, fanout - 1))


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("outdir", help="output directory (created if missing)")
    ap.add_argument("--packages", type=int, default=60,
                    help="top-level packages (default 60)")
    ap.add_argument("--seed", type=int, default=20240611, help="random seed")
    args = ap.parse_args()

    os.makedirs(args.outdir, exist_ok=True)
    stamp = os.path.join(args.outdir, "release.stamp")
    if os.path.exists(stamp):
        os.remove(stamp)
    roots = [os.path.join(args.outdir, "relA"), os.path.join(args.outdir, "relB")]
    for r in roots:
        if os.path.exists(r):
            shutil.rmtree(r)
        os.makedirs(os.path.join(r, "lib"))

    t0 = time.time()
    rng = random.Random(args.seed)
    words = make_words(rng, 5_000)
    pool = [make_line(rng, words) for _ in range(100_000)]
    mk = Maker(rng, roots, pool)
    for p in range(args.packages):
        rel = os.path.join("lib", "pkg%02d" % p)
        r = rng.random()
        sides = (0,) if r < 0.08 else (1,) if r < 0.16 else (0, 1)
        if p % 15 == 3:
            # A large flat package: a cache folder of hundreds of files.
            mk.folder(rel, sides, rng.randint(120, 250), 1, 2)
        elif p % 6 == 1:
            # A deep one: chains of folders eight levels below lib/.
            mk.folder(rel, sides, rng.randint(3, 10), 7, 2)
        else:
            mk.folder(rel, sides, rng.randint(4, 30), 3, 4)

    total = mk.files[0] + mk.files[1]
    share = mk.one_sided / total
    with open(stamp, "w") as f:
        f.write("packages=%d files_a=%d files_b=%d one_sided=%d share=%.2f same=%d changed=%d "
                "seed=%d bytes=%d\n"
                % (args.packages, mk.files[0], mk.files[1], mk.one_sided, share, mk.same,
                   mk.changed, args.seed, mk.bytes))
    print("gen_release: %d files under relA, %d under relB, %d of them on one side only "
          "(%.0f%%), %d pairs identical, %d changed, %.1f s"
          % (mk.files[0], mk.files[1], mk.one_sided, share * 100, mk.same, mk.changed,
             time.time() - t0))


if __name__ == "__main__":
    main()
