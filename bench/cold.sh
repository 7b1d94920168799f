#!/usr/bin/env bash
# Cold-cache benchmark of zarn: every input file is evicted from the page cache
# before each run, and zarn is timed against GNU diff -r and a parallel-read
# floor on the tree, and against cmp, diff and cat on the 400 MB pairs. The same
# commands then run warm. See bench/README.md. Usage: bench/cold.sh [options]
set -u -o pipefail
export LC_ALL=C; unset QEL_ZARN   # zarn runs at its default options

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
PY=/usr/bin/python3 GNUTIME=/usr/bin/time
# Options and their defaults.
RUNS=5 QUICK=0 TREE=1 TEXT=1 WORK='' READERS=8 ZARN=''
BUILD_DIR="$BENCH_DIR/../build-bench" ZARN_TREE_ARGS="/S /Q3 treeA treeB"

usage() {
    cat <<EOF
usage: bench/cold.sh [options]

  --quick          small inputs (100,000 lines, 200 files) in /tmp/zarn-bench-quick
  --runs N         runs of each command, cold and warm; medians are reported
                   (default $RUNS)
  --workdir DIR    where the inputs live (default /tmp/zarn-bench, shared with
                   run.sh); made when missing, reused when complete
  --no-tree        leave out the tree
  --no-text        leave out the 400 MB pairs
  --readers N      parallel readers of the floor (default $READERS)
  --build-dir DIR  CMake build directory (default <repo>/build-bench)
  --zarn PATH      use this zarn binary and do not build
  --zarn-tree 'ARGS'
                   zarn arguments of the tree case (default '$ZARN_TREE_ARGS')
  -h, --help       this text
EOF
}

while [ $# -gt 0 ]; do
    case "$1" in
        --quick) QUICK=1 ;;
        --runs) RUNS=$2; shift ;;
        --workdir) WORK=$2; shift ;;
        --no-tree) TREE=0 ;;
        --no-text) TEXT=0 ;;
        --readers) READERS=$2; shift ;;
        --build-dir) BUILD_DIR=$2; shift ;;
        --zarn) ZARN=$2; shift ;;
        --zarn-tree) ZARN_TREE_ARGS=$2; shift ;;
        -h|--help) usage; exit 0 ;;
        *) echo "cold.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
    esac
    shift
done
for n in "$RUNS" "$READERS"; do
    [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "cold.sh: --runs and --readers need a positive number" >&2; exit 2; }
done
# The sizes of run.sh, so that both share their inputs.
if [ "$QUICK" = 1 ]; then
    WORK=${WORK:-/tmp/zarn-bench-quick} LINES=100000 FILES=200 PER_DIR=10 TOP=4
else
    WORK=${WORK:-/tmp/zarn-bench} LINES=8000000 FILES=20000 PER_DIR=50 TOP=20
fi

note() { printf '%s\n' "$*" >&2; }

# ---------------------------------------------------------------- build
if [ -n "$ZARN" ]; then
    [ -x "$ZARN" ] || { note "cold.sh: $ZARN is not an executable"; exit 2; }
    ZARN=$(realpath "$ZARN")
else
    ZARN=$("$BENCH_DIR/build_zarn.sh" "$BUILD_DIR") || exit 2
