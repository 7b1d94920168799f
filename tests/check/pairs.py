"""Random pairs of files for the report checks.

A pair is a random base file and a copy of it changed by random edits. The
lines are drawn so that the hard cases of a line comparison turn up often:
repeated and empty lines, lines of blanks, lines just around the width that is
compared, CRLF line ends, trailing blanks, a missing final line feed, NUL bytes
and bytes above 0x7F, and lines that look like report lines. Every pair depends
only on its seed, so a failure can be made again from the seed alone.
"""

import random
from dataclasses import dataclass, field

WORDS = [b"alpha", b"beta", b"gamma", b"delta", b"}", b"{", b"return 0;",
         b"x", b"X", b"---", b"< x", b"> x", b"1c1", b"** The files are identical.",
         b"a\rb", b"a\x00b", b"a\x00c", b"tab\there", b"\xe4\xc4\xff", b"\x1a"]
TRAILING = [b" ", b"\t", b"  ", b" \t ", b"\x0b", b"\x0c", b"\r", b" \r"]
# The /W values the lines are drawn around; the largest makes lines longer
# than the input buffer of a comparison.
WIDTHS = [2, 3, 4, 5, 8, 10, 16, 40, 80, 254, 254, 254] * 10 + [1000, 32764]
FILL = b"abcdefghij ABCDEFGHIJ0123456789.,;"
FILL_TABLE = bytes(FILL[i % len(FILL)] for i in range(256))


@dataclass
class Line:
    body: bytes
    tail: bytes = b""     # trailing blanks before the line end
    crlf: bool = False

    def data(self):
        return self.body + self.tail + (b"\r\n" if self.crlf else b"\n")


@dataclass
class TextFile:
    lines: list = field(default_factory=list)
    final_lf: bool = True

    def data(self):
        out = b"".join(line.data() for line in self.lines)
        if not self.final_lf and out.endswith(b"\n"):
            out = out[:-1]
        return out


@dataclass
class Pair:
    seed: int
    width: int        # the /W value the text lines were drawn around
    data1: bytes
    data2: bytes
    edits: list       # what was done to the base, for the failure message


class LineMaker:
    """Draws lines for one pair; a few shared prefixes make lines that differ
    only beyond the width."""

    def __init__(self, rng, width):
        self.rng = rng
        self.width = width
        self.prefixes = [self.fill(width + 60) for _ in range(3)]
        self.crlf_rate = rng.choice([0.0, 0.0, 0.05, 0.5, 1.0])
        self.tail_rate = rng.choice([0.0, 0.05, 0.2])
        self.width_rate = rng.choice([0.0, 0.02, 0.1, 0.3])
        self.bytes_rate = rng.choice([0.0, 0.0, 0.05])

    def fill(self, n):
        return self.rng.randbytes(n).translate(FILL_TABLE)

    def around_width(self):
        w = self.width
        n = max(0, w + self.rng.choice([-2, -1, 0, 0, 1, 1, 2, 3, 17, 2 * w]))
        body = self.rng.choice(self.prefixes)[:n]
        if len(body) < n:
            body += self.fill(n - len(body))
        if self.rng.random() < 0.3 and n > w:
            # Same first `width` characters, another tail.
            body = body[:w] + self.fill(n - w)
        return body

    def body(self):
        if self.rng.random() < self.width_rate:
            return self.around_width()
        if self.rng.random() < self.bytes_rate:
            return bytes(self.rng.randrange(256) for _ in range(self.rng.randrange(1, 12))
                         ).replace(b"\n", b"")
        r = self.rng.random()
        if r < 0.40:
            return self.rng.choice(WORDS)
        if r < 0.70:
            return b"line %d" % self.rng.randrange(1000)
        if r < 0.85:
            return b""
        if r < 0.92:
            return self.rng.choice([b" ", b"\t", b"   ", b" \t"])
        return b"  " + self.rng.choice(WORDS)

    def line(self):
        tail = self.rng.choice(TRAILING) if self.rng.random() < self.tail_rate else b""
        return Line(self.body(), tail, self.rng.random() < self.crlf_rate)

    def lines(self, n):
        return [self.line() for _ in range(n)]


def base_length(rng, large, width):
    if width > 254:
        return rng.randrange(0, 40)
    if large:
        return rng.randrange(5000, 25000)
    r = rng.random()
    if r < 0.03:
        return 0
    if r < 0.08:
        return 1
    if r < 0.55:
        return rng.randrange(2, 30)
    if r < 0.93:
        return rng.randrange(30, 300)
    # Enough to pass through the input buffer several times.
    return rng.randrange(1500, 6000)


def random_span(rng, lines, longest=8):
    start = rng.randrange(len(lines) + 1)
    return start, min(len(lines), start + rng.randrange(1, longest + 1))


def apply_edit(rng, maker, f):
    """One random edit of `f`; returns its name and place."""
    lines = f.lines
    kind = rng.choice(["insert", "insert", "delete", "delete", "change", "change",
                       "repeat", "line end", "trailing", "beyond width", "final LF",
                       "move"])
    start, end = random_span(rng, lines)
    if kind == "insert":
        lines[start:start] = maker.lines(rng.randrange(1, 6))
    elif kind == "delete":
        del lines[start:end]
    elif kind == "change":
        lines[start:end] = maker.lines(rng.randrange(0, 6))
    elif kind == "repeat":
        copy = [Line(x.body, x.tail, x.crlf) for x in lines[start:end]]
        at = rng.randrange(len(lines) + 1)
        lines[at:at] = copy * rng.randrange(1, 3)
    elif kind == "line end":
        for x in lines[start:end]:
            x.crlf = not x.crlf
    elif kind == "trailing":
        for x in lines[start:end]:
            x.tail = b"" if x.tail else rng.choice(TRAILING)
    elif kind == "beyond width":
        for x in lines[start:end]:
            if len(x.body) > maker.width:
                x.body = x.body[:maker.width] + maker.fill(rng.randrange(1, 30))
    elif kind == "final LF":
        f.final_lf = not f.final_lf
    elif kind == "move":
        block = lines[start:end]
        del lines[start:end]
        at = rng.randrange(len(lines) + 1)
        lines[at:at] = block
    return "%s at %d" % (kind, start)


def make_pair(seed, large=False):
    """The pair of a seed; a large one passes many times through the input
    buffers of the comparison."""
    rng = random.Random(seed)
    width = rng.choice(WIDTHS)
    maker = LineMaker(rng, width)
    base = TextFile(maker.lines(base_length(rng, large, width)), rng.random() < 0.85)
    other = TextFile([Line(x.body, x.tail, x.crlf) for x in base.lines], base.final_lf)
    r = rng.random()
    count = 0 if r < 0.1 else rng.randrange(1, 4) if r < 0.7 else rng.randrange(4, 25)
    edits = [apply_edit(rng, maker, other) for _ in range(count)]
    if rng.random() < 0.5:
        base, other = other, base
        edits.append("files exchanged")
    return Pair(seed, width, base.data(), other.data(), edits)
