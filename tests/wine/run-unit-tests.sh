#!/usr/bin/env bash
# Runs a unit test program of the Windows build under wine; it builds nothing:
#   tests/wine/run-unit-tests.sh build-win/tests/win32/zarn_win32_unit.exe [gtest options]
# The exit code is the test program's. Without a WINEPREFIX a fresh one is made
# in a temporary directory and removed at the end.
set -u
if [ $# -lt 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 path/to/test.exe [gtest options]" >&2
  exit 2
fi
command -v wine >/dev/null || { echo "$0: wine not found" >&2; exit 2; }
exe=$(realpath "$1")
shift
export WINEDEBUG=-all

work=$(mktemp -d) || exit 2
ownPrefix=false
if [ -z "${WINEPREFIX:-}" ]; then
  export WINEPREFIX="$work/prefix"
  ownPrefix=true
fi
cleanup() {
  # The server must be gone before its prefix can be removed.
  if $ownPrefix; then wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
if $ownPrefix; then mkdir "$WINEPREFIX"; fi
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1

# The scratch directories of the tests go into the prefix's temporary
# directory, on the host's disk.
wine "$exe" "$@" 2>&1 | sed 's/\r$//'
exit "${PIPESTATUS[0]}"
