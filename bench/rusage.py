#!/usr/bin/env python3
"""Runs a command once and tells what it cost.

  rusage.py [--pin CPU] ERR-FILE COMMAND [ARG...]

With --pin the command runs on that one CPU alone, as taskset would run it
(but with nothing of its own started before it). The command's standard output goes to /dev/null and its standard error to
ERR-FILE. Prints one line: the wall time in seconds, the user and the system
CPU time in seconds of the command and of every thread it ran (and every
child it waited for), its peak resident memory in KB and its exit code.
Python 3's standard library only.
"""

import os
import subprocess
import sys
import time


def main():
    args = sys.argv[1:]
    pin = None
    if args[:1] == ["--pin"] and len(args) > 1:
        pin = {int(args[1])}
        args = args[2:]
    if len(args) < 2:
        sys.exit(__doc__)
    pinned = (lambda: os.sched_setaffinity(0, pin)) if pin is not None else None
    with open(args[0], "wb") as err, open(os.devnull, "wb") as out:
        start = time.perf_counter()
        proc = subprocess.Popen(args[1:], stdout=out, stderr=err, preexec_fn=pinned)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code < 0:
        code = 128 - code
    print("%.6f %.6f %.6f %d %d" % (wall, usage.ru_utime, usage.ru_stime, usage.ru_maxrss, code))


if __name__ == "__main__":
    main()