fi
# The floor programs of bench/floor/ (the io_uring one only where liburing is).
declare -A FLOOR
FLOOR_NAMES=()
while read -r name path; do
    FLOOR[${name#floor_}]=$path
    FLOOR_NAMES+=("${name#floor_}")
done < <("$BENCH_DIR/build_floors.sh" "$BUILD_DIR/floors")

# ---------------------------------------------------------------- inputs
mkdir -p "$WORK" || exit 2
WORK=$(cd "$WORK" && pwd)
stamp_ok() { [ -f "$1" ] && grep -q "^$2 " "$1"; }
if [ "$TEXT" = 1 ] && ! { stamp_ok "$WORK/text.stamp" "lines=$LINES" &&
                          [ -f "$WORK/a.txt" ] && [ -f "$WORK/b.txt" ] && [ -f "$WORK/c.txt" ]; }; then
    note "== making the text files in $WORK ($LINES lines)"
    "$PY" "$BENCH_DIR/gen_text.py" "$WORK" --lines "$LINES" >&2 || exit 2
fi
if [ "$TREE" = 1 ] && ! { stamp_ok "$WORK/tree.stamp" "files=$FILES" &&
                          [ -d "$WORK/treeA" ] && [ -d "$WORK/treeB" ]; }; then
    note "== making the trees in $WORK ($FILES files)"
    "$PY" "$BENCH_DIR/gen_tree.py" "$WORK" --files "$FILES" --per-dir "$PER_DIR" --top "$TOP" >&2 || exit 2
fi
cd "$WORK" || exit 2

EVICT="$BENCH_DIR/evict.py"
TMPD=$(mktemp -d "${TMPDIR:-/tmp}/zarn-cold.XXXXXX")
trap 'rm -rf "$TMPD"' EXIT

# The floor: the same files read by READERS readers at once.
floor() { find treeA treeB -type f -print0 | xargs -0 -P "$READERS" -n 500 cat >/dev/null; }

# ---------------------------------------------------------------- measuring
# Each round runs every command of a case once, cold (its inputs evicted just
# before) and then once more warm, so that a slow spell of the shared disk
# falls on all of them alike. Wall time is taken around the process with
# bash's EPOCHREALTIME, user and system time and peak RSS from GNU time.
declare -A WALL USR SYS RSS RC
KEYS=()

run1() {   # key inputs... -- command...
    local key=$1 inputs=() rc t0 t1 w u s m
    shift
    while [ "$1" != "--" ]; do inputs+=("$1"); shift; done
    shift
    [ "${#inputs[@]}" -gt 0 ] && "$PY" "$EVICT" "${inputs[@]}"
    t0=$EPOCHREALTIME
    "$GNUTIME" -o "$TMPD/t" -f '%U %S %M' "$@" >/dev/null 2>"$TMPD/err"
    rc=$?
    t1=$EPOCHREALTIME
    w=$(awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.3f", b - a}')
    read -r u s m < <(grep -v '^Command' "$TMPD/t" | tail -n 1)
    WALL[$key]+="$w " USR[$key]+="$u " SYS[$key]+="$s "
    [ "${m:-0}" -gt "${RSS[$key]:-0}" ] && RSS[$key]=$m
    [ "$rc" -gt "${RC[$key]:-0}" ] && RC[$key]=$rc
    [[ " ${KEYS[*]} " == *" $key "* ]] || KEYS+=("$key")
}

# measure CASE TOOL INPUTS -- command...: one cold and one warm run.
measure() {
    local case=$1 tool=$2
    shift 2
    local inputs=()
    while [ "$1" != "--" ]; do inputs+=("$1"); shift; done
    shift
    run1 "$case|$tool|cold" "${inputs[@]}" -- "$@"
    run1 "$case|$tool|warm" -- "$@"
}

if [ "$TREE" = 1 ]; then
    "$PY" "$EVICT" treeA treeB
    read -r cached total < <("$PY" "$EVICT" --resident treeA treeB)
    note "== eviction: $cached of $total tree files still in memory right after it"
fi

note "== measuring, $RUNS rounds"
for ((round = 1; round <= RUNS; round++)); do
    note "   round $round"
    if [ "$TREE" = 1 ]; then
        # Word splitting of the zarn arguments is wanted here.
        # shellcheck disable=SC2086
        measure tree "zarn" treeA treeB -- "$ZARN" $ZARN_TREE_ARGS
        measure tree "diff -r" treeA treeB -- diff -r treeA treeB
        measure tree "floor cat" treeA treeB -- bash -c "$(declare -f floor); READERS=$READERS; floor"
        for f in "${FLOOR_NAMES[@]}"; do
            measure tree "floor $f" treeA treeB -- "${FLOOR[$f]}" treeA treeB
        done
    fi
    if [ "$TEXT" = 1 ]; then
        measure identical zarn a.txt b.txt -- "$ZARN" a.txt b.txt
        measure identical cmp a.txt b.txt -- cmp a.txt b.txt
        measure identical diff a.txt b.txt -- diff a.txt b.txt
        measure identical cat a.txt b.txt -- cat a.txt b.txt
        measure changed zarn a.txt c.txt -- "$ZARN" a.txt c.txt
        measure changed diff a.txt c.txt -- diff a.txt c.txt
        measure changed cat a.txt c.txt -- cat a.txt c.txt
    fi
done

# ---------------------------------------------------------------- report
median() { tr ' ' '\n' | grep . | sort -g | awk '{v[NR] = $1} END {
    if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2];
    else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
med() { median <<<"${WALL[$1]:-}"; }
# pr KEY-A KEY-B: the median over the rounds of A's time over B's in the same
# round (both ran in each round, so a slow spell of the machine falls on both).
pr() {
    paste -d ' ' <(tr ' ' '\n' <<<"${WALL[$1]:-}" | grep .) <(tr ' ' '\n' <<<"${WALL[$2]:-}" | grep .) |
        awk 'NF == 2 && $2 > 0 {print $1 / $2}' | sort -g | awk '{v[NR] = $1} END {
        if (NR == 0) print "-"; else if (NR % 2) printf "%.2f\n", v[(NR + 1) / 2];
        else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
verdict() { awk -v v="$1" -v lim="$2" 'BEGIN {if (v == "-") print "n/a"; else print (v + 0 <= lim + 0) ? "PASS" : "FAIL"}'; }

echo
echo "zarn cold benchmark, $RUNS rounds; zarn $ZARN"
[ "$TREE" = 1 ] && echo "tree: $(cat tree.stamp); floor: $READERS parallel readers"
[ "$TEXT" = 1 ] && echo "text: $(cat text.stamp)"
echo
printf '%-10s %-13s %-5s %9s %9s %9s %11s %5s\n' case tool cache "wall s" "user s" "sys s" "max RSS KB" exit
for key in "${KEYS[@]}"; do
    IFS='|' read -r c t k <<<"$key"
    printf '%-10s %-13s %-5s %9s %9s %9s %11s %5s\n' "$c" "$t" "$k" "$(med "$key")" \
        "$(median <<<"${USR[$key]}")" "$(median <<<"${SYS[$key]}")" "${RSS[$key]:-0}" "${RC[$key]:-0}"
done
echo
printf '%-40s %7s   %s\n' ratio paired target
if [ "$TREE" = 1 ]; then
    r=$(pr "tree|zarn|cold" "tree|diff -r|cold")
    printf '%-40s %7s   %s\n' "tree cold: zarn / diff -r" "$r" "<= 0.50  $(verdict "$r" 0.5)"
    r=$(pr "tree|zarn|cold" "tree|floor cat|cold")
    printf '%-40s %7s\n' "tree cold: zarn / floor (cat)" "$r"
    for f in "${FLOOR_NAMES[@]}"; do
        r=$(pr "tree|zarn|cold" "tree|floor $f|cold")
        if [ "$f" = uring ]; then
            printf '%-40s %7s   %s\n' "tree cold: zarn / floor $f" "$r" "<= 1.30  $(verdict "$r" 1.3)"
        else
            printf '%-40s %7s\n' "tree cold: zarn / floor $f" "$r"
        fi
    done
    has_uring=0
    for f in "${FLOOR_NAMES[@]}"; do [ "$f" = uring ] && has_uring=1; done
    [ "$has_uring" = 1 ] || echo "(no io_uring floor: liburing-dev is missing; the target zarn / floor uring <= 1.30 is not judged)"
    for f in "${FLOOR_NAMES[@]}"; do
        printf '%-40s %7s\n' "tree cold: floor $f / diff -r" \
            "$(pr "tree|floor $f|cold" "tree|diff -r|cold")"
    done
    printf '%-40s %7s\n' "tree warm: zarn / diff -r" "$(pr "tree|zarn|warm" "tree|diff -r|warm")"
    for f in "${FLOOR_NAMES[@]}"; do
        printf '%-40s %7s\n' "tree warm: zarn / floor $f" "$(pr "tree|zarn|warm" "tree|floor $f|warm")"
    done
    printf '%-40s %7s\n' "tree: cold / warm floor cat" \
        "$(pr "tree|floor cat|cold" "tree|floor cat|warm")"
    rss=${RSS[tree|zarn|cold]:-0}
    [ "${RSS[tree|zarn|warm]:-0}" -gt "$rss" ] && rss=${RSS[tree|zarn|warm]}
    printf '%-40s %7s   %s\n' "tree: zarn peak RSS (KB)" "$rss" "<= 16384  $(verdict "$rss" 16384)"
fi
if [ "$TEXT" = 1 ]; then
    for c in identical changed; do
        r=$(pr "$c|zarn|cold" "$c|cat|cold")
        printf '%-40s %7s   %s\n' "$c cold: zarn / cat of both" "$r" "<= 1.00  $(verdict "$r" 1.0)"
    done
    printf '%-40s %7s\n' "identical cold: zarn / cmp" "$(pr "identical|zarn|cold" "identical|cmp|cold")"
    printf '%-40s %7s\n' "changed cold: zarn / diff" "$(pr "changed|zarn|cold" "changed|diff|cold")"
fi
for key in "${KEYS[@]}"; do
    if [[ "$key" == *zarn* ]] && [ "${RC[$key]:-0}" -gt 1 ]; then
        echo "note: zarn exited with ${RC[$key]} in ${key//|/ }"
    fi
done
