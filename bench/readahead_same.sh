#!/usr/bin/env bash
# Shows that read-ahead changes nothing but the time: zarn built as usual and
# zarn built with -DZARN_READAHEAD=OFF run the same group compares of the
# bench tree and of the release pairs (where run.sh made them), each with the
# tree evicted from the page cache first and once more warm, and their standard output, standard
# error, debug log and exit code are compared. The clock figures of a report
# and of a debug log ("** Time:", "end compare in N clocks") and the build
# line of the log differ from run to run whatever reads the files, and are
# masked. Usage: bench/readahead_same.sh [--workdir DIR] [--zarn PATH --zarn-off PATH]
set -u -o pipefail
export LC_ALL=C
unset QEL_ZARN

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$BENCH_DIR/.." && pwd)
WORK=/tmp/zarn-bench
ZARN=
ZARN_OFF=

while [ $# -gt 0 ]; do
    case "$1" in
        --workdir) WORK=$2; shift ;;
        --zarn) ZARN=$2; shift ;;
        --zarn-off) ZARN_OFF=$2; shift ;;
        -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "readahead_same.sh: unknown option '$1'" >&2; exit 2 ;;
    esac
    shift
done

if [ -z "$ZARN" ]; then ZARN=$("$BENCH_DIR/build_zarn.sh" "$REPO/build-bench" -DZARN_READAHEAD=ON) || exit 2; fi
if [ -z "$ZARN_OFF" ]; then
    ZARN_OFF=$("$BENCH_DIR/build_zarn.sh" "$REPO/build-bench-noread" -DZARN_READAHEAD=OFF) || exit 2
fi
for b in "$ZARN" "$ZARN_OFF"; do [ -x "$b" ] || { echo "readahead_same.sh: $b is not an executable" >&2; exit 2; }; done
ZARN=$(realpath "$ZARN") ZARN_OFF=$(realpath "$ZARN_OFF")

if ! { [ -d "$WORK/treeA" ] && [ -d "$WORK/treeB" ]; }; then
    echo "== making the trees in $WORK" >&2
    mkdir -p "$WORK" && /usr/bin/python3 "$BENCH_DIR/gen_tree.py" "$WORK" >&2 || exit 2
fi
cd "$WORK" || exit 2
OUT=$(mktemp -d "${TMPDIR:-/tmp}/zarn-same.XXXXXX")
trap 'rm -rf "$OUT"' EXIT

mask() {
    sed -E -e 's/^(\*\* Time: )[0-9.]+ s/\1# s/' \
           -e 's/end compare in [0-9]+ clocks, [0-9.]+ s elapsed/end compare in # clocks, # s elapsed/' \
           -e 's/^(zarn CC: built ).*/\1#/' "$1"
}

# run NAME CACHE BINARY ARGS...: one run, its streams and exit code kept.
run() {
    local name=$1 cache=$2 bin=$3 s
    shift 3
    [ "$cache" = cold ] && /usr/bin/python3 "$BENCH_DIR/evict.py" "${EVICT[@]}"
    # Both builds write the same log name, which the log itself shows.
    local log=$OUT/debug.log
    rm -f "$log" "$OUT/$name.log"
    local t0=$EPOCHREALTIME
    "$bin" "${@//@LOG@/$log}" >"$OUT/$name.out" 2>"$OUT/$name.err"
    echo $? >"$OUT/$name.rc"
    awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.2f", b - a}' >"$OUT/$name.time"
    [ -f "$log" ] && mv "$log" "$OUT/$name.log"
    for s in out err log; do [ -f "$OUT/$name.$s" ] && mask "$OUT/$name.$s" >"$OUT/$name.$s.m"; done
}

status=0
check() {   # label args...
    local label=$1 cache s
    shift
    for cache in cold warm; do
        run on "$cache" "$ZARN" "$@"
        run off "$cache" "$ZARN_OFF" "$@"
        for s in out.m err.m log.m rc; do
            [ -f "$OUT/on.$s" ] || [ -f "$OUT/off.$s" ] || continue
            if ! cmp -s "$OUT/on.$s" "$OUT/off.$s"; then
                echo "DIFFER  $label ($cache): ${s%.m}"
                diff "$OUT/on.$s" "$OUT/off.$s" | head -n 5
                status=1
                continue 2
            fi
        done
        printf 'same    %-20s %s: %6d report lines, %3d message lines, exit %s; %s s with read-ahead, %s s without\n' \
            "$label" "$cache" "$(wc -l <"$OUT/on.out")" "$(wc -l <"$OUT/on.err")" "$(cat "$OUT/on.rc")" \
            "$(cat "$OUT/on.time")" "$(cat "$OUT/off.time")"
    done
}

EVICT=(treeA treeB)
check "/S /Q3"               /S /Q3 treeA treeB
check "/S"                   /S treeA treeB
check "/S /C3 /Q1 /D"        /S /C3 /Q1 /D@LOG@ treeA treeB
check "/S /2 /B /L50 *.txt"  /S /2 /B /L50 'treeA\*.txt' treeB
# The real-shaped pairs, where run.sh made or fetched them.
pair() {   # label dirA dirB
    local label=$1
    EVICT=("$2" "$3")
    check "$label /S /Q3"    /S /Q3 "$2" "$3"
    check "$label /S /C3 /D" /S /C3 /D@LOG@ "$2" "$3"
}
[ -d rel/relA ] && [ -d rel/relB ] && pair release rel/relA rel/relB
[ -d rxjs/rxjs-6.6.7 ] && [ -d rxjs/rxjs-7.8.1 ] && pair rxjs rxjs/rxjs-6.6.7 rxjs/rxjs-7.8.1
exit $status
