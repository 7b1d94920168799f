#!/usr/bin/env bash
# Builds the fuzz targets in build-fuzz and runs each for a bounded time
# (FUZZ_SECONDS, 60 by default) from its seed corpus with the dictionary. The
# corpus is copied to a scratch directory, so the repository's seeds stay as
# they are. Fails on the first finding; the input that found it is kept in
# build-fuzz/findings. Prints the executions of each target.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZARN_FUZZ=ON -DZARN_TESTS=OFF -DZARN_WERROR=ON -DZARN_STATIC_RUNTIME=OFF >/dev/null
cmake --build build-fuzz -j --target fuzz_zarn fuzz_options fuzz_namematch

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=build-fuzz/findings
rm -rf "$findings"
mkdir -p "$findings"
summary=""
for target in zarn options namematch; do
  echo "== fuzzing $target for ${seconds} s"
  cp -R "fuzz/corpus/$target" "$work/$target"
  status=0
  # The program's own output goes to /dev/null (-close_fd_mask=3); the
  # fuzzer's reports do not. A run that takes 20 s is a hang; a legal run
  # takes at most some 1.3 GB (/L32000 /W32764 /B).
  "build-fuzz/fuzz/fuzz_$target" -dict=fuzz/zarn.dict -max_total_time="$seconds" \
    -timeout=20 -rss_limit_mb=3072 -close_fd_mask=3 -print_final_stats=1 \
    -artifact_prefix="$findings/$target-" "$work/$target" >"$work/$target.log" 2>&1 || status=$?
  grep '^stat::' "$work/$target.log" || true
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
  summary+="$target: ${runs:-?} executions"$'\n'
  if [ "$status" -ne 0 ]; then
    grep -v -e ' NEW ' -e ' REDUCE ' -e ' pulse ' "$work/$target.log" | tail -n 60
    echo "fuzz_$target found a fault (exit code $status); to run the input again:"
    for f in "$findings/$target-"*; do
      [ -f "$f" ] && echo "  build-fuzz/fuzz/fuzz_$target $f"
    done
    exit 1
  fi
done
echo "== executions per target"
printf '%s' "$summary"
