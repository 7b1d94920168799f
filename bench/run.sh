#!/usr/bin/env bash
# Speed and memory benchmark of zarn against GNU cmp and GNU diff.
# See bench/README.md. Usage: bench/run.sh [options]; bench/run.sh --help
set -u -o pipefail
export LC_ALL=C
unset QEL_ZARN            # zarn runs at its default options

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$BENCH_DIR/.." && pwd)
PY=/usr/bin/python3

RUNS=5
QUICK=0
REGEN=0
TREE=1
LOOKAHEAD=1
GROWTH=0
CALLGRIND=auto
WORK=
LINES=
FILES=
LA_LINES=
PER_DIR=
TOP=
BUILD_DIR="$REPO/build-bench"
ZARN=
ZARN_TREE_ARGS="/S treeA treeB"
RELEASE=1
RXJS=1
FLOORS=1
STRACE=auto
REPORT_ONLY=0
LOADED=0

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
  --lookahead      include the look-ahead cases at /L32000 (the default)
  --no-lookahead   leave them out
  --la-lines N     lines per file of the look-ahead cases (default 1,000,000;
                   100,000 with --quick)
  --growth         also time the identical and the changed pair at 10 times
                   --lines (about 4 GB a file at full size); the files are made
                   for the run and removed after it
  --callgrind      count zarn's instructions with callgrind (the default when
                   valgrind is installed)
  --no-callgrind   do not count them
  --files N        files in the tree (default 20,000; 200 with --quick)
  --build-dir DIR  CMake build directory (default <repo>/build-bench)
  --zarn PATH      use this zarn binary and do not build
  --zarn-tree 'ARGS'
                   zarn arguments of the tree case, run inside the work
                   directory (default '$ZARN_TREE_ARGS')
  --no-release     leave out the real-shaped cases: the two release pairs
                   (the generated one and rxjs) and the large folder
  --no-rxjs        leave out the rxjs pair only (it is fetched with npm)
  --no-floors      do not build or time the floor programs
  --no-strace      do not count system calls (the default when strace is
                   installed is to count them)
  --loaded         run every case beside one CPU-bound process per core, at
                   the same priority, as on a machine busy with other work
  --report-only    exit with 0 whatever the targets say
  -h, --help       this text

Every zarn case also runs pinned to one core, where zarn starts no thread; the table gives the CPU time (user and system, over all threads)
beside the wall time, and the ratios judge both against the pinned run.

Exit status: 0 when every target that was measured at full size held, 1
when one failed or could not be judged because zarn failed (or zarn did not
build), 2 when the benchmark could not run. Targets of inputs made smaller
(--lines, --la-lines, --files) print "not measured at this size". With
--quick, a check that the benchmark works, the verdicts are printed and the
exit status is 0 when every case ran.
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
        --lookahead) LOOKAHEAD=1 ;;
        --no-lookahead) LOOKAHEAD=0 ;;
        --la-lines) LA_LINES=$2; shift ;;
        --growth) GROWTH=1 ;;
        --callgrind) CALLGRIND=1 ;;
        --no-callgrind) CALLGRIND=0 ;;
        --files) FILES=$2; shift ;;
        --build-dir) BUILD_DIR=$2; shift ;;
        --zarn) ZARN=$2; shift ;;
        --zarn-tree) ZARN_TREE_ARGS=$2; shift ;;
        --release) RELEASE=1 ;;
        --no-release) RELEASE=0 ;;
        --rxjs) RXJS=1 ;;
        --no-rxjs) RXJS=0 ;;
        --floors) FLOORS=1 ;;
        --no-floors) FLOORS=0 ;;
        --strace) STRACE=1 ;;
        --no-strace) STRACE=0 ;;
        --report-only) REPORT_ONLY=1 ;;
        --loaded) LOADED=1 ;;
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
    : "${PER_DIR:=10}" "${TOP:=4}" "${LA_LINES:=100000}" "${FOLDER_FILES:=1000}"
else
    : "${WORK:=/tmp/zarn-bench}" "${LINES:=8000000}" "${FILES:=20000}"
    : "${PER_DIR:=50}" "${TOP:=20}" "${LA_LINES:=1000000}" "${FOLDER_FILES:=10000}"
fi
# The targets hold for the full-size inputs; at any other size their figures
# are printed but not judged (process start-up and the page cache weigh
# differently on small inputs). The release pairs have one size only.
FULL_TEXT=0 FULL_TREE=0 FULL_LA=0
[ "$LINES" = 8000000 ] && FULL_TEXT=1
[ "$FILES" = 20000 ] && [ "$PER_DIR" = 50 ] && [ "$TOP" = 20 ] && FULL_TREE=1
[ "$LA_LINES" = 1000000 ] && FULL_LA=1
if [ "$STRACE" = auto ]; then
    if command -v strace >/dev/null; then STRACE=1; else STRACE=0; fi
fi
if [ "$CALLGRIND" = auto ]; then
    if command -v valgrind >/dev/null; then CALLGRIND=1; else CALLGRIND=0; fi
fi
# The look-ahead of the large look-ahead cases.
LA_OPT=/L32000
# The core of the pinned runs: the first one this process may run on; none
# (no pinned runs) on one core.
PIN=
if [ "$(nproc)" -gt 1 ]; then
    PIN=$("$PY" -c 'import os; print(min(os.sched_getaffinity(0)))')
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

