#!/usr/bin/env python3
"""Checks that the source package holds the sources alone: it makes the
package with cpack and lists it.

Usage: source_package.py CPACK CPACK_SOURCE_CONFIG SOURCE_DIR [GIT]

In a git checkout, the package must hold every file that git tracks, and
none that git ignores (build directories and what is made in them) or keeps
for itself (.git). Outside one, it must hold the top-level CMakeLists.txt and
no file of a build directory (one with a CMakeCache.txt) and no package.
"""

import os
import subprocess
import sys
import tarfile
import tempfile

PACKAGES = (".deb", ".zip", ".tar.gz", ".tar.xz")


def make_package(cpack, config, out_dir):
    subprocess.run([cpack, "--config", config, "-B", out_dir], check=True,
                   stdout=subprocess.DEVNULL)
    made = [f for f in os.listdir(out_dir) if f.endswith(".tar.gz")]
    if len(made) != 1:
        sys.exit("cpack made %d source packages, not one: %s" % (len(made), made))
    return os.path.join(out_dir, made[0])


def listed_files(package):
    """The package's files, without the top directory that holds them all."""
    with tarfile.open(package) as tar:
        names = [m.name for m in tar.getmembers() if not m.isdir()]
    tops = {n.split("/", 1)[0] for n in names}
    if len(tops) != 1:
        sys.exit("the package has %d top directories, not one: %s" % (len(tops), sorted(tops)))
    return sorted(n.split("/", 1)[1] for n in names)


def git_faults(git, source_dir, files):
    def run(*args, stdin=None):
        return subprocess.run([git, "-C", source_dir, *args], input=stdin, text=True,
                              capture_output=True).stdout.split("\n")
    tracked = {f for f in run("ls-files") if f and os.path.lexists(os.path.join(source_dir, f))}
    ignored = [f for f in run("check-ignore", "--no-index", "--stdin", stdin="\n".join(files))
               if f]
    faults = ["missing: %s" % f for f in sorted(tracked - set(files))]
    faults += ["not a source: %s" % f for f in ignored]
    faults += ["not a source: %s" % f for f in files if f == ".git" or f.startswith(".git/")]
    return faults


def tree_faults(source_dir, files):
    builds = {os.path.relpath(root, source_dir) for root, _, names in os.walk(source_dir)
              if "CMakeCache.txt" in names}
    faults = [] if "CMakeLists.txt" in files else ["missing: CMakeLists.txt"]
    for f in files:
        if f.endswith(PACKAGES) or any(f.startswith(b + "/") for b in builds):
            faults.append("not a source: %s" % f)
    return faults


def main(cpack, config, source_dir, git=None):
    with tempfile.TemporaryDirectory() as out_dir:
        files = listed_files(make_package(cpack, config, out_dir))
    in_checkout = git and os.path.exists(os.path.join(source_dir, ".git"))
    faults = git_faults(git, source_dir, files) if in_checkout else tree_faults(source_dir, files)
    if faults:
        print("the source package is not the sources (%d files):" % len(files))
        for fault in faults[:40]:
            print("  " + fault)
        if len(faults) > 40:
            print("  ... and %d more" % (len(faults) - 40))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
