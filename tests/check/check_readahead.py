#!/usr/bin/env python3
"""Group compares of a real tree give the same reports with the work ahead as
without it, cold and warm.

The tree has a few hundred pairs: equal, changed, one-sided, files longer than
a reader's block, empty files, a link, a FIFO and a subtree; beside it a
folder of 3,000 small files, compared with itself (each path told twice, one
after the other), and a compare whose two specs find the same files. Each run of a
table of options is made three times: on one core (the pool follows the
machine, so no reader starts: the reference), on every core after the tree
was evicted from the page cache (the readers open and read files that are on
the disk), and on every core once more warm. Standard output, standard error
and the exit code must be the same byte for byte, the clock figures aside.
Under ThreadSanitizer a race ends the run with an error, which this check
reports as a difference.

    check_readahead.py ZARN
"""
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

CLOCKS = [(re.compile(rb"\*\* Time: \d+\.\d s"), b"** Time: # s"),
          (re.compile(rb"end compare in \d+ clocks, \d+\.\d s elapsed"), b"end compare in #")]
RUNS = [["/S", "/Q3", "a", "b"],
        ["/S", "a", "b"],
        ["/S", "/2", "/C3", "/Q1", "/D", "a", "b"],
        ["/S", "/U", "/B", "/A2", "a\\*.txt", "*.log", "b"],
        ["/S", "/R", "/Q2", "a", "b"],
        ["/S", "/Q3", "a", "a"],
        ["/S", "/Q3", "a\\*.txt", "*.txt", "b"],
        ["/Q3", "c", "c"],
        ["/Q1", "c\\f1*", "*", "c"]]


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
        f.flush()
        os.fsync(f.fileno())  # written pages are clean, so eviction drops them


def make_tree(root):
    rng = random.Random(15)
    for d in range(12):
        for k in range(30):
            rel = f"d{d:02d}/s{k % 3}/f{k:02d}." + ("txt" if k % 4 else "log")
            lines = [f"{d} {k} line {i} " + "x" * rng.randrange(60) for i in range(rng.randrange(400))]
            if k == 7:
                lines = lines * 300  # longer than a reader's block
            a = "\n".join(lines).encode() + b"\n"
            b = a
            roll = rng.random()
            if roll < 0.1:
                b = a.replace(b"line 3 ", b"line 3 changed ", 1)
            elif roll < 0.15:
                b = None
            elif roll < 0.18:
                b = a[:len(a) // 2]
            write(os.path.join(root, "a", rel), a)
            if b is not None:
                write(os.path.join(root, "b", rel), b)
    write(os.path.join(root, "a", "empty.txt"), b"")
    write(os.path.join(root, "b", "empty.txt"), b"")
    os.symlink("empty.txt", os.path.join(root, "a", "link.txt"))
    os.symlink("empty.txt", os.path.join(root, "b", "link.txt"))
    os.mkfifo(os.path.join(root, "a", "pipe.txt"))
    for k in range(3000):
        write(os.path.join(root, "c", f"f{k:04d}"), f"file {k % 7}\n".encode())


def evict(root):
    for top, _, names in os.walk(root):
        for name in names:
            path = os.path.join(top, name)
            if os.path.isfile(path) and not os.path.islink(path):
                fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK)
                os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
                os.close(fd)


def run(argv, cwd, full=False):
    """Exit code, standard output and standard error of a run; with `full`
    its standard output is a full disk, which ends the run with a write
    error while the work ahead is under way."""
    env = {k: v for k, v in os.environ.items() if k != "QEL_ZARN"}
    if full:
        with open("/dev/full", "wb") as disk:
            p = subprocess.run(argv, cwd=cwd, env=env, stdout=disk, stderr=subprocess.PIPE,
                               timeout=300)
        out, err = b"", p.stderr
    else:
        p = subprocess.run(argv, cwd=cwd, env=env, capture_output=True, timeout=300)
        out, err = p.stdout, p.stderr
    for pattern, fixed in CLOCKS:
        out, err = pattern.sub(fixed, out), pattern.sub(fixed, err)
    return p.returncode, out, err


def main():
    zarn = os.path.abspath(sys.argv[1])
    cores = sorted(os.sched_getaffinity(0))
    if len(cores) < 2:
        print("one core only: no reader would start; nothing to compare")
        return 77
    root = tempfile.mkdtemp(prefix="zarn-readahead-")
    failures = 0
    try:
        make_tree(root)
        for args in RUNS:
            reference = run(["taskset", "-c", str(cores[0]), zarn] + args, root)
            evict(root)
            cold = run([zarn] + args, root)
            warm = run([zarn] + args, root)
            for name, got in (("cold", cold), ("warm", warm)):
                if got != reference:
                    failures += 1
                    print(f"DIFFER zarn {' '.join(args)} ({name}): exit {got[0]} vs {reference[0]}")
                    print(got[2].decode(errors="replace")[-2000:])
            if cold == reference == warm:
                lines = reference[1].count(b"\n")
                print(f"same   zarn {' '.join(args)}: exit {reference[0]}, {lines} report lines")
        # A run that fails on its way ends as it does without work ahead, its
        # threads stopped before it exits (under ThreadSanitizer a thread
        # left running into the exit is a race).
        args = ["/S", "a", "b"]
        reference = run(["taskset", "-c", str(cores[0]), zarn] + args, root, full=True)
        got = run([zarn] + args, root, full=True)
        if got != reference or got[0] != 254:
            failures += 1
            print(f"DIFFER zarn {' '.join(args)} >/dev/full: exit {got[0]} vs {reference[0]}")
            print(got[2].decode(errors="replace")[-2000:])
        else:
            print(f"same   zarn {' '.join(args)} >/dev/full: exit {got[0]}")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
