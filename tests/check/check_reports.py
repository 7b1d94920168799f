#!/usr/bin/env python3
"""Checks zarn's reports on thousands of random pairs.

Usage: check_reports.py ZARN

Each pair is compared twice, in UNIX style with a look-ahead that reaches the
end of both files, at /Q1 (standard output then holds the pair header, the
difference blocks and the verdict):

- as text: the report, applied with `patch` to file 1 as the comparison sees it
  (each line cut to its first /W characters, trailing blanks stripped), gives
  file 2 seen the same way; every hunk holds the lines of both files that its
  header names; the verdict says "identical" exactly when the two files are the
  same when seen so, and counts the lines and blocks of the report; /1 ends
  with exit code 1 exactly when there were blocks;
- as binary records (/R): the same for the records as the report shows them,
  and the verdict says "identical" exactly when `cmp` finds the bytes equal;
  /0 or /1 gives the exit code.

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


def look_ahead(count1, count2):
    """A look-ahead that holds the whole of both files."""
    return max(4, count1 + 1, count2 + 1)


def check_report(res, lines1, lines2, same_text):
    """The hunks of a /U /Q1 report; raises ReportError on anything wrong."""
    body, verdict = model.split_report(res.out, b"f1", b"f2")
    hunks = model.parse_hunks(body)
    model.apply_hunks(hunks, lines1, lines2)
    model.check_verdict(verdict, hunks, same_text)
    return body, hunks


def patch_rebuilds(work, body, lines1, lines2, tag):
    """Applies the report with patch to file 1 and compares with file 2."""
    old, new, diff, out = (os.path.join(work, tag + s) for s in (".old", ".new", ".diff", ".out"))
    for path, data in ((old, model.as_file(lines1)), (new, model.as_file(lines2)),
                       (diff, b"".join(line + b"\n" for line in body))):
        with open(path, "wb") as f:
            f.write(data)
    p = runs.run(["patch", "--normal", "--batch", "--silent", "--fuzz=0", "-o", out, old, diff],
                 work)
    if p.rc != 0:
        return "patch failed on the report:\n" + runs.describe(p)
    c = runs.run(["cmp", out, new], work)
    if c.rc != 0:
        return "file 1 patched with the report is not file 2 (%s): %s" % (
            tag, c.out.decode("latin-1"))
    return None


def run_case(argv, work, lines1, lines2, same_text, exit_on_diff, tag):
    res = runs.run(argv, work)
    cmd = " ".join(argv[1:])
    try:
        body, hunks = check_report(res, lines1, lines2, same_text)
    except model.ReportError as e:
        raise runs.CaseFailure("zarn %s: %s\n%s" % (cmd, e, runs.describe(res)))
    if bool(hunks) != (lines1 != lines2):
        raise runs.CaseFailure("zarn %s: %d blocks for files that are %s\n%s" % (
            cmd, len(hunks), "different" if lines1 != lines2 else "the same", runs.describe(res)))
    want_rc = exit_on_diff if hunks else 1 - exit_on_diff
    if res.rc != want_rc:
        raise runs.CaseFailure("zarn %s: exit code %d, not %d\n%s" % (
            cmd, res.rc, want_rc, runs.describe(res)))
    if hunks:
        why = patch_rebuilds(work, body, lines1, lines2, tag)
        if why:
            raise runs.CaseFailure("zarn %s: %s\n%s" % (cmd, why, runs.describe(res)))


def text_case(zarn, pair, rng, work):
    w = pair.width
    lines1 = model.text_lines(pair.data1, w)
    lines2 = model.text_lines(pair.data2, w)
    width = [] if w == 254 and rng.random() < 0.5 else ["/W%d" % w]
    argv = [zarn, "/U", "/Q1", "/1", "/L%d" % look_ahead(len(lines1), len(lines2))] + width
    same = (b"effectively identical within the /W width"
            if model.chopped(pair.data1, w) or model.chopped(pair.data2, w) else b"identical")
    run_case(argv + ["f1", "f2"], work, lines1, lines2, same, 1, "text")


def binary_case(zarn, pair, rng, work):
    longest = max(len(pair.data1), len(pair.data2))
    smallest = -(-longest // MAX_RECORDS)
    w = max(smallest, rng.choice([2, 3, 5, 16, 64, 254]))
    lines1 = model.record_lines(pair.data1, w)
    lines2 = model.record_lines(pair.data2, w)
    exit_on_diff = rng.randrange(2)
    argv = [zarn, "/R", "/U", "/Q1", "/%d" % exit_on_diff, "/W%d" % w,
            "/L%d" % look_ahead(len(lines1), len(lines2)), "f1", "f2"]
    run_case(argv, work, lines1, lines2, b"identical", exit_on_diff, "binary")
    same_bytes = runs.run(["cmp", "-s", "f1", "f2"], work).rc == 0
    if same_bytes != (lines1 == lines2):
        raise runs.CaseFailure("the record model disagrees with cmp")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    zarn = os.path.abspath(sys.argv[1])
    runs.need_tools("patch", "cmp")

    def check(pair, seed, work):
        rng = random.Random("options %d" % seed)
        text_case(zarn, pair, rng, work)
        binary_case(zarn, pair, rng, work)

    sys.exit(runs.check_pairs("report check", 5000, pairs.make_pair, check))


if __name__ == "__main__":
    main()
