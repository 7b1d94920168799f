#!/usr/bin/env bash
# Paired timing of two commands on a shared machine: runs A and B in turn, N
# rounds (A B, then B A, and so on, so that neither always goes first), and
# prints the median wall time of each and the median, lowest and highest of
# the ratio A/B taken round by round, which a slow spell of the machine moves
# far less than it moves the times. See bench/README.md.
# usage: bench/paired.sh [--runs N] [--warmup N] [--dir DIR] -- 'COMMAND A' 'COMMAND B'
# Each command is split into words as the shell would (no quoting inside);
# its output goes to /dev/null.
set -u -o pipefail
RUNS=11 WARMUP=1 DIR=.
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) RUNS=$2; shift ;;
        --warmup) WARMUP=$2; shift ;;
        --dir) DIR=$2; shift ;;
        --) shift; break ;;
        *) echo "paired.sh: unknown option '$1'" >&2; exit 2 ;;
    esac
    shift
done
if [ $# -ne 2 ] || ! [[ "$RUNS" =~ ^[1-9][0-9]*$ ]] || ! [[ "$WARMUP" =~ ^[0-9]+$ ]]; then
    echo "usage: bench/paired.sh [--runs N] [--warmup N] [--dir DIR] -- 'COMMAND A' 'COMMAND B'" >&2
    exit 2
fi
cd "$DIR" || exit 2
read -ra A <<<"$1"
read -ra B <<<"$2"
once() {   # command words...: prints the wall seconds of one run
    local t0=$EPOCHREALTIME
    "$@" >/dev/null 2>&1
    awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.6f\n", b - a}'
}
for ((i = 0; i < WARMUP; i++)); do once "${A[@]}" >/dev/null; once "${B[@]}" >/dev/null; done
ta=() tb=()
for ((i = 0; i < RUNS; i++)); do
    if ((i % 2)); then
        b=$(once "${B[@]}") a=$(once "${A[@]}")
    else
        a=$(once "${A[@]}") b=$(once "${B[@]}")
    fi
    ta+=("$a") tb+=("$b")
done
for ((i = 0; i < RUNS; i++)); do echo "${ta[i]} ${tb[i]}"; done | awk -v n="$RUNS" \
    -v la="$1" -v lb="$2" '
function median(v, n,   i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
{ a[NR] = $1; b[NR] = $2; r[NR] = $2 > 0 ? $1 / $2 : 0 }
END {
    ma = median(a, n); mb = median(b, n); mr = median(r, n)
    printf "A: %s\n   median %.1f ms\nB: %s\n   median %.1f ms\n", la, ma * 1000, lb, mb * 1000
    printf "A/B round by round, %d rounds: median %.2f, lowest %.2f, highest %.2f\n", n, mr, r[1], r[n]
}'
