"""What a zarn report must say about a pair, worked out independently of zarn.

A text comparison sees each line as its first /W characters with trailing
blanks stripped; a binary comparison (/R) sees records of /W bytes, which the
report shows with every byte outside 0x20-0x7E written as <XX>. A UNIX-style
report is a diff in the normal format over those lines, each shown with a line
feed (a missing final line feed is no difference), so it applies to file 1 as
the comparison sees it, not to file 1 as it is: patch checks the lines that a
hunk removes, and a removed line is shown cut and stripped. Applied so, it must
give file 2 as the comparison sees it.
"""

import re

BLANKS = b" \t\n\x0b\x0c\r"


def text_lines(data, width):
    """The lines of a text file as the comparison sees and shows them."""
    pieces = data.split(b"\n")
    if pieces[-1] == b"":
        pieces.pop()
    return [p[:width].rstrip(BLANKS) for p in pieces]


def chopped(data, width):
    """True when some line is longer than the width (its line feed aside)."""
    return any(len(p) > width for p in data.split(b"\n"))


SHOWN = [bytes([c]) if 0x20 <= c <= 0x7E else b"<%02X>" % c for c in range(256)]
PLAIN = re.compile(rb"[\x20-\x7e]*\Z")


def show_record(record):
    if PLAIN.match(record):
        return record
    return b"".join(SHOWN[c] for c in record)


def record_lines(data, width):
    """The records of a binary comparison as the report shows them."""
    return [show_record(data[i:i + width]) for i in range(0, len(data), width)]


def as_file(lines):
    return b"".join(line + b"\n" for line in lines)


class ReportError(Exception):
    pass


HUNK = re.compile(rb"(\d+)(?:,(\d+))?([acd])(\d+)(?:,(\d+))?\Z")
COMPARING = b"** comparing (1) %s and (2) %s"
DIFFERENT = re.compile(rb"\*\* The files are significantly different "
                       rb"\((\d+)\+(\d+) line(s?) in (\d+) block(s?)\)\Z")


def split_report(out, name1, name2):
    """The hunk lines and the verdict line of a pair's standard output at /Q1."""
    if not out.endswith(b"\n"):
        raise ReportError("standard output does not end with a line feed")
    lines = out[:-1].split(b"\n")
    if len(lines) < 3 or lines[0] != b"" or lines[1] != COMPARING % (name1, name2):
        raise ReportError("no blank line and pair header at the start")
    return lines[2:-1], lines[-1]


def parse_hunks(body):
    """The hunks of a normal-format diff: (first1, last1, kind, first2, last2,
    old lines, new lines), each range given as in its header."""
    hunks = []
    i = 0
    while i < len(body):
        m = HUNK.match(body[i])
        if not m:
            raise ReportError("line %d of the report is no hunk header: %r" % (i + 1, body[i]))
        a1, a2, kind, b1, b2 = m.groups()
        kind = kind.decode()
        a1, b1 = int(a1), int(b1)
        a2 = int(a2) if a2 else a1
        b2 = int(b2) if b2 else b1
        if a2 < a1 or b2 < b1:
            raise ReportError("a reversed range in %r" % body[i])
        i += 1
        old, new = [], []
        if kind in ("c", "d"):
            i = take(body, i, b"< ", a2 - a1 + 1, old)
        if kind == "c":
            if i >= len(body) or body[i] != b"---":
                raise ReportError("no --- in the change at line %d" % a1)
            i += 1
        if kind in ("c", "a"):
            i = take(body, i, b"> ", b2 - b1 + 1, new)
        hunks.append((a1, a2, kind, b1, b2, old, new))
    return hunks


def take(body, i, prefix, count, into):
    for _ in range(count):
        if i >= len(body) or not body[i].startswith(prefix):
            raise ReportError("a hunk has fewer %r lines than its header says" % prefix)
        into.append(body[i][2:])
        i += 1
    return i


def apply_hunks(hunks, lines1, lines2):
    """Checks every hunk against both files and rebuilds file 2 from file 1."""
    out = []
    at1 = 0   # lines of file 1 used so far
    for a1, a2, kind, b1, b2, old, new in hunks:
        # In an addition a1 is the line after which to add, in a deletion b1
        # the line of file 2 after which lines were deleted.
        start1 = a1 if kind == "a" else a1 - 1
        start2 = b1 if kind == "d" else b1 - 1
        if start1 < at1:
            raise ReportError("hunk %d%s%d overlaps or is out of order" % (a1, kind, b1))
        out.extend(lines1[at1:start1])
        if len(out) != start2:
            raise ReportError("hunk %d%s%d: file 2 has %d lines before it, not %d"
                              % (a1, kind, b1, len(out), start2))
        if old != lines1[start1:start1 + len(old)]:
            raise ReportError("hunk %d%s%d: its < lines are not those of file 1" % (a1, kind, b1))
        if new != lines2[start2:start2 + len(new)]:
            raise ReportError("hunk %d%s%d: its > lines are not those of file 2" % (a1, kind, b1))
        out.extend(new)
        at1 = start1 + len(old)
    out.extend(lines1[at1:])
    if out != lines2:
        raise ReportError("the report applied to file 1 does not give file 2")


def check_verdict(verdict, hunks, same_text):
    """The verdict line of /Q1 against the hunks of the report."""
    if not hunks:
        if verdict != b"** The files are %s." % same_text:
            raise ReportError("no hunk, yet the verdict is %r" % verdict)
        return
    m = DIFFERENT.match(verdict)
    if not m:
        raise ReportError("hunks, yet the verdict is %r" % verdict)
    n1 = sum(len(h[5]) for h in hunks)
    n2 = sum(len(h[6]) for h in hunks)
    want = (b"%d" % n1, b"%d" % n2, b"" if n1 + n2 == 1 else b"s",
            b"%d" % len(hunks), b"" if len(hunks) == 1 else b"s")
    if m.groups() != want:
        raise ReportError("the verdict %r does not count the %d+%d lines in %d hunks"
                          % (verdict, n1, n2, len(hunks)))