# The runner that times each run (bench/rusage.c), built with the system's C
# compiler.
mkdir -p "$BUILD_DIR"
RUSAGE="$BUILD_DIR/rusage"
if ! "${CC:-cc}" -O2 -std=c11 -Wall -Wextra -o "$RUSAGE" "$BENCH_DIR/rusage.c" 2>"$BUILD_DIR/rusage.log"; then
    note "run.sh: bench/rusage.c does not build:"
    sed 's/^/    /' "$BUILD_DIR/rusage.log" >&2
    exit 2
fi

# The floor programs (bench/floor/): FLOOR[plain], FLOOR[threads] and
# FLOOR[uring] hold the paths of those that built.
declare -A FLOOR
FLOOR_NAMES=()
if [ "$FLOORS" = 1 ]; then
    while read -r name path; do
        FLOOR[${name#floor_}]=$path
        FLOOR_NAMES+=("${name#floor_}")
    done < <("$BENCH_DIR/build_floors.sh" "$BUILD_DIR/floors")
    [ ${#FLOOR_NAMES[@]} -gt 0 ] || note "run.sh: the floor programs do not build; no floors"
fi

# ---------------------------------------------------------------- inputs
mkdir -p "$WORK" || exit 2
WORK=$(cd "$WORK" && pwd)

stamp_ok() {   # stamp-file key=value
    [ -f "$1" ] && grep -q "^$2 " "$1"
}
elapsed() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.1f", b - a}'; }
# The seeds of the look-ahead files and of the unrelated file.
LA_SEED=20240503
OTHER_SEED=20240504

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
need_la=0
if [ "$LOOKAHEAD" = 1 ]; then
    need_la=1
    if [ "$REGEN" = 0 ] && stamp_ok "$WORK/la/text.stamp" "lines=$LA_LINES" &&
       stamp_ok "$WORK/la/edits.stamp" "lines=$LA_LINES" &&
       stamp_ok "$WORK/la-other/text.stamp" "lines=$LA_LINES"; then
        need_la=0
    fi
fi

# Room for three text files of about 51 bytes a line, two trees of about
# 7 KB a file on disk and eight look-ahead files, with a margin.
need_kb=$(( (need_text * LINES * 51 * 3 + need_tree * FILES * 7 * 1024 * 2 +
             need_la * LA_LINES * 51 * 8) * 11 / 10240 ))
avail_kb=$(df -Pk "$WORK" | awk 'NR==2 {print $4}')
if [ "$need_kb" -gt 0 ] && [ "$avail_kb" -lt "$need_kb" ]; then
    note "run.sh: $WORK has $avail_kb KB free, the inputs need about $need_kb KB"
    exit 2
fi

if [ "$need_text" = 1 ]; then
    note "== making the text files in $WORK ($LINES lines)"
    t0=$EPOCHREALTIME
    "$PY" "$BENCH_DIR/gen_text.py" "$WORK" --lines "$LINES" >&2 || exit 2
    note "   took $(elapsed "$t0") s"
else
    note "== reusing the text files in $WORK ($(cat "$WORK/text.stamp"))"
fi
if [ "$TREE" = 1 ]; then
    if [ "$need_tree" = 1 ]; then
        note "== making the trees in $WORK ($FILES files)"
        t0=$EPOCHREALTIME
        "$PY" "$BENCH_DIR/gen_tree.py" "$WORK" --files "$FILES" --per-dir "$PER_DIR" \
            --top "$TOP" >&2 || exit 2
        note "   took $(elapsed "$t0") s"
    else
        note "== reusing the trees in $WORK ($(cat "$WORK/tree.stamp"))"
    fi
fi
if [ "$LOOKAHEAD" = 1 ]; then
    if [ "$need_la" = 1 ]; then
        # la/: a.txt, its copy b.txt, c.txt with one changed line in every
        # stretch of 100 lines, del.txt and move.txt; la-other/a.txt is
        # unrelated to all of them.
        note "== making the look-ahead files in $WORK/la and $WORK/la-other ($LA_LINES lines)"
        t0=$EPOCHREALTIME
        "$PY" "$BENCH_DIR/gen_text.py" "$WORK/la" --lines "$LA_LINES" --change-rate 0.01 \
            --seed "$LA_SEED" >&2 || exit 2
        "$PY" "$BENCH_DIR/gen_edits.py" "$WORK/la/a.txt" "$WORK/la" \
            --move-at $(( LA_LINES / 10 + 1 )) >&2 || exit 2
        "$PY" "$BENCH_DIR/gen_text.py" "$WORK/la-other" --lines "$LA_LINES" \
            --seed "$OTHER_SEED" >&2 || exit 2
        note "   took $(elapsed "$t0") s"
    else
        note "== reusing the look-ahead files in $WORK/la ($(cat "$WORK/la/edits.stamp"))"
    fi
fi

# The real-shaped release pairs: rel/relA and rel/relB (generated, about
# 9,000 files a side), and two releases of rxjs fetched with npm.
REL_CASES=()
if [ "$RELEASE" = 1 ]; then
    if [ "$REGEN" = 0 ] && [ -f "$WORK/rel/release.stamp" ]; then
        note "== reusing the release pair in $WORK/rel ($(cat "$WORK/rel/release.stamp"))"
    else
        note "== making the release pair in $WORK/rel"
        "$PY" "$BENCH_DIR/gen_release.py" "$WORK/rel" >&2 || exit 2
    fi
    REL_CASES+=("release|rel/relA|rel/relB")
    # One folder of many files, as a build's output or a mail store has: the
    # pairs of a folder are read ahead a part at a time.
    if [ "$REGEN" = 0 ] && stamp_ok "$WORK/folder/tree.stamp" "files=$FOLDER_FILES"; then
        note "== reusing the large folder in $WORK/folder ($(cat "$WORK/folder/tree.stamp"))"
    else
        note "== making the large folder in $WORK/folder ($FOLDER_FILES files)"
        "$PY" "$BENCH_DIR/gen_tree.py" "$WORK/folder" --files "$FOLDER_FILES" \
            --per-dir "$FOLDER_FILES" --top 1 >&2 || exit 2
    fi
    if [ "$RXJS" = 1 ]; then
        note "== rxjs 6.6.7 and 7.8.1 in $WORK/rxjs"
        if "$BENCH_DIR/fetch_rxjs.sh" "$WORK/rxjs"; then
            REL_CASES+=("rxjs|rxjs/rxjs-6.6.7|rxjs/rxjs-7.8.1")
        else
            note "   no rxjs case"
        fi
    fi
fi

cd "$WORK" || exit 2
# fresh FILE-OR-DIR...: drops the files from the page cache and reads them
# back, just before the cases that read them. On the machine this was written
# on, pages that stayed in the cache a while (minutes, or a large run in
# between) were read up to 30% slower than pages cached afresh; this puts the
# inputs of every tool of a case in the same, fresh, state. Only these files
# are dropped.
fresh() {
    note "   reading $* afresh into the page cache"
    find "$@" -type f -print0 | "$PY" -c '
import os, sys
for name in sys.stdin.buffer.read().split(b"\0"):
    if name:
        fd = os.open(name, os.O_RDONLY)
        os.fsync(fd)
        os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        os.close(fd)
'
    find "$@" -type f -exec cat {} + >/dev/null
}

# ---------------------------------------------------------------- measuring
# measure CASE TOOL OKMAX command...: queues the command of a case; rounds
# runs the queued commands in rounds, RUNS of them, each command once a round
# (the first of a round moving on by one each time), in the work directory,
# output to /dev/null (standard error to a log for the report). It records
# each run's wall time in round order (TIMES), the median and the minimum,
# the largest peak RSS (KB) and the worst exit code; an exit code above
# OKMAX is noted. Two commands of the same rounds ran side by side, so the
# ratio of their times within each round is paired: a slow spell of the
# shared machine falls on both.
declare -A MED MIN CPUMED RSS RC ERR IR TIMES CPUS
ROWS=()
QUEUE=()
TMPD=$(mktemp -d "${TMPDIR:-/tmp}/zarn-bench-run.XXXXXX")
BIG=
LOADERS=()
cleanup() {
    if [ ${#LOADERS[@]} -gt 0 ]; then kill "${LOADERS[@]}" 2>/dev/null; fi
    rm -rf "$TMPD"
    if [ -n "$BIG" ]; then rm -rf "$BIG"; fi
}
trap cleanup EXIT

measure() {
    local case=$1 tool=$2 okmax=$3
    shift 3
    note "   $case: $tool ($*) x $RUNS"
    QUEUE+=("$case|$tool|$okmax|$(printf '%q ' "$@")")
    # The same zarn run pinned to one core, where it starts no thread: what
    # the run costs without its work ahead.
    if [[ "$tool" == zarn* ]] && [ -n "$PIN" ]; then
        QUEUE+=("$case|$tool @1|$okmax|$(printf '%q ' @pin "$@")")
    fi
}

run_once() {   # key command...
    local key=$1 wall user sys m rc pin=()
    shift
    # "@pin" first: the command pinned to one core.
    if [ "$1" = @pin ]; then
        pin=(-p "$PIN")
        shift
    fi
    read -r wall user sys m rc < <("$RUSAGE" "${pin[@]}" "$TMPD/err" "$@")
    TIMES[$key]+="$wall "
    CPUS[$key]+="$(awk -v u="$user" -v s="$sys" 'BEGIN {printf "%.6f", u + s}') "
    [[ "$m" =~ ^[0-9]+$ ]] || m=0
    [ "$m" -gt "${RSS[$key]}" ] && RSS[$key]=$m
    if [ "$rc" -gt "${RC[$key]}" ]; then
        RC[$key]=$rc
        ERR[$key]=$(grep -v '^$' "$TMPD/err" | head -n 1 | cut -c1-100)
    fi
}

rounds() {
    local n=${#QUEUE[@]} r j q key okmax cmd
    [ "$n" -gt 0 ] || return 0
    note "   running them: $RUNS rounds of $n commands"
    for q in "${QUEUE[@]}"; do
        IFS='|' read -r c t okmax cmd <<<"$q"
        key="$c|$t"
        TIMES[$key]='' CPUS[$key]='' RSS[$key]=0 RC[$key]=0
    done
    for ((r = 0; r < RUNS; r++)); do
        for ((j = 0; j < n; j++)); do
            q=${QUEUE[(j + r) % n]}
            IFS='|' read -r c t okmax cmd <<<"$q"
            eval "cmd=($cmd)"
            run_once "$c|$t" "${cmd[@]}"
        done
    done
    for q in "${QUEUE[@]}"; do
        IFS='|' read -r c t okmax cmd <<<"$q"
        key="$c|$t"
        MED[$key]=$(tr ' ' '\n' <<<"${TIMES[$key]}" | grep . | sort -g |
            awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2];
                                   else printf "%.6f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}')
        MIN[$key]=$(tr ' ' '\n' <<<"${TIMES[$key]}" | grep . | sort -g | head -n 1)
        CPUMED[$key]=$(tr ' ' '\n' <<<"${CPUS[$key]}" | grep . | sort -g |
            awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2];
                                   else printf "%.6f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}')
        ROWS+=("$key")
        if [ "${RC[$key]}" -gt "$okmax" ]; then
            note "   $t exited with ${RC[$key]}: ${ERR[$key]:-}"
        fi
    done
    QUEUE=()
}

# count CASE args...: the instructions zarn executes in user space for one
# run, counted by callgrind (exact and repeatable, unlike the clock).
count() {
    local case=$1
    shift
    note "   $case: callgrind zarn $*"
    IR[$case]=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$ZARN" "$@" \
        2>&1 >/dev/null | awk '/Collected :/ {print $NF}')
    ICASES+=("$case|$*")
}
ICASES=()

# syscalls CASE TOOL command...: counts the system calls of a run of the
# command and of every thread and child it starts (strace -f -c), three runs,
# and keeps the run of the median total: the total in SC[CASE|TOOL], a few of
# them by name in SCBY[CASE|TOOL]. (A run whose reads would wait on the disk
# starts zarn's reader threads and makes more calls; the median leaves out
# such a run.)
declare -A SC SCBY
syscalls() {
    local key="$1|$2" i total
    shift 2
    note "   $key: strace -f -c $* x 3"
    for i in 1 2 3; do
        strace -f -c -o "$TMPD/strace.$i" "$@" >/dev/null 2>&1
        echo "$(awk '$NF == "total" {print $4}' "$TMPD/strace.$i") $i"
    done | sort -n | sed -n 2p >"$TMPD/strace.median"
    read -r total i <"$TMPD/strace.median"
    SC[$key]=$total
    SCBY[$key]=$(awk '$NF ~ /^(getdents64|openat|close|read|pread64|preadv2|newfstatat|statx|futex)$/ {
        printf "%s%s %s", sep, $NF, ($4 ~ /^[0-9]+$/ ? $4 : $5); sep = ", " }' "$TMPD/strace.$i")
}

# floors CASE A B: times each floor program on A and B.
floors() {
    local f
    for f in "${FLOOR_NAMES[@]}"; do
        measure "$1" "floor $f" 1 "${FLOOR[$f]}" "$2" "$3"
    done
}

note "== measuring, $RUNS runs each"
if [ "$LOADED" = 1 ]; then
    # One CPU-bound process per core, at the priority of the runs, for the
    # whole of the measuring: a machine busy with other work.
    note "   beside $(nproc) CPU-bound processes, one per core"
    for ((i = 0; i < $(nproc); i++)); do
        sh -c 'while :; do :; done' &
        LOADERS+=($!)
    done
fi
# Two 2-line files: what a script that compares thousands of small pairs
# pays for each.
printf 'a\nb\n' >small1.txt
printf 'a\nc\n' >small2.txt
if [ -n "$ZARN" ]; then measure small zarn 0 "$ZARN" small1.txt small2.txt; fi
measure small cmp 1 cmp small1.txt small2.txt
fresh a.txt b.txt c.txt
if [ -n "$ZARN" ]; then
    measure identical zarn 0 "$ZARN" a.txt b.txt
    measure identical "zarn /R" 0 "$ZARN" /R a.txt b.txt
fi
measure identical cmp 1 cmp a.txt b.txt
measure identical "wc -l" 0 wc -l a.txt b.txt
measure identical diff 1 diff a.txt b.txt
floors identical a.txt b.txt
if [ -n "$ZARN" ]; then measure changed zarn 0 "$ZARN" a.txt c.txt; fi
measure changed cmp 1 cmp a.txt c.txt
measure changed diff 1 diff a.txt c.txt
rounds
if [ "$LOOKAHEAD" = 1 ] && [ -n "$ZARN" ]; then
    fresh la la-other
    measure la-same "zarn $LA_OPT" 0 "$ZARN" $LA_OPT la/a.txt la/b.txt
    measure la-delete "zarn $LA_OPT" 0 "$ZARN" $LA_OPT la/a.txt la/del.txt
    measure la-move "zarn $LA_OPT" 0 "$ZARN" $LA_OPT la/a.txt la/move.txt
    measure la-other "zarn $LA_OPT" 0 "$ZARN" $LA_OPT la/a.txt la-other/a.txt
    measure la-every100 "zarn $LA_OPT" 0 "$ZARN" $LA_OPT la/a.txt la/c.txt
    rounds
fi
if [ "$TREE" = 1 ]; then
    fresh treeA treeB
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
    floors tree treeA treeB
    rounds
fi
if [ "$RELEASE" = 1 ]; then
    fresh folder
    if [ -n "$ZARN" ]; then
        measure folder "zarn /S /Q3" 0 "$ZARN" /S /Q3 folder/treeA folder/treeB
        measure folder "zarn /S" 0 "$ZARN" /S folder/treeA folder/treeB
    fi
    measure folder "diff -r -q" 1 diff -r -q folder/treeA folder/treeB
    measure folder "diff -r" 1 diff -r folder/treeA folder/treeB
    floors folder folder/treeA folder/treeB
    rounds
fi
for rc in "${REL_CASES[@]}"; do
    IFS='|' read -r c ra rb <<<"$rc"
    fresh "$ra" "$rb"
    if [ -n "$ZARN" ]; then
        measure "$c" "zarn /S /Q3" 0 "$ZARN" /S /Q3 "$ra" "$rb"
        measure "$c" "zarn /S /Q1" 0 "$ZARN" /S /Q1 "$ra" "$rb"
        measure "$c" "zarn /S" 0 "$ZARN" /S "$ra" "$rb"
    fi
    measure "$c" "diff -r -q" 1 diff -r -q "$ra" "$rb"
    measure "$c" "diff -r" 1 diff -r "$ra" "$rb"
    floors "$c" "$ra" "$rb"
    rounds
    if [ "$STRACE" = 1 ]; then
        [ -n "$ZARN" ] && syscalls "$c" "zarn /S /Q3" "$ZARN" /S /Q3 "$ra" "$rb"
        syscalls "$c" "diff -r -q" diff -r -q "$ra" "$rb"
    fi
done
if [ ${#REL_CASES[@]} -gt 0 ] && [ "$STRACE" = 0 ]; then
    note "run.sh: strace is not installed (apt-get install strace); no system call counts"
fi

if [ "$GROWTH" = 1 ] && [ -n "$ZARN" ]; then
    BIG_LINES=$(( LINES * 10 ))
    big_kb=$(( BIG_LINES * 51 * 3 * 11 / 10240 ))
    avail_kb=$(df -Pk "$WORK" | awk 'NR==2 {print $4}')
    if [ "$avail_kb" -lt "$big_kb" ]; then
        note "run.sh: $WORK has $avail_kb KB free, the growth files need about $big_kb KB; no growth case"
    else
        BIG="$WORK/big"
        note "== making the growth files in $BIG ($BIG_LINES lines; removed after the run)"
        t0=$EPOCHREALTIME
        if "$PY" "$BENCH_DIR/gen_text.py" "$BIG" --lines "$BIG_LINES" >&2; then
            note "   took $(elapsed "$t0") s"
            fresh big
            measure big-identical zarn 0 "$ZARN" big/a.txt big/b.txt
            measure big-changed zarn 0 "$ZARN" big/a.txt big/c.txt
            rounds
            BIG_BYTES=$(sed -n 's/.* bytes=\([0-9]*\).*/\1/p' "$BIG/text.stamp")
        fi
        rm -rf "$BIG"
        BIG=
    fi
fi

if [ "$CALLGRIND" = 1 ] && [ -n "$ZARN" ] && [ "$LOOKAHEAD" = 1 ]; then
    note "== counting instructions (callgrind) on the $LA_LINES-line files"
    count text-same la/a.txt la/b.txt
    count binary-same /R la/a.txt la/b.txt
    count text-every100 la/a.txt la/c.txt
    count la-same $LA_OPT la/a.txt la/b.txt
    count la-delete $LA_OPT la/a.txt la/del.txt
    count la-move $LA_OPT la/a.txt la/move.txt
    count la-other $LA_OPT la/a.txt la-other/a.txt
    count la-every100 $LA_OPT la/a.txt la/c.txt
fi

# ---------------------------------------------------------------- report
ms() { awk -v s="$1" 'BEGIN {printf "%.1f", s * 1000}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
has() { [ -n "${MED[$1]+x}" ]; }
med() { if has "$1"; then echo "${MED[$1]}"; else echo 0; fi; }
# verdict VALUE LIMIT le|ge [ZARN-KEY...]: PASS or FAIL, or n/a when a zarn
# run of one of the named cases ended with a nonzero exit code.
# case_full CASE: whether the inputs of the case have their full size, at
# which alone the targets are judged.
case_full() {
    case "$1" in
        identical|changed|big-*) [ "$FULL_TEXT" = 1 ] ;;
        la-*) [ "$FULL_LA" = 1 ] ;;
        tree|tree-d00) [ "$FULL_TREE" = 1 ] ;;
        *) true ;;
    esac
}
# verdict VALUE LIMIT le|ge [KEY...]: PASS or FAIL; "not measured at this
# size" when one of the keys' cases is smaller than full size; n/a when a
# zarn run of one of them ended with a nonzero exit code.
verdict() {
    local k
    for k in "${@:4}"; do
        if ! case_full "${k%%|*}"; then echo "not measured at this size"; return; fi
    done
    for k in "${@:4}"; do
        if [[ "$k" == *zarn* ]] && has "$k" && [ "${RC[$k]}" -ne 0 ]; then
            echo "n/a (zarn exited ${RC[$k]})"; return
        fi
    done
    awk -v v="$1" -v lim="$2" -v op="$3" 'BEGIN {
    if (v == "-") { print "n/a"; exit }
    ok = (op == "le") ? (v + 0 <= lim + 0) : (v + 0 >= lim + 0)
    print ok ? "PASS" : "FAIL" }'
}
mn() { if has "$1"; then echo "${MIN[$1]}"; else echo 0; fi; }
# line LABEL VALUE TARGET-TEXT [LIMIT le|ge ZARN-KEY...]
line() {
    if [ $# -gt 3 ]; then
        printf '%-48s %8s %8s %8s   %-8s %s\n' "$1" "$2" "" "" "$3" "$(verdict "$2" "${@:4}")"
    else
        printf '%-48s %8s %8s %8s   %s\n' "$1" "$2" "" "" "$3"
    fi
}
# paired KEY-A KEY-B: the median over the rounds of the ratio of A's time to
# B's in the same round.
paired() {
    paired_of TIMES "$1" "$2"
}
# paired_of ARRAY KEY-A KEY-B: the same, of the figures in ARRAY (TIMES or CPUS).
paired_of() {
    local -n figures=$1
    paste -d ' ' <(tr ' ' '\n' <<<"${figures[$2]:-}" | grep .) <(tr ' ' '\n' <<<"${figures[$3]:-}" | grep .) |
        awk 'NF == 2 && $2 > 0 {print $1 / $2}' | sort -g |
        awk '{v[NR] = $1} END {if (NR == 0) print "-"; else if (NR % 2) printf "%.2f\n", v[(NR + 1) / 2];
                               else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
# rline LABEL KEY-A KEY-B TARGET-TEXT [LIMIT le|ge]: the paired ratio A/B
# (the median of the ratios of the rounds), judged; beside it the ratio of
# the medians and that of the fastest runs, which shows how much a busy
# machine moved the times.
rline() {
    local label=$1 a=$2 b=$3 text=$4 v d m keys
    shift 4
    keys=("$a" "$b")
    v=$(paired "$a" "$b")
    d=$(ratio "$(med "$a")" "$(med "$b")")
    m=$(ratio "$(mn "$a")" "$(mn "$b")")
    if [ $# -gt 0 ]; then
        printf '%-48s %8s %8s %8s   %-8s %s\n' "$label" "$v" "$d" "$m" "$text" "$(verdict "$v" "$@" "${keys[@]}")"
    else
        printf '%-48s %8s %8s %8s   %s\n' "$label" "$v" "$d" "$m" "$text"
    fi
}

# cline LABEL KEY-A KEY-B TARGET-TEXT LIMIT le|ge: the paired ratio of the
# CPU times, judged, beside the ratio of their medians.
cline() {
    local label=$1 a=$2 b=$3 text=$4 v d
    shift 4
    v=$(paired_of CPUS "$a" "$b")
    d=$(ratio "${CPUMED[$a]:-0}" "${CPUMED[$b]:-0}")
    printf '%-48s %8s %8s %8s   %-8s %s\n' "$label" "$v" "$d" "" "$text" "$(verdict "$v" "$@" "$a" "$b")"
}

# flat GROW SMALL KEY...: the verdict on a peak RSS that must not grow:
# within 64 KB plus 5%, since the allocator and the page granularity add a
# little noise and growth with the input shows as far more.
flat() {
    local g=$1 s=$2
    shift 2
    verdict "$(awk -v g="$g" -v s="$s" 'BEGIN {print g - 64 - s * 0.05}')" 0 le "$@"
}

# floor_lines CASE ZARN-KEY: zarn's ratio to each floor program, and each
# floor's ratio to the reference tool REF-KEY.
floor_lines() {
    local c=$1 z=$2 ref=$3 f
    for f in "${FLOOR_NAMES[@]}"; do
        has "$c|floor $f" || continue
        rline "   $c: ${z#*|} / floor $f" "$z" "$c|floor $f" ""
    done
    for f in "${FLOOR_NAMES[@]}"; do
        has "$c|floor $f" || continue
        rline "   $c: floor $f / ${ref#*|}" "$c|floor $f" "$ref" ""
    done
}

report() {
echo
echo "zarn benchmark: $(cat "$WORK/text.stamp" 2>/dev/null)"
[ "$TREE" = 1 ] && echo "                tree: $(cat "$WORK/tree.stamp" 2>/dev/null)"
[ "$LOOKAHEAD" = 1 ] && echo "                look-ahead: $(cat "$WORK/la/edits.stamp" 2>/dev/null), at $LA_OPT"
for rc in "${REL_CASES[@]}"; do
    IFS='|' read -r c ra rb <<<"$rc"
    echo "                $c: $ra against $rb ($(cat "$(dirname "$ra")"/*.stamp 2>/dev/null))"
done
echo "work dir $WORK, $RUNS runs each, zarn ${ZARN:-(not built)}, $(nproc) cores$([ "$LOADED" = 1 ] && echo ", each run beside $(nproc) CPU-bound processes")"
echo
printf '%-12s %-17s %12s %12s %12s %13s %5s\n' case tool "median ms" "min ms" "cpu ms" "max RSS KB" exit
printf '%-12s %-17s %12s %12s %12s %13s %5s\n' ------------ ----------------- ------------ ------------ ------------ ------------- -----
for key in "${ROWS[@]}"; do
    printf '%-12s %-17s %12s %12s %12s %13s %5s\n' "${key%%|*}" "${key#*|}" \
        "$(ms "${MED[$key]}")" "$(ms "${MIN[$key]}")" "$(ms "${CPUMED[$key]:-0}")" "${RSS[$key]}" "${RC[$key]}"
done
echo "(\"@1\": the same run pinned to one core; cpu: user and system time over all threads)"
echo

if [ -z "$ZARN" ]; then
    echo "zarn was not built: no ratios."
    return 1
fi

printf '%-48s %8s %8s %8s   %s\n' "ratio" "paired" "medians" "fastest" "target"
rline "1. identical: zarn / cmp" "identical|zarn" "identical|cmp" "<= 0.50" 0.5 le
rline "1. identical: zarn / wc -l over both files" "identical|zarn" "identical|wc -l" "<= 0.90" 0.9 le
rline "1. identical: zarn / zarn /R" "identical|zarn" "identical|zarn /R" "<= 1.60" 1.6 le
rline "   identical: zarn / diff" "identical|zarn" "identical|diff" ""
rline "2. identical: zarn /R / cmp" "identical|zarn /R" "identical|cmp" "<= 0.30" 0.3 le
if has "identical|floor plain"; then
    rline "5. identical: zarn / plain read loop" "identical|zarn" "identical|floor plain" "<= 0.80" 0.8 le
    rline "5. identical: zarn /R / plain read loop" "identical|zarn /R" "identical|floor plain" "<= 0.70" 0.7 le
    floor_lines identical "identical|zarn" "identical|cmp"
fi
rline "3. changed:   diff / zarn (times faster)" "changed|diff" "changed|zarn" ">= 50" 50 ge
rline "3. changed:   zarn / zarn on the identical pair" "changed|zarn" "identical|zarn" "<= 1.10" 1.1 le
if [ "$LOOKAHEAD" = 1 ]; then
    for c in delete move other every100; do
        rline "4. $LA_OPT $c / $LA_OPT identical" "la-$c|zarn $LA_OPT" "la-same|zarn $LA_OPT" "<= 3.00" 3 le
    done
fi
if [ "$TREE" = 1 ] && has "tree|zarn /S"; then
    rline "6. tree:      zarn /S / diff -r" "tree|zarn /S" "tree|diff -r" "<= 0.35" 0.35 le
    floor_lines tree "tree|zarn /S" "tree|diff -r"
fi
for rc in "${REL_CASES[@]}"; do
    c=${rc%%|*}
    has "$c|zarn /S /Q3" || continue
    rline "9. $c: zarn /S /Q3 / diff -r -q" "$c|zarn /S /Q3" "$c|diff -r -q" "<= 1.00" 1 le
    rline "9. $c: zarn /S /Q1 / diff -r" "$c|zarn /S /Q1" "$c|diff -r" "<= 0.50" 0.5 le
    rline "9. $c: zarn /S / diff -r" "$c|zarn /S" "$c|diff -r" "<= 0.35" 0.35 le
    if [ -n "${SC[$c|zarn /S /Q3]:-}" ] && [ -n "${SC[$c|diff -r -q]:-}" ]; then
        line "9. $c: syscalls zarn /S /Q3 / diff -r -q" \
            "$(ratio "${SC[$c|zarn /S /Q3]}" "${SC[$c|diff -r -q]}")" "<= 1.20" 1.2 le "$c|zarn /S /Q3"
        echo "      (zarn /S /Q3 ${SC[$c|zarn /S /Q3]}: ${SCBY[$c|zarn /S /Q3]};"
        echo "       diff -r -q ${SC[$c|diff -r -q]}: ${SCBY[$c|diff -r -q]})"
    fi
    floor_lines "$c" "$c|zarn /S /Q3" "$c|diff -r -q"
done
if has "folder|zarn /S"; then
    rline "   folder: zarn /S /Q3 / diff -r -q" "folder|zarn /S /Q3" "folder|diff -r -q" ""
    rline "   folder: zarn /S / diff -r" "folder|zarn /S" "folder|diff -r" ""
    floor_lines folder "folder|zarn /S /Q3" "folder|diff -r -q"
fi
if has "big-identical|zarn" && [ -n "${BIG_BYTES:-}" ]; then
    small_bytes=$(sed -n 's/.* bytes=\([0-9]*\).*/\1/p' "$WORK/text.stamp")
    per_gb() { awk -v t="$1" -v b="$2" 'BEGIN {printf "%.1f", t * 1000 / (b / 1e9)}'; }
    for c in identical changed; do
        big=$(med "big-$c|zarn") small=$(med "$c|zarn")
        g=$(awk -v tb="$big" -v bb="$BIG_BYTES" -v ts="$small" -v bs="$small_bytes" \
            'BEGIN {if (ts > 0) printf "%.2f", (tb / bb) / (ts / bs); else print "-"}')
        line "7. $c: ms/GB at 10x / ms/GB" "$g" "<= 1.15" 1.15 le "big-$c|zarn" "$c|zarn"
        echo "      ($(per_gb "$big" "$BIG_BYTES") ms/GB at $BIG_BYTES bytes, $(per_gb "$small" "$small_bytes") ms/GB at $small_bytes bytes)"
        grow=$(( ${RSS[big-$c|zarn]} - ${RSS[$c|zarn]} ))
        line "7. $c: RSS at 10x - RSS (KB)" "$grow" \
            "flat     $(flat "$grow" "${RSS[$c|zarn]}" "big-$c|zarn" "$c|zarn") (${RSS[big-$c|zarn]} vs ${RSS[$c|zarn]} KB)"
    done
fi
rline "10. small: zarn / cmp on two 2-line files" "small|zarn" "small|cmp" "<= 1.00" 1 le
if [ -n "$PIN" ]; then
    echo
    echo "the same runs pinned to one core (@1), paired round by round:"
    for key in "${ROWS[@]}"; do
        [[ "${key#*|}" == zarn* ]] && [[ "$key" != *" @1" ]] && has "$key @1" || continue
        cline "11. ${key%%|*}: ${key#*|} cpu / cpu @1" "$key" "$key @1" "<= 1.30" 1.3 le
        if [ "$LOADED" = 1 ]; then
            rline "12. ${key%%|*}: ${key#*|} / @1, loaded" "$key" "$key @1" "<= 1.05" 1.05 le
        else
            rline "    ${key%%|*}: ${key#*|} / @1" "$key" "$key @1" ""
        fi
    done
fi
echo
# The peak RSS target covers the cases at full size; quietness (/Q) changes
# only what is printed.
maxrss=0 maxkey='' keys=("identical|zarn" "identical|zarn /R" "changed|zarn" "tree|zarn /S"
                       "tree-d00|zarn /S" "big-identical|zarn" "big-changed|zarn")
for rc in "${REL_CASES[@]}"; do
    keys+=("${rc%%|*}|zarn /S" "${rc%%|*}|zarn /S /Q1" "${rc%%|*}|zarn /S /Q3")
done
for key in "${keys[@]}"; do
    if has "$key" && case_full "${key%%|*}" && [ "${RSS[$key]}" -gt "$maxrss" ]; then
        maxrss=${RSS[$key]} maxkey=$key
    fi
done
if [ -n "$maxkey" ]; then
    line "8. zarn peak RSS at default options (KB)" "$maxrss" "<= 16384" 16384 le "$maxkey"
    echo "      (the largest, in case ${maxkey%%|*}, ${maxkey#*|})"
else
    line "8. zarn peak RSS at default options (KB)" "-" "<= 16384" 16384 le "identical|zarn"
fi
if [ "$LOOKAHEAD" = 1 ]; then
    # What the line store of the look-ahead needs, by zarn's own estimate.
    est=$("$ZARN" /D- $LA_OPT la/a.txt la/a.txt 2>/dev/null |
          sed -n 's/.*approximate memory needed for look-ahead: \([0-9]*\) KB.*/\1/p')
    lmax=0
    for c in same delete move other every100; do
        k="la-$c|zarn $LA_OPT"
        if has "$k" && [ "${RSS[$k]}" -gt "$lmax" ]; then lmax=${RSS[$k]}; fi
    done
    line "8. zarn peak RSS at $LA_OPT (KB)" "$lmax" "block store ${est:-?} KB + index + RSS at default options"
fi
if [ "$TREE" = 1 ] && has "tree|zarn /S" && has "tree-d00|zarn /S"; then
    big=${RSS[tree|zarn /S]} small=${RSS[tree-d00|zarn /S]}
    grow=$(( big - small ))
    line "   zarn /S RSS: whole tree - treeA/d00 only (KB)" "$grow" \
        "flat     $(flat "$grow" "$small" "tree|zarn /S" "tree-d00|zarn /S") (${big} vs ${small} KB; d00: ${ZARN_TREE_ARGS_D00})"
fi
if [ ${#ICASES[@]} -gt 0 ]; then
    echo
    echo "instructions executed by zarn in user space (callgrind, $LA_LINES-line files):"
    for ic in "${ICASES[@]}"; do
        printf '   %-14s %16s   zarn %s\n' "${ic%%|*}" "${IR[${ic%%|*}]:-?}" "${ic#*|}"
    done
fi
for key in "${ROWS[@]}"; do
    if [[ "$key" == *zarn* ]] && [ "${RC[$key]}" -ne 0 ]; then
        echo
        echo "note: zarn exited with ${RC[$key]} in case ${key%%|*}: ${ERR[$key]:-}"
    fi
done
}

report | tee "$TMPD/report"
status=$?
# A target that failed, or that could not be judged because zarn failed,
# fails the run; "not measured at this size" does not. With --quick, which
# checks that the benchmark works, only a case that did not run does.
if [ "$QUICK" = 1 ]; then
    if grep -qE '(n/a \(zarn exited|^note: zarn exited)' "$TMPD/report"; then status=1; fi
    [ "$status" = 0 ] && echo "(--quick: every case ran; the verdicts above do not set the exit status)"
    exit "$status"
fi
if grep -qE '(FAIL|n/a)' "$TMPD/report"; then status=1; fi
if [ "$REPORT_ONLY" = 1 ]; then
    [ "$status" = 0 ] || echo "(targets not met; exit 0 with --report-only)"
    exit 0
fi
[ "$status" = 0 ] || echo "(targets not met: exit $status)"
exit "$status"
