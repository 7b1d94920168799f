#!/bin/sh
# Installs the Debian packages that zarn's build and tests need, those that are
# missing only, with apt-get: as root directly, otherwise through sudo. When
# nothing is missing it does nothing, so it needs neither root nor apt-get.
#
# Usage: scripts/install-deps.sh [--build] [package...]
#   --build   only what building zarn needs: CMake, a C++ compiler and make
#   package   further Debian packages, installed unless they are already; a
#             path to a .deb file (zarn's own package, build/zarn_*.deb) is
#             installed from that file, with the packages it depends on
set -eu

build_only=0
if [ "${1:-}" = "--build" ]; then
  build_only=1
  shift
fi

has() { command -v "$1" >/dev/null 2>&1; }
installed() { dpkg-query -W -f '${Status}' "$1" 2>/dev/null | grep -q ' installed$'; }
# A .deb file is there when dpkg has its package at its version.
deb_installed() {
  name=$(dpkg-deb --field "$1" Package) && version=$(dpkg-deb --field "$1" Version) || return 1
  [ "$(dpkg-query -W -f '${Status} ${Version}' "$name" 2>/dev/null)" = "install ok installed $version" ]
}
# apt-get takes a file for a package name by a path that begins with / or .
as_path() {
  case $1 in
    /* | ./* | ../*) printf '%s\n' "$1" ;;
    *) printf './%s\n' "$1" ;;
  esac
}

# Sets $missing to the packages whose tools are not there.
find_missing() {
  missing=""
  has cmake || missing="$missing cmake"
  has c++ || has g++ || has clang++ || missing="$missing g++"
  has make || missing="$missing make"
  if [ "$build_only" -eq 0 ]; then
    [ -f /usr/include/gtest/gtest.h ] || [ -f /usr/local/include/gtest/gtest.h ] ||
      missing="$missing libgtest-dev"
    has cram3 || has cram || missing="$missing python3-cram"
    has python3 || missing="$missing python3"
    has patch || missing="$missing patch"
    has cmp || missing="$missing diffutils"
    [ -x /usr/bin/time ] || missing="$missing time"  # GNU time, not the shell's
    has groff || missing="$missing groff-base"
    has mandoc || missing="$missing mandoc"
    [ -f /usr/share/unicode/CaseFolding.txt ] || missing="$missing unicode-data"
  fi
  for package in "$@"; do
    case $package in
      *.deb) deb_installed "$package" || missing="$missing $(as_path "$package")" ;;
      *) installed "$package" || missing="$missing $package" ;;
    esac
  done
}

find_missing "$@"
[ -z "$missing" ] && exit 0

if ! has apt-get; then
  echo "install-deps: missing (as Debian packages):$missing; install them with the system's package manager" >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif has sudo; then
  as_root="sudo"
else
  echo "install-deps: installing$missing needs root: run this as root, or install sudo" >&2
  exit 1
fi

echo "install-deps: installing$missing"
# $missing is a list of package names: split on purpose.
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing

find_missing "$@"
if [ -n "$missing" ]; then
  echo "install-deps: still missing after the install:$missing" >&2
  exit 1
fi
