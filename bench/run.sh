#!/usr/bin/env bash
# Speed and memory benchmark of zarn against GNU cmp and GNU diff.
# See bench/README.md. Usage: bench/run.sh [options]; bench/run.sh --help
set -u -o pipefail
export LC_ALL=C
unset QEL_ZARN            # zarn runs at its default options

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$BENCH_DIR/.." && pwd)
PY=/usr/bin/python3
GNUTIME=/usr/bin/time

RUNS=5
QUICK=0
REGEN=0
TREE=1
WORK=
LINES=
FILES=
PER_DIR=
TOP=
BUILD_DIR="$REPO/build-bench"
ZARN=
ZARN_TREE_ARGS="/S treeA treeB"

usage() {
    cat <<EOF
usage: bench/run.sh [options]

  --quick          small inputs (100,000 lines, 200 files) in /tmp/zarn-bench-quick
  --runs N         runs of each command; the median is reported (default $RUNS)
  --workdir DIR    where the inputs live (default /tmp/zarn-bench, or
                   /tmp/zarn-bench-quick with --quick); reused when complete
  --regen          make the inputs again even if they are complete
  --tree           include the directory-tree case (the default)
  --no-tree        leave out the directory-tree case
  --lines N        lines per text file (default 8,000,000; 100,000 with --quick)
  --files N        files in the tree (default 20,000; 200 with --quick)
  --build-dir DIR  CMake build directory (default <repo>/build-bench)
  --zarn PATH      use this zarn binary and do not build
  --zarn-tree 'ARGS'
                   zarn arguments of the tree case, run inside the work
                   directory (default '$ZARN_TREE_ARGS')
  -h, --help       this text
EOF
}

while [ $# -gt 0 ]; do
    case "$1" in
        --quick) QUICK=1 ;;
        --runs) RUNS=$2; shift ;;
        --workdir) WORK=$2; shift ;;
        --regen) REGEN=1 ;;
        --tree) TREE=1 ;;
        --no-tree) TREE=0 ;;
        --lines) LINES=$2; shift ;;
        --files) FILES=$2; shift ;;
        --build-dir) BUILD_DIR=$2; shift ;;
        --zarn) ZARN=$2; shift ;;
        --zarn-tree) ZARN_TREE_ARGS=$2; shift ;;
        -h|--help) usage; exit 0 ;;
        *) echo "run.sh: unknown option '$1'" >&2; usage >&2; exit 2 ;;
    esac
    shift
done

if ! [[ "$RUNS" =~ ^[1-9][0-9]*$ ]]; then
    echo "run.sh: --runs needs a positive number" >&2; exit 2
fi
if [ "$QUICK" = 1 ]; then
    : "${WORK:=/tmp/zarn-bench-quick}" "${LINES:=100000}" "${FILES:=200}"
    : "${PER_DIR:=10}" "${TOP:=4}"
else
    : "${WORK:=/tmp/zarn-bench}" "${LINES:=8000000}" "${FILES:=20000}"
    : "${PER_DIR:=50}" "${TOP:=20}"
fi

note() { printf '%s\n' "$*" >&2; }

# ---------------------------------------------------------------- build
if [ -n "$ZARN" ]; then
    ZARN=$(cd "$(dirname "$ZARN")" && pwd)/$(basename "$ZARN")
    [ -x "$ZARN" ] || { note "run.sh: $ZARN is not an executable"; exit 2; }
else
    note "== building zarn (Release) in $BUILD_DIR"
    mkdir -p "$BUILD_DIR"
    BUILD_LOG="$BUILD_DIR/bench-build.log"
    if cmake -S "$REPO" -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DZARN_TESTS=OFF \
            >"$BUILD_LOG" 2>&1 &&
       cmake --build "$BUILD_DIR" --target zarn -j "$(nproc)" >>"$BUILD_LOG" 2>&1 &&
       [ -x "$BUILD_DIR/zarn" ]; then
        ZARN="$BUILD_DIR/zarn"
    else
        note "run.sh: zarn does not build; the reference tools run alone. Last lines of $BUILD_LOG:"
        tail -n 15 "$BUILD_LOG" | sed 's/^/    /' >&2
        ZARN=
    fi
fi

# ---------------------------------------------------------------- inputs
mkdir -p "$WORK" || exit 2
WORK=$(cd "$WORK" && pwd)

stamp_ok() {   # stamp-file key=value
    [ -f "$1" ] && grep -q "^$2 " "$1"
}

need_text=1
if [ "$REGEN" = 0 ] && stamp_ok "$WORK/text.stamp" "lines=$LINES" &&
   [ -f "$WORK/a.txt" ] && [ -f "$WORK/b.txt" ] && [ -f "$WORK/c.txt" ]; then
    need_text=0
fi
need_tree=0
if [ "$TREE" = 1 ]; then
    need_tree=1
    if [ "$REGEN" = 0 ] && stamp_ok "$WORK/tree.stamp" "files=$FILES" &&
       [ -d "$WORK/treeA" ] && [ -d "$WORK/treeB" ]; then
        need_tree=0
    fi
