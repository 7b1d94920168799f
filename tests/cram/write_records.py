#!/usr/bin/env python3
"""Runs a command with standard output and standard error on one socket that
keeps the bounds of each write, and prints each write the command made as one
line, in the order made: its bytes, with a line feed shown as \\n and a
backslash as \\\\. Ends with the command's exit code.

Usage: write_records.py COMMAND [ARGUMENT...]
"""
import socket
import subprocess
import sys


def shown(record):
    text = record.decode("utf-8", "backslashreplace")
    return text.replace("\\", "\\\\").replace("\n", "\\n")


def main(command):
    ours, theirs = socket.socketpair(socket.AF_UNIX, socket.SOCK_SEQPACKET)
    with theirs:
        child = subprocess.Popen(command, stdout=theirs, stderr=theirs)
    records = []
    with ours:
        while True:
            record = ours.recv(1 << 20)
            if not record:
                break
            records.append(record)
    for record in records:
        print(shown(record))
    return child.wait()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
