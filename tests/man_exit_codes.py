#!/usr/bin/env python3
"""Checks that the exit statuses of the manual page and the README's table of
exit codes agree: the same codes in the same order, each with the same words.

Usage: man_exit_codes.py MANDOC MANPAGE README

The manual page is read as mandoc renders it, each paragraph on one line; the
README's table is read with its inline code marks dropped. A meaning is
compared without its capital first letter and its closing full stop.
"""

import re
import subprocess
import sys


def normalised(text):
    text = " ".join(text.replace("`", "").split()).rstrip(".")
    return text[:1].lower() + text[1:]


def readme_codes(path):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    start = lines.index("## Exit codes")
    codes = []
    for line in lines[start + 1:]:
        if line.startswith("## "):
            break
        row = re.fullmatch(r"\|\s*(\d+)\s*\|(.*)\|\s*", line)
        if row:
            codes.append((int(row.group(1)), normalised(row.group(2))))
    return codes


def man_codes(mandoc, path):
    page = subprocess.run([mandoc, "-T", "ascii", "-O", "width=1000", path],
                          check=True, capture_output=True, text=True).stdout
    page = re.sub(".\b", "", page)  # bold and underline by overstriking
    lines = page.split("\n")
    start = lines.index("EXIT STATUS")
    codes, tag_indent = [], None
    for line in lines[start + 1:]:
        if line[:1].strip():  # the heading of the next section
            break
        indent = len(line) - len(line.lstrip())
        entry = re.fullmatch(r"\s+(\d+)\s{2,}(\S.*)", line)
        if entry and tag_indent in (None, indent):
            tag_indent = indent
            codes.append([int(entry.group(1)), entry.group(2)])
        elif codes and line.strip() and indent > tag_indent:  # a paragraph that wrapped
            codes[-1][1] += " " + line
        elif line.strip():  # a paragraph after the list
            break
    return [(code, normalised(text)) for code, text in codes]


def main(mandoc, man_page, readme):
    in_readme = readme_codes(readme)
    in_man = man_codes(mandoc, man_page)
    if not in_readme or not in_man:
        print("no exit codes found: README %d, manual page %d" % (len(in_readme), len(in_man)))
        return 1
    if in_readme == in_man:
        return 0
    print("the exit codes of the README and of the manual page differ:")
    readme_map, man_map = dict(in_readme), dict(in_man)
    for code in sorted(set(readme_map) | set(man_map)):
        if readme_map.get(code) != man_map.get(code):
            print("  %d\n    README:      %s\n    manual page: %s"
                  % (code, readme_map.get(code, "(none)"), man_map.get(code, "(none)")))
    if [c for c, _ in in_readme] != [c for c, _ in in_man] and readme_map == man_map:
        print("  the codes come in another order")
    return 1


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
