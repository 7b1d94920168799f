#!/usr/bin/python3
"""Evict files from the page cache, or tell how much of them is still there.

  evict.py PATH...           drop the cached pages of every regular file named,
                             or found below a directory named
  evict.py --resident PATH...
                             print how many of those files still have their
                             first page in memory, and how many there are

Eviction is posix_fadvise(POSIX_FADV_DONTNEED) on each file, which needs no
special rights; pages that are dirty (written and not yet on disk) stay, and
the residency test shows them. The residency test maps the first page of each
file and asks mincore(2) whether it is in memory, which reads nothing (a read
that is told not to wait still starts the kernel's read-ahead). Python 3's
standard library only.
"""

import ctypes
import ctypes.util
import mmap
import os
import stat
import sys

LIBC = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
LIBC.mmap.restype = ctypes.c_void_p
LIBC.mmap.argtypes = (ctypes.c_void_p, ctypes.c_size_t, ctypes.c_int, ctypes.c_int,
                      ctypes.c_int, ctypes.c_long)
LIBC.munmap.argtypes = (ctypes.c_void_p, ctypes.c_size_t)
LIBC.mincore.argtypes = (ctypes.c_void_p, ctypes.c_size_t, ctypes.c_char_p)
MAP_FAILED = ctypes.c_void_p(-1).value


def files_below(paths):
    for path in paths:
        if os.path.isdir(path):
            for top, _dirs, names in os.walk(path):
                for name in names:
                    yield os.path.join(top, name)
        else:
            yield path


def open_regular(path):
    """A descriptor of the regular file at `path`, or None; never waits on a
    FIFO and never opens a device."""
    try:
        if not stat.S_ISREG(os.stat(path).st_mode):
            return None
        fd = os.open(path, os.O_RDONLY | os.O_NONBLOCK | os.O_NOCTTY)
    except OSError:
        return None
    if not stat.S_ISREG(os.fstat(fd).st_mode):
        os.close(fd)
        return None
    return fd


def evict(paths):
    count = 0
    for path in files_below(paths):
        fd = open_regular(path)
        if fd is None:
            continue
        try:
            os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
            count += 1
        finally:
            os.close(fd)
    return count


def first_page_cached(fd):
    """True when the first page of the file `fd` is in memory."""
    addr = LIBC.mmap(None, mmap.PAGESIZE, mmap.PROT_READ, mmap.MAP_SHARED, fd, 0)
    if addr == MAP_FAILED:
        raise OSError(ctypes.get_errno(), "mmap")
    try:
        vec = ctypes.create_string_buffer(1)
        if LIBC.mincore(addr, mmap.PAGESIZE, vec) != 0:
            raise OSError(ctypes.get_errno(), "mincore")
        return (vec.raw[0] & 1) != 0
    finally:
        LIBC.munmap(addr, mmap.PAGESIZE)


def resident(paths):
    cached = total = 0
    for path in files_below(paths):
        fd = open_regular(path)
        if fd is None:
            continue
        try:
            if os.fstat(fd).st_size == 0:
                continue
            total += 1
            cached += first_page_cached(fd)
        finally:
            os.close(fd)
    return cached, total


def main(argv):
    if len(argv) > 1 and argv[1] == "--resident":
        cached, total = resident(argv[2:])
        print(f"{cached} {total}")
        return 0
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    evict(argv[1:])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
