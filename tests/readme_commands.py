#!/usr/bin/env python3
"""Checks the commands that the README gives to build, test, install and
package zarn.

Usage: readme_commands.py SOURCE_DIR

The commands are the lines of the code blocks of the sections "Quick start"
and "Install". Each is one chain that begins by installing what it needs with
scripts/install-deps.sh (which runs apt-get as root, directly or through
sudo), so that it works as it stands in a container that has root and no sudo
as well as on a desktop; each parses as a shell command; every build runs as
many jobs as there are processors; every package it installs is named by its
Debian name or given as a .deb file; every file it names exists; every ZARN_
setting it gives is an option of the build. Nowhere in the README does a
command begin with sudo. The packaging section says how SOURCE_DATE_EPOCH
makes a build reproducible, and gives a command that sets it before the build
is configured.
"""

import os
import re
import shlex
import subprocess
import sys

COMMAND_SECTIONS = ("## Quick start", "## Install")
BUILD_JOBS = '-j"$(nproc)"'


def sections(text):
    """The README's sections by heading, each a list of its lines."""
    found, heading = {}, None
    for line in text.split("\n"):
        if line.startswith("## "):
            heading = line
            found[heading] = []
        elif heading:
            found[heading].append(line)
    return found


def block_lines(lines):
    return [line[4:] for line in lines if line.startswith("    ") and line.strip()]


def inline_code(text):
    return re.findall(r"`([^`\n]+)`", text)


def parts(command):
    """The simple commands of a chain, split at && (outside quotes)."""
    return [p.strip() for p in re.split(r"&&(?=(?:[^\"']*[\"'][^\"']*[\"'])*[^\"']*$)", command)]


def faults_of(command, source_dir, options):
    faults = []
    if not command.startswith("scripts/install-deps.sh"):
        faults.append("does not begin with scripts/install-deps.sh")
    if subprocess.run(["bash", "-n", "-c", command]).returncode != 0:
        faults.append("does not parse as a shell command")
    for part in parts(command):
        simple = part.lstrip("(").strip()
        words = shlex.split(simple, posix=True)
        if not words:
            continue
        if words[0] == "sudo" or words[0] in ("apt-get", "apt", "dpkg"):
            faults.append("runs %s itself: %s" % (words[0], part))
        if words[0] == "scripts/install-deps.sh":
            for name in words[1:]:
                if not (name == "--build" or re.fullmatch(r"[a-z0-9][a-z0-9+.-]+", name)
                        or name.endswith(".deb")):
                    faults.append("installs no Debian package by the name %s" % name)
        if words[:2] == ["cmake", "--build"]:
            jobs = [w for w in simple.split() if w.startswith("-j")]
            if jobs != [BUILD_JOBS]:
                faults.append("builds with %s, not %s" % (" ".join(jobs) or "no -j", BUILD_JOBS))
        for word in words:
            value = word.split("=", 1)[1] if word.startswith("-D") and "=" in word else None
            if word.startswith("-DZARN_"):
                name = word[2:].split("=", 1)[0]
                if name not in options:
                    faults.append("sets %s, which is no option of the build" % name)
            if word.startswith("-DCMAKE_TOOLCHAIN_FILE=") and not os.path.isfile(
                    os.path.join(source_dir, value)):
                faults.append("names a toolchain file that does not exist: %s" % value)
        if words[0].startswith("scripts/") and not os.path.isfile(os.path.join(source_dir, words[0])):
            faults.append("runs a script that does not exist: %s" % words[0])
    return faults


def sets_epoch_first(command):
    """True when the chain exports SOURCE_DATE_EPOCH before it configures."""
    steps = parts(command)
    exports = [i for i, p in enumerate(steps) if p.startswith("export SOURCE_DATE_EPOCH=")]
    configures = [i for i, p in enumerate(steps) if p.startswith("cmake -S")]
    return bool(exports and configures) and exports[0] < configures[0]


def build_options(source_dir):
    with open(os.path.join(source_dir, "CMakeLists.txt"), encoding="utf-8") as f:
        return set(re.findall(r"^\s*option\((ZARN_\w+)", f.read(), re.M))


def main(source_dir):
    with open(os.path.join(source_dir, "README.md"), encoding="utf-8") as f:
        text = f.read()
    found = sections(text)
    options = build_options(source_dir)
    faults, commands = [], []
    for heading in COMMAND_SECTIONS:
        if heading not in found:
            faults.append("the README has no section %s" % heading)
            continue
        commands += block_lines(found[heading])
    for command in commands:
        faults += ["%s\n    %s" % (fault, command) for fault in faults_of(command, source_dir, options)]
    for code in inline_code(text):
        if re.match(r"sudo\s", code):
            faults.append("an inline command begins with sudo: %s" % code)
    install = "\n".join(found.get("## Install", []))
    if "SOURCE_DATE_EPOCH" not in re.sub(r"^    .*$", "", install, flags=re.M):
        faults.append("the packaging section does not say what SOURCE_DATE_EPOCH does")
    if not any(sets_epoch_first(c) for c in commands):
        faults.append("no command sets SOURCE_DATE_EPOCH before it configures the build")
    if not commands:
        faults.append("no commands found")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
