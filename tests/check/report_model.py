"""What a zarn report must say about a pair, worked out independently of zarn.

A text comparison sees each line as its first /W characters with trailing
blanks stripped, then massaged: /B collapses each run of blanks into one space,
/I folds A-Z to a-z; /E leaves out the lines that are empty once stripped, but
every line keeps its number in the file. A binary comparison (/R) sees records
of /W bytes (/I folds them too), which the report shows with every byte outside
0x20-0x7E written as <XX>. The report shows a line as it was read (cut and
stripped), or massaged with /M.

A UNIX-style report is a diff in the normal format over those lines, each shown
with a line feed (a missing final line feed is no difference). So it applies to
file 1 as the comparison shows it, not to file 1 as it is: patch checks the
lines that a hunk removes, and a removed line is shown cut and stripped. Applied
so, it must give file 2 as the comparison sees it.
"""

import re
from dataclasses import dataclass

BLANKS = b" \t\n\x0b\x0c\r"
BLANK_RUN = re.compile(rb"[ \t\n\x0b\x0c\r]+")
SHOWN = [bytes([c]) if 0x20 <= c <= 0x7E else b"<%02X>" % c for c in range(256)]
PLAIN = re.compile(rb"[\x20-\x7e]*\Z")


def show_record(record):
    if PLAIN.match(record):
        return record
    return b"".join(SHOWN[c] for c in record)


@dataclass
class Seen:
    number: int     # of the line or record in its file, from 1
    shown: bytes    # as the report shows it
    key: bytes      # as it is compared


@dataclass
class View:
    """How a comparison with some options sees a file."""
    width: int
    binary: bool = False
    collapse: bool = False        # /B
    fold: bool = False            # /I
    skip_empty: bool = False      # /E
    show_massaged: bool = False   # /M

    def massage(self, text):
        if self.collapse:
            text = BLANK_RUN.sub(b" ", text)
        return text.lower() if self.fold else text

    def seen(self, data):
        """The lines or records the comparison holds, and how many it reads."""
        if self.binary:
            pieces = [data[i:i + self.width] for i in range(0, len(data), self.width)]
        else:
            pieces = data.split(b"\n")
            if pieces[-1] == b"":
                pieces.pop()
            pieces = [p[:self.width].rstrip(BLANKS) for p in pieces]
        out = []
        for n, text in enumerate(pieces, 1):
            if self.skip_empty and not text:
                continue
            key = self.massage(text)
            shown = key if self.show_massaged else text
            out.append(Seen(n, show_record(shown) if self.binary else shown, key))
        return out, len(pieces)

    def chopped(self, data):
        """True when some text line is longer than the width (its line feed aside)."""
        return not self.binary and any(len(p) > self.width for p in data.split(b"\n"))

    def same_text(self, chopped):
        """The verdict's word for a pair without differences (/Q0 to /Q2)."""
        if self.collapse or self.fold or self.skip_empty:
            return (b"effectively identical for the options and /W width" if chopped
                    else b"effectively identical for the options chosen")
        return b"effectively identical within the /W width" if chopped else b"identical"


def as_file(lines):
    return b"".join(line + b"\n" for line in lines)


class ReportError(Exception):
    pass


@dataclass
class Hunk:
    header: bytes
    kind: str
    first1: int     # first line of file 1, or for an addition the line after which
    last1: int
    first2: int     # first line of file 2, or for a deletion the line after which
    last2: int
    old: list       # the lines shown from file 1
    new: list       # the lines shown from file 2


HUNK = re.compile(rb"(\d+)(,(\d+))?([acd])(\d+)(,(\d+))?\Z")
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


def take(body, i, prefix):
    """The lines from i on that begin with prefix, without it; and the next i."""
    lines = []
    while i < len(body) and body[i].startswith(prefix):
        lines.append(body[i][len(prefix):])
        i += 1
    return lines, i


