#!/usr/bin/env python3
"""Checks zarn's reports on thousands of random pairs.

Usage: check_reports.py ZARN

Each pair is compared three times, in UNIX style with a look-ahead that reaches
the end of both files, at /Q1 (standard output then holds the pair header, the
difference blocks and the verdict):

- as text: the report, applied with `patch` to file 1 as the comparison shows
  it (each line cut to its first /W characters, trailing blanks stripped),
  gives file 2 seen the same way; every hunk holds the lines of both files that
  its header names, and the lines between hunks are equal; the verdict says
  "identical" exactly when the two files are the same when seen so, and counts
  the lines and blocks of the report; /1 ends with exit code 1 exactly when
  there were blocks;
- as text with some of /B, /I, /E and /M: the same, for the lines as massaged
  (with /E, whose line numbers skip the empty lines, without patch);
- as binary records (/R), now and then with /I: the same for the records as
  the report shows them, and without /I the verdict says "identical" exactly
  when `cmp` finds the bytes equal; /0 or /1 gives the exit code.

ZARN_CHECK_PAIRS sets the number of pairs (default 5000) and ZARN_CHECK_FIRST
the seed of the first (default 0).
"""

import os
import random
import sys

import pairs
import report_model as model
import runs

# Records seldom line up again after an insertion, so a binary comparison that
# holds every record costs in the square of their number: keep it small.
MAX_RECORDS = 2000


def look_ahead(rng, count1, count2):
    """A look-ahead that holds the whole of both files: when it is just the
    line count, a window can be full as its file ends."""
    return max(4, count1, count2) + rng.choice([0, 1, 3])


def patch_rebuilds(work, view, body, seen1, seen2):
    """Applies the report with patch to file 1 as the report shows it; the
    result, seen as the comparison sees it, must be file 2 seen so. None when
    it is, else what went wrong."""
    old, new, diff, out = (os.path.join(work, "patch" + s) for s in (".old", ".new", ".diff", ".out"))
    for path, data in ((old, model.as_file(s.shown for s in seen1)),
                       (new, model.as_file(s.key if not view.binary else s.shown for s in seen2)),
                       (diff, model.as_file(body))):
        with open(path, "wb") as f:
            f.write(data)
    p = runs.run(["patch", "--normal", "--batch", "--silent", "--fuzz=0", "-o", out, old, diff],
                 work)
    if p.rc != 0:
        return "patch failed on the report:\n" + runs.describe(p)
    if not view.binary:
        with open(out, "rb") as f:
            lines = f.read().split(b"\n")[:-1]
        with open(out, "wb") as f:
            f.write(model.as_file(view.massage(line) for line in lines))
    c = runs.run(["cmp", out, new], work)
    if c.rc != 0:
        return "file 1 patched with the report is not file 2: " + c.out.decode("latin-1")
    return None


def run_case(argv, work, pair, view, exit_on_diff):
    """Runs zarn on the pair; returns the number of blocks it reported."""
    res = runs.run(argv + ["f1", "f2"], work)
    cmd = " ".join(argv[1:])
    file1, file2 = view.seen(pair.data1), view.seen(pair.data2)
    chopped = view.chopped(pair.data1) or view.chopped(pair.data2)
    try:
        body, verdict = model.split_report(res.out, b"f1", b"f2")
        hunks = model.parse_hunks(body)
        model.check_hunks(hunks, file1, file2)
        model.check_verdict(verdict, hunks, view.same_text(chopped))
    except model.ReportError as e:
        raise runs.CaseFailure("zarn %s: %s\n%s" % (cmd, e, runs.describe(res)))
    same = [s.key for s in file1[0]] == [s.key for s in file2[0]]
    if bool(hunks) == same:
        raise runs.CaseFailure("zarn %s: %d blocks for files that are %s\n%s" % (
            cmd, len(hunks), "the same" if same else "different", runs.describe(res)))
    want_rc = exit_on_diff if hunks else 1 - exit_on_diff
    if res.rc != want_rc:
        raise runs.CaseFailure("zarn %s: exit code %d, not %d\n%s" % (
            cmd, res.rc, want_rc, runs.describe(res)))
    # With /E the numbers of a hunk are no places in the file; folded records
    # are shown in hexadecimal and cannot be folded again.
    if hunks and not view.skip_empty and not (view.binary and view.fold):
        why = patch_rebuilds(work, view, body, file1[0], file2[0])
        if why:
            raise runs.CaseFailure("zarn %s: %s\n%s" % (cmd, why, runs.describe(res)))
    return len(hunks)


def look_ahead_option(rng, view, pair):
    lines = max(len(view.seen(d)[0]) for d in (pair.data1, pair.data2))
    return "/L%d" % look_ahead(rng, lines, lines)


def text_case(zarn, pair, rng, work):
    """The lines cut and stripped only."""
    w = pair.width
    view = model.View(w)
    width = [] if w == 254 and rng.random() < 0.5 else ["/W%d" % w]
    argv = [zarn, "/U", "/Q1", "/1", look_ahead_option(rng, view, pair)] + width
    run_case(argv, work, pair, view, 1)


def massaged_case(zarn, pair, rng, work):
    """/B, /I and /E, with or without /M."""
    while True:
        view = model.View(pair.width, collapse=rng.random() < 0.5, fold=rng.random() < 0.5,
                          skip_empty=rng.random() < 0.5)
        if view.collapse or view.fold or view.skip_empty:
            break
    view.show_massaged = (view.collapse or view.fold) and rng.random() < 0.5
    flags = [f for f, on in (("/B", view.collapse), ("/I", view.fold), ("/E", view.skip_empty),
                             ("/M", view.show_massaged)) if on]
    argv = [zarn, "/U", "/Q1", "/1", "/W%d" % pair.width, look_ahead_option(rng, view, pair)]
    run_case(argv + flags, work, pair, view, 1)


def binary_case(zarn, pair, rng, work):
    """Records, folded with /I now and then; without /I the verdict must be
    that of cmp."""
    longest = max(len(pair.data1), len(pair.data2))
    smallest = -(-longest // MAX_RECORDS)
    view = model.View(max(smallest, rng.choice([2, 3, 5, 16, 64, 254])), binary=True,
                      fold=rng.random() < 0.2)
    view.show_massaged = view.fold and rng.random() < 0.5
    flags = [f for f, on in (("/I", view.fold), ("/M", view.show_massaged)) if on]
    exit_on_diff = rng.randrange(2)
    argv = [zarn, "/R", "/U", "/Q1", "/%d" % exit_on_diff, "/W%d" % view.width,
            look_ahead_option(rng, view, pair)]
    blocks = run_case(argv + flags, work, pair, view, exit_on_diff)
    if not view.fold:
        same_bytes = runs.run(["cmp", "-s", "f1", "f2"], work).rc == 0
        if same_bytes == bool(blocks):
            raise runs.CaseFailure("zarn %s: %d blocks, and cmp finds the files %s" % (
                " ".join(argv[1:]), blocks, "equal" if same_bytes else "different"))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    zarn = os.path.abspath(sys.argv[1])
    runs.need_tools("patch", "cmp")

    def check(pair, seed, work):
        rng = random.Random("options %d" % seed)
        text_case(zarn, pair, rng, work)
        massaged_case(zarn, pair, rng, work)
        binary_case(zarn, pair, rng, work)

    sys.exit(runs.check_pairs("report check", 5000, pairs.make_pair, check))


if __name__ == "__main__":
    main()
