#!/usr/bin/env bash
# Runs the transcripts of tests/cram against the Windows build of zarn under
# wine, and those of Windows alone beside this script (tests/wine/*.t); it
# builds nothing:
#   tests/wine/run-transcripts.sh build-win/zarn.exe [transcript.t...]
# Without names every transcript runs, but those listed in posix-only.txt
# (they depend on POSIX itself), which are skipped.
# Prints how many ran and passed, and the output of each that failed; the exit
# code is 0 only when every transcript that ran passed. Without a WINEPREFIX a
# fresh one is made in a temporary directory and removed at the end.
set -u
if [ $# -lt 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 path/to/zarn.exe [transcript.t...]" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
cram=$(command -v cram3 || command -v cram) || { echo "$0: cram3 not found" >&2; exit 2; }
export ZARN_EXE=$(realpath "$1") ZARN="$here/zarn-wine.sh" WINEDEBUG=-all
shift
transcripts=()
for name in "$@"; do
  if [ -f "$here/../cram/$name" ]; then
    transcripts+=("$here/../cram/$name")
  elif [ -f "$here/$name" ]; then
    transcripts+=("$here/$name")
  else
    echo "$0: no transcript tests/cram/$name or tests/wine/$name" >&2
    exit 2
  fi
done
[ ${#transcripts[@]} -gt 0 ] || transcripts=("$here"/../cram/*.t "$here"/*.t)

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
# In a prefix of our own, a server that stays up spares every run its own
# start. The first start makes the prefix (with no .NET or HTML engine: zarn
# needs neither).
if $ownPrefix; then mkdir "$WINEPREFIX" && wineserver -p; fi
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1

posixOnly() { grep -q "^$1[[:space:]]" "$here/posix-only.txt"; }

# The transcripts run side by side, from copies, so that what cram leaves
# beside a failed one stays out of the tree.
jobs=${ZARN_WINE_JOBS:-$(nproc)}
mkdir "$work/cram"
ran=() skipped=0
declare -A source
for t in "${transcripts[@]}"; do
  name=$(basename "$t")
  if posixOnly "$name"; then
    skipped=$((skipped + 1))
    continue
  fi
  ran+=("$name")
  source[$name]=$t
  cp "$t" "$work/cram/$name"
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  ( "$cram" --shell=/bin/bash --indent=2 "$work/cram/$name" >"$work/$name.out" 2>&1 &&
      touch "$work/$name.passed" ) &
done
wait

# A transcript that failed runs once more, on its own. Beside the others a
# wine client now and then loses its server midway (the client's "wine client
# error"), or ends with 1 before the program has said a word: one command of
# a transcript did so once in a few runs of all of them, a compare of two
# small files that starts no thread of zarn's, and 300 runs of it, 15 at a
# time, never did. A failure of zarn's fails alone too; what the first run
# said stays in the log.
for name in "${ran[@]}"; do
  [ -f "$work/$name.passed" ] && continue
  if grep -q "wine client error" "$work/$name.out"; then
    echo "wine: $name lost its wine server; running it again"
  else
    echo "wine: $name failed beside the others; running it again, alone. The first run:"
    cat "$work/$name.out"
  fi
  cp "${source[$name]}" "$work/cram/$name"
  "$cram" --shell=/bin/bash --indent=2 "$work/cram/$name" >"$work/$name.out" 2>&1 &&
    touch "$work/$name.passed"
done

passed=0 failed=()
for name in "${ran[@]}"; do
  if [ -f "$work/$name.passed" ]; then
    passed=$((passed + 1))
  else
    failed+=("$name")
    cat "$work/$name.out"
  fi
done
echo "wine: ${#ran[@]} transcripts ran, $passed passed, $skipped POSIX-only not run"
[ ${#failed[@]} -eq 0 ] || echo "failed: ${failed[*]}"
[ "$passed" -eq "${#ran[@]}" ]