def parse_hunks(body):
    """The hunks of a normal-format diff. A range names its first and last
    line, so with /E it may hold fewer lines than the numbers span."""
    hunks = []
    i = 0
    while i < len(body):
        m = HUNK.match(body[i])
        if not m:
            raise ReportError("line %d of the report is no hunk header: %r" % (i + 1, body[i]))
        a1, comma1, a2, kind, b1, comma2, b2 = m.groups()
        h = Hunk(body[i], kind.decode(), int(a1), int(a2 or a1), int(b1), int(b2 or b1), [], [])
        i += 1
        if h.kind != "a":
            h.old, i = take(body, i, b"< ")
        if h.kind == "c":
            if i >= len(body) or body[i] != b"---":
                raise ReportError("no --- in the change %r" % h.header)
            i += 1
        if h.kind != "d":
            h.new, i = take(body, i, b"> ")
        if not h.old and not h.new or (h.kind == "c") != bool(h.old and h.new):
            raise ReportError("hunk %r holds %d and %d lines" % (h.header, len(h.old), len(h.new)))
        for count, comma, first, last in ((len(h.old), comma1, h.first1, h.last1),
                                          (len(h.new), comma2, h.first2, h.last2)):
            if bool(comma) != (count > 1) or last < first:
                raise ReportError("hunk %r: a range that does not fit its %d lines"
                                  % (h.header, count))
        hunks.append(h)
    return hunks


def start_of(seen, total, first, last, lines, after, header):
    """Where a hunk's lines begin in a file's sequence of seen lines, checking
    the numbers of its range; `after` is the number before an empty range."""
    if not lines:
        i = next((k for k, s in enumerate(seen) if s.number > after), len(seen))
        following = seen[i].number if i < len(seen) else total + 1
        if after != following - 1:
            raise ReportError("hunk %r: line %d is not the one before a held line"
                              % (header, after))
        return i
    i = next((k for k, s in enumerate(seen) if s.number == first), None)
    if i is None or i + len(lines) > len(seen) or seen[i + len(lines) - 1].number != last:
        raise ReportError("hunk %r: no %d lines numbered %d to %d" % (header, len(lines),
                                                                      first, last))
    if [s.shown for s in seen[i:i + len(lines)]] != lines:
        raise ReportError("hunk %r: its lines are not those of the file" % header)
    return i


def check_hunks(hunks, file1, file2):
    """The hunks split both files into their blocks and equal stretches
    between them: every file 1 line outside a block pairs with an equal line of
    file 2. file1 and file2 are the (seen lines, line count) of each file."""
    (seen1, total1), (seen2, total2) = file1, file2
    at1 = at2 = 0
    for h in hunks:
        i1 = start_of(seen1, total1, h.first1, h.last1, h.old, h.first1, h.header)
        i2 = start_of(seen2, total2, h.first2, h.last2, h.new, h.first2, h.header)
        if i1 < at1 or i2 < at2:
            raise ReportError("hunk %r overlaps the one before" % h.header)
        if [s.key for s in seen1[at1:i1]] != [s.key for s in seen2[at2:i2]]:
            raise ReportError("the lines before hunk %r differ" % h.header)
        at1, at2 = i1 + len(h.old), i2 + len(h.new)
    if [s.key for s in seen1[at1:]] != [s.key for s in seen2[at2:]]:
        raise ReportError("the lines after the last hunk differ")


def check_verdict(verdict, hunks, same_text):
    """The verdict line of /Q1 against the hunks of the report."""
    if not hunks:
        if verdict != b"** The files are %s." % same_text:
            raise ReportError("no hunk, yet the verdict is %r" % verdict)
        return
    m = DIFFERENT.match(verdict)
    if not m:
        raise ReportError("hunks, yet the verdict is %r" % verdict)
    n1 = sum(len(h.old) for h in hunks)
    n2 = sum(len(h.new) for h in hunks)
    want = (b"%d" % n1, b"%d" % n2, b"" if n1 + n2 == 1 else b"s",
            b"%d" % len(hunks), b"" if len(hunks) == 1 else b"s")
    if m.groups() != want:
        raise ReportError("the verdict %r does not count the %d+%d lines in %d hunks"
                          % (verdict, n1, n2, len(hunks)))
