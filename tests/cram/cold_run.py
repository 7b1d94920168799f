#!/usr/bin/env python3
"""Runs zarn on files that are not in memory, and ends the run with a signal.

  cold_run.py tree DIR1 DIR2 PAIRS
      writes PAIRS different pairs of files into DIR1 and DIR2, each pair with
      a report of a few kilobytes
  cold_run.py run ZARN SIGNAL ARGS...
      evicts the files of the directories among ARGS from the page cache,
      starts ZARN ARGS with its report on a pipe, reads the first 100 bytes of
      the report, then sends SIGNAL: "pipe" closes the pipe (as `| head -c 100`
      does), "int" sends SIGINT (as Ctrl-C does)

For a run it prints whether the files were out of memory when it started,
whether zarn had more threads than its own (reader threads) before the
signal, and how zarn ended. zarn is waiting to write its report when the
signal comes, so the run is still going whatever the speed of the machine; a
run that does not end within a minute of the signal is killed and reported as
such. Python 3's standard library only.
"""

import ctypes
import ctypes.util
import mmap
import os
import signal
import subprocess
import sys
import time

GIVE_UP = 60.0  # seconds: a run that outlives this has not been stopped


def make_tree(dir1, dir2, pairs):
    for d in (dir1, dir2):
        os.mkdir(d)
    for k in range(pairs):
        for d, changed in ((dir1, "x"), (dir2, "y")):
            with open(os.path.join(d, "f%04d" % k), "w") as f:
                for i in range(200):
                    f.write("s%d\nt%d\n%s%d\n" % (i, i, changed, i))


def files_below(paths):
    for path in paths:
        for top, _dirs, names in os.walk(path):
            for name in names:
                yield os.path.join(top, name)


def evict(paths):
    """Drops the cached pages of the files below `paths`; True when none of
    their first pages is still in memory."""
    os.sync()  # written pages can be dropped only once they are on the disk
    cold = True
    for path in files_below(paths):
        fd = os.open(path, os.O_RDONLY)
        try:
            os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
            cold = cold and not first_page_cached(fd)
        finally:
            os.close(fd)
    return cold


LIBC = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
LIBC.mmap.restype = ctypes.c_void_p
LIBC.mmap.argtypes = (ctypes.c_void_p, ctypes.c_size_t, ctypes.c_int, ctypes.c_int,
                      ctypes.c_int, ctypes.c_long)
LIBC.munmap.argtypes = (ctypes.c_void_p, ctypes.c_size_t)
LIBC.mincore.argtypes = (ctypes.c_void_p, ctypes.c_size_t, ctypes.c_char_p)


def first_page_cached(fd):
    """True when the first page of the file `fd` is in memory; mapping it and
    asking mincore(2) reads nothing."""
    addr = LIBC.mmap(None, mmap.PAGESIZE, mmap.PROT_READ, mmap.MAP_SHARED, fd, 0)
    if addr == ctypes.c_void_p(-1).value:
        raise OSError(ctypes.get_errno(), "mmap")
    try:
        vec = ctypes.create_string_buffer(1)
        if LIBC.mincore(addr, mmap.PAGESIZE, vec) != 0:
            raise OSError(ctypes.get_errno(), "mincore")
        return (vec.raw[0] & 1) != 0
    finally:
        LIBC.munmap(addr, mmap.PAGESIZE)


def as_a_shell_starts_it():
    """zarn gets SIGINT and SIGPIPE as a command in a terminal does, whatever
    the test harness does with them."""
    for sig in (signal.SIGINT, signal.SIGPIPE):
        signal.signal(sig, signal.SIG_DFL)
    signal.pthread_sigmask(signal.SIG_UNBLOCK, {signal.SIGINT, signal.SIGPIPE})


def threads(pid):
    try:
        return len(os.listdir("/proc/%d/task" % pid))
    except OSError:
        return 0


def run(zarn, how, args):
    dirs = [a for a in args if os.path.isdir(a)]
    print("files out of memory:", "yes" if evict(dirs) else "no")
    p = subprocess.Popen([zarn] + args, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         preexec_fn=as_a_shell_starts_it)
    most = 1
    got = b""
    os.set_blocking(p.stdout.fileno(), False)
    deadline = time.monotonic() + GIVE_UP
    # The first bytes of the report, then until a reader thread shows; the
    # threads are counted every millisecond meanwhile.
    while (len(got) < 100 or most < 2) and time.monotonic() < deadline and p.poll() is None:
        most = max(most, threads(p.pid))
        if len(got) < 100:
            try:
                got += os.read(p.stdout.fileno(), 100 - len(got)) or b""
            except BlockingIOError:
                pass
        time.sleep(0.001)
    print("report begun:", "yes" if len(got) >= 100 else "no")
    print("reader threads:", "yes" if most >= 2 else "no")
    if how == "pipe":
        p.stdout.close()
    else:
        p.send_signal(signal.SIGINT)
    try:
        rc = p.wait(timeout=GIVE_UP)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()
        print("zarn was still running a minute after the signal")
        return
    if rc < 0:
        print("zarn ended by signal", signal.Signals(-rc).name)
    else:
        print("zarn ended with exit code", rc)


def main(argv):
    if len(argv) == 5 and argv[1] == "tree":
        make_tree(argv[2], argv[3], int(argv[4]))
        return 0
    if len(argv) >= 4 and argv[1] == "run" and argv[3] in ("pipe", "int"):
        run(argv[2], argv[3], argv[4:])
        return 0
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