fi

# Room for three text files of about 51 bytes a line and two trees of
# about 7 KB a file on disk, with a margin.
need_kb=$(( (need_text * LINES * 51 * 3 + need_tree * FILES * 7 * 1024 * 2) * 11 / 10240 ))
avail_kb=$(df -Pk "$WORK" | awk 'NR==2 {print $4}')
if [ "$need_kb" -gt 0 ] && [ "$avail_kb" -lt "$need_kb" ]; then
    note "run.sh: $WORK has $avail_kb KB free, the inputs need about $need_kb KB"
    exit 2
fi

if [ "$need_text" = 1 ]; then
    note "== making the text files in $WORK ($LINES lines)"
    t0=$EPOCHREALTIME
    "$PY" "$BENCH_DIR/gen_text.py" "$WORK" --lines "$LINES" >&2 || exit 2
    note "   took $(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.1f", b - a}') s"
else
    note "== reusing the text files in $WORK ($(cat "$WORK/text.stamp"))"
fi
if [ "$TREE" = 1 ]; then
    if [ "$need_tree" = 1 ]; then
        note "== making the trees in $WORK ($FILES files)"
        t0=$EPOCHREALTIME
        "$PY" "$BENCH_DIR/gen_tree.py" "$WORK" --files "$FILES" --per-dir "$PER_DIR" \
            --top "$TOP" >&2 || exit 2
        note "   took $(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.1f", b - a}') s"
    else
        note "== reusing the trees in $WORK ($(cat "$WORK/tree.stamp"))"
    fi
fi

cd "$WORK" || exit 2
note "== warming the page cache"
cat a.txt b.txt c.txt >/dev/null
if [ "$TREE" = 1 ]; then
    find treeA treeB -type f -exec cat {} + >/dev/null
fi

# ---------------------------------------------------------------- measuring
# measure CASE TOOL OKMAX command...: runs the command RUNS times in the work
# directory, output to /dev/null (standard error to a log for the report),
# and records the median and minimum wall time, the largest peak RSS (KB)
# and the worst exit code. An exit code above OKMAX is noted.
declare -A MED MIN RSS RC ERR
ROWS=()
TMPD=$(mktemp -d "${TMPDIR:-/tmp}/zarn-bench-run.XXXXXX")
trap 'rm -rf "$TMPD"' EXIT

measure() {
    local case=$1 tool=$2 okmax=$3
    shift 3
    local key="$case|$tool" times=() rss=0 worst=0 i t0 t1 rc m
    note "   $case: $tool ($*) x $RUNS"
    for ((i = 0; i < RUNS; i++)); do
        t0=$EPOCHREALTIME
        "$GNUTIME" -f %M -o "$TMPD/rss" "$@" >/dev/null 2>"$TMPD/err"
        rc=$?
        t1=$EPOCHREALTIME
        times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.6f", b - a}')")
        m=$(tail -n 1 "$TMPD/rss")
        [[ "$m" =~ ^[0-9]+$ ]] || m=0
        [ "$m" -gt "$rss" ] && rss=$m
        if [ "$rc" -gt "$worst" ]; then
            worst=$rc
            ERR[$key]=$(grep -v '^$' "$TMPD/err" | head -n 1 | cut -c1-100)
        fi
    done
    MED[$key]=$(printf '%s\n' "${times[@]}" | sort -g |
        awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2];
                               else printf "%.6f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}')
    MIN[$key]=$(printf '%s\n' "${times[@]}" | sort -g | head -n 1)
    RSS[$key]=$rss
    RC[$key]=$worst
    ROWS+=("$key")
    if [ "$worst" -gt "$okmax" ]; then
        note "   $tool exited with $worst: ${ERR[$key]:-}"
    fi
}

