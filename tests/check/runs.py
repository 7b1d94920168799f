"""Running zarn and the reference tools for the checks, and reporting failures.

Each case runs in a scratch directory of its own, which is removed when the case
passes and kept, with its path in the failure message, when it fails.
"""

import multiprocessing
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import traceback
from dataclasses import dataclass

ENV = {k: v for k, v in os.environ.items() if k != "QEL_ZARN"}


@dataclass
class Result:
    rc: int
    out: bytes
    err: bytes
    maxrss_kb: int = 0


class CaseFailure(Exception):
    pass


def run(argv, cwd, timeout=60):
    """Runs argv in cwd without the user's default options."""
    p = subprocess.run(argv, cwd=cwd, env=ENV, capture_output=True, timeout=timeout)
    return Result(p.returncode, p.stdout, p.stderr)


def feed(path, data, rng):
    """Writes data into a FIFO in pieces of random size, now and then after a
    pause, so that the reader gets short reads. A reader that went away early
    ends the feed."""
    try:
        fd = os.open(path, os.O_WRONLY)
    except OSError:
        return
    try:
        at = 0
        while at < len(data):
            n = rng.choice([1, 7, 100, 4096, 70000])
            at += os.write(fd, data[at:at + n])
            if rng.random() < 0.05:
                time.sleep(0.001)
    except BrokenPipeError:
        pass
    finally:
        os.close(fd)


def run_on_fifos(argv, cwd, data, rng, timeout=60):
    """Runs argv in cwd, where f1 and f2 are made FIFOs that deliver the
    bytes of data[0] and data[1] in pieces."""
    paths = [os.path.join(cwd, n) for n in ("f1", "f2")]
    for path in paths:
        if not os.path.exists(path):
            os.mkfifo(path)
    feeders = [threading.Thread(target=feed, args=(path, d, random.Random(rng.random())))
               for path, d in zip(paths, data)]
    for t in feeders:
        t.start()
    try:
        p = subprocess.run(argv, cwd=cwd, env=ENV, capture_output=True, timeout=timeout)
    finally:
        # A FIFO that zarn never opened: a reader that comes and goes lets its
        # feeder's open return, and its first write fail.
        for path in paths:
            os.close(os.open(path, os.O_RDONLY | os.O_NONBLOCK))
        for t in feeders:
            t.join()
    return Result(p.returncode, p.stdout, p.stderr)


def run_measured(argv, cwd, out_path, timeout=3600):
    """Runs argv with standard output into out_path; the result carries the
    peak resident size of that one process. GNU time starts it: a process
    started from this script would count the script's own pages in its peak
    (the peak survives the exec)."""
    rss_path = out_path + ".rss"
    with open(out_path, "wb") as out:
        p = subprocess.run([shutil.which("time"), "-f", "%M", "-o", rss_path] + argv, cwd=cwd,
                           env=ENV, stdout=out, stderr=subprocess.PIPE, timeout=timeout)
    with open(rss_path) as f:
        rss = int(f.read().split()[-1])
    os.remove(rss_path)
    return Result(p.returncode, b"", p.stderr, rss)


def need_tools(*names):
    missing = [n for n in names if shutil.which(n) is None]
    if missing:
        sys.exit("the checks need %s on the PATH" % ", ".join(missing))


def count_from_env(name, default):
    value = os.environ.get(name, "")
    return int(value) if value else default


_case = None   # the case function of check_cases, inherited by the workers


def _one(job):
    root, seed = job
    work = os.path.join(root, "seed-%d" % seed)
    os.mkdir(work)
    try:
        _case(seed, work)
    except CaseFailure as e:
        return seed, work, str(e)
    except Exception:   # a run that hung or could not start: the seed tells which
        return seed, work, traceback.format_exc()
    shutil.rmtree(work)
    return None


def check_cases(title, seeds, case, rerun_hint):
    """Runs case(seed, directory) for every seed on all processors. A case
    raises CaseFailure with its explanation; the first failures are printed
    with their seeds and kept directories. Returns the exit status."""
    global _case
    _case = case
    seeds = list(seeds)
    root = tempfile.mkdtemp(prefix="zarn-check-")
    with multiprocessing.get_context("fork").Pool(os.cpu_count() or 2) as pool:
        failures = [f for f in pool.imap(_one, [(root, s) for s in seeds], chunksize=4) if f]
    if not failures:
        os.rmdir(root)
        print("%s: %d cases (seeds %d to %d) passed" % (title, len(seeds), seeds[0], seeds[-1]))
        return 0
    for seed, work, why in failures[:10]:
        print("FAIL %s, seed %d (files in %s; rerun: %s)\n%s\n"
              % (title, seed, work, rerun_hint % seed, why))
    print("%s: %d of %d cases failed" % (title, len(failures), len(seeds)))
    return 1


def check_pairs(title, default_count, make_pair, check_pair):
    """Checks random pairs: make_pair(seed) gives a pair, which is written as f1
    and f2 into the case's directory, and check_pair(pair, seed, directory) runs
    the checks on it. ZARN_CHECK_PAIRS sets the number of pairs and
    ZARN_CHECK_FIRST the seed of the first (default 0). Returns the exit status."""
    first = count_from_env("ZARN_CHECK_FIRST", 0)
    count = count_from_env("ZARN_CHECK_PAIRS", default_count)

    def case(seed, work):
        pair = make_pair(seed)
        for name, data in (("f1", pair.data1), ("f2", pair.data2)):
            with open(os.path.join(work, name), "wb") as f:
                f.write(data)
        try:
            check_pair(pair, seed, work)
        except CaseFailure as e:
            raise CaseFailure("pair made by: %s\n%s" % (", ".join(pair.edits) or "no edit", e))

    return check_cases(title, range(first, first + count), case,
                       "ZARN_CHECK_FIRST=%d ZARN_CHECK_PAIRS=1 python3 " + " ".join(sys.argv))


def describe(result):
    """The end of a run's streams, for a failure message."""
    def tail(b):
        text = b.decode("latin-1")
        return text if len(text) < 3000 else "..." + text[-3000:]
    return "exit code %d\n--- stdout\n%s--- stderr\n%s" % (result.rc, tail(result.out),
                                                         tail(result.err))


def first_difference(got, want):
    """Where two outputs part, for a failure message."""
    common = len(os.path.commonprefix([got, want]))
    line = got.count(b"\n", 0, common) + 1
    start = max(0, common - 60)
    return ("they differ from line %d (byte %d of %d, %d wanted):\ngot:  %r\nwant: %r"
            % (line, common, len(got), len(want), got[start:common + 120],
               want[start:common + 120]))
