#!/usr/bin/env bash
# Builds zarn for a benchmark: bench/build_zarn.sh BUILD-DIR [CMAKE-OPTION...]
# configures a Release build without tests in BUILD-DIR, builds the zarn
# target, and prints the binary's path. On failure it shows the end of the
# build log (BUILD-DIR/bench-build.log) on standard error and exits with 2.
set -u -o pipefail
REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=${1:?usage: build_zarn.sh BUILD-DIR [CMAKE-OPTION...]}
shift
mkdir -p "$dir" || exit 2
log="$dir/bench-build.log"
echo "== building zarn (Release) in $dir $*" >&2
if cmake -S "$REPO" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DZARN_TESTS=OFF "$@" >"$log" 2>&1 &&
   cmake --build "$dir" --target zarn -j "$(nproc)" >>"$log" 2>&1 && [ -x "$dir/zarn" ]; then
    realpath "$dir/zarn"
else
    echo "build_zarn.sh: zarn does not build. Last lines of $log:" >&2
    tail -n 15 "$log" | sed 's/^/    /' >&2
    exit 2
fi