note "== measuring, $RUNS runs each"
if [ -n "$ZARN" ]; then measure identical zarn 0 "$ZARN" a.txt b.txt; fi
measure identical cmp 1 cmp a.txt b.txt
measure identical diff 1 diff a.txt b.txt
if [ -n "$ZARN" ]; then measure changed zarn 0 "$ZARN" a.txt c.txt; fi
measure changed cmp 1 cmp a.txt c.txt
measure changed diff 1 diff a.txt c.txt
if [ "$TREE" = 1 ]; then
    # Word splitting of the zarn arguments is wanted here.
    # shellcheck disable=SC2086
    if [ -n "$ZARN" ]; then
        measure tree "zarn /S" 0 "$ZARN" $ZARN_TREE_ARGS
        # The same compare on one top-level directory (about 1/20 of the
        # files) shows whether the peak memory grows with the file count.
        ZARN_TREE_ARGS_D00=${ZARN_TREE_ARGS//treeA/treeA/d00}
        ZARN_TREE_ARGS_D00=${ZARN_TREE_ARGS_D00//treeB/treeB/d00}
        measure tree-d00 "zarn /S" 0 "$ZARN" $ZARN_TREE_ARGS_D00
    fi
    measure tree "diff -r" 1 diff -r treeA treeB
fi

# ---------------------------------------------------------------- report
ms() { awk -v s="$1" 'BEGIN {printf "%.1f", s * 1000}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
has() { [ -n "${MED[$1]+x}" ]; }
# verdict VALUE LIMIT le|ge [ZARN-KEY...]: PASS or FAIL, or n/a when a zarn
# run of one of the named cases ended with a nonzero exit code.
verdict() {
    local k
    for k in "${@:4}"; do
        if has "$k" && [ "${RC[$k]}" -ne 0 ]; then echo "n/a (zarn exited ${RC[$k]})"; return; fi
    done
    awk -v v="$1" -v lim="$2" -v op="$3" 'BEGIN {
    if (v == "-") { print "n/a"; exit }
    ok = (op == "le") ? (v + 0 <= lim + 0) : (v + 0 >= lim + 0)
    print ok ? "PASS" : "FAIL" }'
}

echo
echo "zarn benchmark: $(cat "$WORK/text.stamp" 2>/dev/null)"
[ "$TREE" = 1 ] && echo "                tree: $(cat "$WORK/tree.stamp" 2>/dev/null)"
echo "work dir $WORK, $RUNS runs each, zarn ${ZARN:-(not built)}"
echo
printf '%-10s %-8s %12s %12s %13s %5s\n' case tool "median ms" "min ms" "max RSS KB" exit
printf '%-10s %-8s %12s %12s %13s %5s\n' ---------- -------- ------------ ------------ ------------- -----
for key in "${ROWS[@]}"; do
    printf '%-10s %-8s %12s %12s %13s %5s\n' "${key%%|*}" "${key#*|}" \
        "$(ms "${MED[$key]}")" "$(ms "${MIN[$key]}")" "${RSS[$key]}" "${RC[$key]}"
done
echo

if [ -z "$ZARN" ]; then
    echo "zarn was not built: no ratios."
    exit 0
fi

zi=${MED[identical|zarn]} zc=${MED[changed|zarn]}
r1=$(ratio "$zi" "${MED[identical|cmp]}")
r2=$(ratio "$zi" "${MED[identical|diff]}")
r3=$(ratio "$zc" "${MED[changed|cmp]}")
r4=$(ratio "$zc" "${MED[changed|diff]}")
r4x=$(ratio "${MED[changed|diff]}" "$zc")
printf '%-46s %8s   %s\n' "ratio" "value" "target"
printf '%-46s %8s   %s\n' "identical: zarn/cmp" "$r1" "<= 1.50  $(verdict "$r1" 1.5 le "identical|zarn")"
printf '%-46s %8s\n'      "identical: zarn/diff" "$r2"
printf '%-46s %8s   %s\n' "changed:   zarn/cmp" "$r3" "(cmp stops at the first difference)"
printf '%-46s %8s   %s\n' "changed:   zarn/diff" "$r4" "<= 0.20  $(verdict "$r4" 0.2 le "changed|zarn") (diff/zarn = ${r4x}x)"
if [ "$TREE" = 1 ] && has "tree|zarn /S"; then
    r5=$(ratio "${MED[tree|zarn /S]}" "${MED[tree|diff -r]}")
    printf '%-46s %8s   %s\n' "tree:      zarn /S / diff -r" "$r5" "<= 1.00  $(verdict "$r5" 1.0 le "tree|zarn /S")"
fi
echo
maxrss=0
for key in "identical|zarn" "changed|zarn" "tree|zarn /S" "tree-d00|zarn /S"; do
    if has "$key" && [ "${RSS[$key]}" -gt "$maxrss" ]; then maxrss=${RSS[$key]}; fi
done
printf '%-46s %8s   %s\n' "zarn peak RSS, all cases (KB)" "$maxrss" "< 4096  $(verdict "$maxrss" 4095 le "identical|zarn" "changed|zarn")"
if [ "$TREE" = 1 ] && has "tree|zarn /S" && has "tree-d00|zarn /S"; then
    big=${RSS[tree|zarn /S]} small=${RSS[tree-d00|zarn /S]}
    grow=$(( big - small ))
    # Flat within 64 KB plus 5%: the allocator and the page granularity
    # add a little noise; growth with the file count shows as far more.
    if [ "${RC[tree|zarn /S]}" -ne 0 ] || [ "${RC[tree-d00|zarn /S]}" -ne 0 ]; then
        flat="n/a (zarn exited nonzero)"
    else
        flat=$(awk -v g="$grow" -v s="$small" 'BEGIN {print (g <= 64 + s * 0.05) ? "PASS" : "FAIL"}')
    fi
    printf '%-46s %8s   %s\n' "zarn /S RSS: whole tree - treeA/d00 only (KB)" "$grow" \
        "flat     $flat (${big} vs ${small} KB; d00: ${ZARN_TREE_ARGS_D00})"
fi
for key in "${ROWS[@]}"; do
    if [[ "$key" == *zarn* ]] && [ "${RC[$key]}" -ne 0 ]; then
        echo
        echo "note: zarn exited with ${RC[$key]} in case ${key%%|*}: ${ERR[$key]:-}"
    fi
done
