#!/usr/bin/env python3
"""Runs zarn out of memory at every allocation of a set of whole runs.

For each run of the table below, a first run under the allocation-failure shim
(fail_alloc.c) counts the allocations it makes; then the run is repeated with
the N-th allocation and every one after it failing, for every N from 1 to that
count and one past it (past some hundreds: a fixed sample of the rest). Each
repetition must either
  - succeed as if nothing had happened: the same exit code, standard output and
    standard error as the run without failures (the timing figures aside), or
  - end as insufficient memory: exit code 253, "zarn: insufficient memory in
    <module> at line <n>" and one message line at the end of standard error,
    after the walk's "out of memory in sweeper()" lines if the walk ran out, or
  - end in a path routine: exit code 3, "qel_filedir: can't allocate ..." or
    "qel_filefullname: can't allocate ..." and "abnormal program termination",
and before such an end it must have said nothing that the run without
failures does not say at that point: its standard output is a beginning of the
full report, its standard error (the banner aside) a beginning of the full
run's, except that after each "out of memory in sweeper()" the walk goes on
with the next directory, and what it says there is said later in the full run.
So no run aborts, none ends with a code that reads as a result after leaving a
pair out, and none reports a pair wrongly before it gives up.

The read-ahead's reader threads allocate beside the comparing thread, so the
count of a run varies a little from one run to the next, and the run past the
last allocation is given room to spare. The group compares run once more with
only the readers refused memory, from their N-th allocation on, for every N up
to their count: a reader out of memory leaves its file to the comparison, so
each of those runs must give the full run's report, byte for byte.

Exit code 0 when every repetition holds, 1 otherwise (each failing N is listed
with what happened and the function that asked for the refused memory), 77
when the binary carries a sanitizer's allocator, which a preloaded one cannot
replace.

    run_alloc_failures.py --zarn build/zarn --shim build/tests/alloc/libfailalloc.so
        [--case SUBSTRING] [--limit RUNS] [--jobs J] [--gdb]

--gdb adds, for every failing N, the program's frames at the refused
allocation and how the run ended under gdb (a build with debug information
names the source lines).
"""
import argparse
import bisect
import collections
import concurrent.futures
import os
import queue
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

# Two text files that differ, and two trees: d1 has a file and a directory
# with no counterpart in d2, a pair that differs two levels down, and a
# sibling subtree after it, so that a walk that loses part of the tree leaves
# out pairs that the full run reports; and two directories with long names.
FIXTURE = {
    "one": "a\nb\nc\nd\n",
    "two": "a\nB\nc\nd\ne\n",
    "d1/f.txt": "x\n",
    "d2/f.txt": "x\n",
    "d1/lonely.txt": "only in d1\n",
    "d1/n.md": "notes\n",
    "d2/n.md": "notes\n",
    "d1/sub/g.txt": "y\n",
    "d2/sub/g.txt": "y\n",
    "d1/sub/deep/h.txt": "no counterpart\n",
    "d1/sub/low/k.txt": "one\ntwo\n",
    "d2/sub/low/k.txt": "one\n2\n",
    "d1/zed/m.txt": "last\n",
    "d2/zed/m.txt": "last\n",
    "left_directory_tree/a.txt": "left\n",
    "left_directory_tree/b.md": "same\n",
    "right_directory_tree/a.txt": "right\n",
    "right_directory_tree/b.md": "same\n",
}
# Two files longer than both wide read areas of a long file (1 MiB each), so
# that they are read a block ahead, with one line changed past the first block.
LONG_LINES = ["line %07d\n" % k for k in range(200000)]
FIXTURE["long1"] = "".join(LONG_LINES)
FIXTURE["long2"] = "".join(LONG_LINES[:100000] + ["changed\n"] + LONG_LINES[100001:])


@dataclass
class Case:
    name: str
    args: list
    env: dict = field(default_factory=dict)
    no_pool: bool = False  # the C++ run-time starts without its emergency pool


CASES = [
    Case("text pair", ["one", "two"]),
    Case("/R pair", ["/R", "one", "two"]),
    # The wide areas and the stream reader's thread are had at the first long file.
    Case("long text pair, read a block ahead", ["long1", "long2"]),
    Case("/S group with missing counterparts", ["/S", "/1", "/C3", "d1/*.txt", "*.md", "d2"]),
    Case("/D log to a file", ["/Dlog", "one", "two"]),
    Case("QEL_ZARN options", ["one", "two"], env={"QEL_ZARN": "/L5 /W80 /1 /N: /B"}),
    Case("file spec that matches nothing", ["/C3", "d1/*.zz", "d2"]),
    Case("single compare of a missing file", ["one", "missing"]),
    Case("/S group with its debug log in a file", ["/S", "/1", "/Dlog", "d1/*.txt", "d2"]),
    Case("/S group with debug lines on standard error", ["/S", "/D", "/Q1", "d1/*", "d2"]),
    # Paths too long to be kept inside a string object: the path routines allocate.
    Case("group by long directory names", ["/1", "left_directory_tree/*.txt", "*.md",
                                           "right_directory_tree"]),
    # Memory so short at start-up that the run-time could not set aside its pool
    # for exceptions: no std::bad_alloc can be thrown, and a refusal must still
    # end as insufficient memory, never abort.
    Case("text pair without the exception pool", ["one", "two"], no_pool=True),
    Case("/S group without the exception pool", ["/S", "/1", "/C3", "d1/*.txt", "*.md", "d2"],
         no_pool=True),
    Case("long directory names without the exception pool",
         ["/1", "left_directory_tree/*.txt", "*.md", "right_directory_tree"], no_pool=True),
]

TIMEOUT = 30
MODULES = "zarn|zarn_line|zarn_file|swenvs"
SWEEPER_LOST = "out of memory in sweeper()\n"
NOMEMORY_END = re.compile(
    r"(?:out of memory in sweeper\(\)\n)*"
    rf"zarn: insufficient memory in (?:{MODULES}) at line \d+\n[^\n]+\n\Z")
PATH_ROUTINE_END = re.compile(
    r"qel_(?:filedir: can't allocate \d+ bytes for directory of |"
    r"filefullname: can't allocate \d+ bytes for )[^\n]*\n"
    r"\r\nabnormal program termination\r\n\Z")
BANNER = re.compile(r"^zarn16 .*Copyright.*\n", re.M)
TIMINGS = [(re.compile(r"\*\* Time: \d+\.\d s"), "** Time: x.x s"),
           (re.compile(r"end compare in \d+ clocks, \d+\.\d s elapsed"),
            "end compare in x clocks, x.x s elapsed")]


@dataclass
class Outcome:
    code: int  # None: it did not end in time
    stdout: str
    stderr: str
    report: str  # what the shim wrote

    def first_failure(self):
        for line in self.report.splitlines():
            if line.startswith("first-failure "):
                return line.split(" ", 2)[2]
        return None

    def allocations(self):
        m = re.search(r"^allocations (\d+) failed (\d+)$", self.report, re.M)
        return (int(m.group(1)), int(m.group(2))) if m else None


def normalized(text, workdir):
    """The timing figures fixed, and the work directory named alike in every copy."""
    for pattern, fixed in TIMINGS:
        text = pattern.sub(fixed, text)
    return text.replace(workdir, "<dir>").replace("C:" + workdir.replace("/", "\\"), "<dir>")


class Workdirs:
    """A copy of the fixture for each run at a time, as it was before any run:
    what a run makes there (a debug log) would change the listings of the next.
    The shim's files lie beside the copy, outside every listing."""

    def __init__(self, root, count):
        self.free = queue.Queue()
        for i in range(count):
            d = os.path.join(root, f"w{i:02d}", "tree")
            for rel, text in FIXTURE.items():
                path = os.path.join(d, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", newline="") as f:
                    f.write(text)
            self.free.put(d)

    def take(self):
        d = self.free.get()
        for top, _, files in os.walk(d):
            for name in files:
                path = os.path.join(top, name)
                if os.path.relpath(path, d) not in FIXTURE:
                    os.remove(path)
        for name in ("alloc.report", "alloc.trace"):
            if os.path.exists(os.path.join(d, "..", name)):
                os.remove(os.path.join(d, "..", name))
        return d

    def give(self, d):
        self.free.put(d)


def run_env(case, extra):
    env = {k: v for k, v in os.environ.items()
           if k != "QEL_ZARN" and not k.startswith("ZARN_") and k != "LD_PRELOAD"}
    env["LC_ALL"] = "C"
    env.update(case.env)
    env.update(extra)
    return env


def run(args, case, workdirs, fail_at=None, preload=True, readers=False):
    d = workdirs.take()
    try:
        report = os.path.join(d, "..", "alloc.report")
        extra = {}
        if preload:
            extra = {"LD_PRELOAD": args.shim, "ZARN_ALLOC_REPORT": report}
            if case.no_pool:
                extra["ZARN_FAIL_EARLY"] = "1"
            if fail_at is not None:
                extra["ZARN_FAIL_ALLOC"] = str(fail_at)
            if readers:
                extra["ZARN_FAIL_READERS"] = "1"
        try:
            p = subprocess.run([args.zarn] + case.args, cwd=d, env=run_env(case, extra),
                               stdin=subprocess.DEVNULL, capture_output=True, timeout=TIMEOUT)
            code, out, err = p.returncode, p.stdout, p.stderr
        except subprocess.TimeoutExpired as e:
            code, out, err = None, e.stdout or b"", e.stderr or b""
        text = ""
        if os.path.exists(report):
            with open(report) as f:
                text = f.read()
        return Outcome(code, normalized(out.decode("latin-1"), d),
                       normalized(err.decode("latin-1"), d), text)
    finally:
        workdirs.give(d)


def verdict(outcome, full):
    """None when the run ended as it may; else what went wrong."""
    code, out, err = outcome.code, outcome.stdout, outcome.stderr
    if code is None:
        return f"did not end within {TIMEOUT} s"
    if code < 0:
        return f"killed by signal {-code}"
    if "terminate called" in err:
        return "aborted: " + err[err.index("terminate called"):].splitlines()[0]
    if (code, out, err) == (full.code, full.stdout, full.stderr):
        return None
    if code in (0, 1) or code == full.code:
        return f"exit {code} (full run: {full.code}) with another report than the full run's"
    end = NOMEMORY_END.search(err) if code == 253 else \
        PATH_ROUTINE_END.search(err) if code == 3 else None
    if end is None:
        return f"exit {code} without the failure lines that go with it"
    if not full.stdout.startswith(out):
        return f"exit {code}, but standard output is not a beginning of the full report"
    if not told_in_order(BANNER.sub("", err[:end.start()]), BANNER.sub("", full.stderr)):
        return f"exit {code}, but standard error says what the full run does not"
    return None


def told_in_order(said, full):
    """Whether `said` begins `full`, but for the subtrees that the walk lost:
    after each "out of memory in sweeper()" the walk goes on with the next
    directory, so what follows is a later run of whole lines of `full`."""
    pieces = said.split(SWEEPER_LOST)
    if not full.startswith(pieces[0]):
        return False
    pos = len(pieces[0])
    for piece in pieces[1:]:
        at = full.find(piece, pos)
        while at > 0 and full[at - 1] != "\n":
            at = full.find(piece, at + 1)
        if at < 0:
            return False
        pos = at + len(piece)
    return True


class Symbols:
    """Names the function at an offset of the binary, from its symbol table."""

    def __init__(self, binary):
        self.binary = os.path.realpath(binary)
        self.addrs, self.names, self.plain = [], [], {}
        try:
            text = subprocess.run(["nm", "-C", "--defined-only", binary], capture_output=True,
                                  text=True, check=True).stdout
        except (OSError, subprocess.CalledProcessError):
            return
        entries = []
        for line in text.splitlines():
            parts = line.split(" ", 2)
            if len(parts) == 3 and parts[1] in "tTwW":
                entries.append((int(parts[0], 16), parts[2]))
        entries.sort()
        self.addrs = [a for a, _ in entries]
        self.names = [n for _, n in entries]

    def demangled(self, sym):
        """A dynamic symbol's name as the source spells it (operator new of a shared libstdc++)."""
        if sym not in self.plain:
            try:
                self.plain[sym] = subprocess.run(["c++filt", sym], capture_output=True, text=True,
                                                 check=True).stdout.strip()
            except (OSError, subprocess.CalledProcessError):
                self.plain[sym] = sym
        return self.plain[sym]

    def caller(self, call):
        """'malloc 22 /path/zarn 0x156cc -' as 'malloc(22) from operator new(unsigned long)'."""
        entry, size, obj, offset, sym = call.split(" ", 4)
        where = self.demangled(sym) if sym != "-" else f"{os.path.basename(obj)}+{offset}"
        if os.path.realpath(obj) == self.binary and self.addrs:
            i = bisect.bisect_right(self.addrs, int(offset, 16)) - 1
            if i >= 0:
                where = self.names[i]
        return f"{entry}({size}) from {where}"


def operator_new_seen(args, case, workdirs, symbols):
    """The shim must see the allocations of operator new, or no std::bad_alloc is ever tested."""
    d = workdirs.take()
    try:
        trace = os.path.join(d, "..", "alloc.trace")
        env = run_env(case, {"LD_PRELOAD": args.shim, "ZARN_ALLOC_TRACE": trace})
        subprocess.run([args.zarn] + case.args, cwd=d, env=env, stdin=subprocess.DEVNULL,
                       capture_output=True, timeout=TIMEOUT)
        with open(trace) as f:
            calls = [symbols.caller(line.split(" ", 1)[1].rstrip("\n")) for line in f]
    finally:
        workdirs.give(d)
    return sum(1 for c in calls if "operator new" in c), len(calls)


def sample(count, limit):
    """Every N up to the limit; past it a fixed spread of the rest, the last included."""
    if count <= limit:
        return list(range(1, count + 1))
    head = limit * 3 // 4
    rest = limit - head
    step = (count - head) / rest
    return list(range(1, head + 1)) + sorted({head + round((i + 1) * step) for i in range(rest)})


def backtrace(args, case, workdirs, n):
    """The program's own frames at the refused allocation, and how the run ended, from gdb."""
    d = workdirs.take()
    try:
        # The shell that starts the program hands it the arguments as they are;
        # the wrapper after it gives the allocator to the program alone.
        env = {"LD_PRELOAD": args.shim, "ZARN_FAIL_ALLOC": n, "LC_ALL": "C", **case.env}
        wrapper = "env " + " ".join(shlex.quote(f"{k}={v}") for k, v in env.items())
        cmd = ["gdb", "-batch", "-nx", "-ex", "set breakpoint pending on",
               "-ex", "unset environment QEL_ZARN", "-ex", f"set exec-wrapper {wrapper}",
               "-ex", "break failalloc_first_refusal", "-ex", "run", "-ex", "bt",
               "-ex", "continue", "--args", args.zarn] + case.args
        p = subprocess.run(cmd, cwd=d, stdin=subprocess.DEVNULL, capture_output=True, text=True,
                           errors="replace", timeout=120)
    finally:
        workdirs.give(d)
    # The frames from the program's sources (a build with debug information),
    # else the functions that called the allocator, by name.
    frames, callers = [], []
    for line in p.stdout.split("Continuing.")[0].splitlines():
        m = re.match(r"#\d+ +(?:0x[0-9a-f]+ in )?(.+?) \(.*\) at (\S+/(?:src|lib)/\S+)$", line)
        if m:
            name = m.group(1).replace("(anonymous namespace)::", "")
            frames.append(f"{name} {m.group(2).split('/')[-2]}/{os.path.basename(m.group(2))}")
        m = re.match(r"#\d+ +0x[0-9a-f]+ in (.+?) \(\)$", line)
        if m and not re.match(r"std::|operator new|__", m.group(1)):
            callers.append(m.group(1))
    frames = frames or callers[:6]
    end = re.findall(r"Program received signal (\w+)|\[Inferior 1 \(process \d+\) (exited[^\]]*)\]",
                     p.stdout)
    ending = next((a or b for a, b in end), "?")
    return " < ".join(frames) or "no frame of the program", ending


def check_case(args, case, workdirs, symbols, pool):
    full = run(args, case, workdirs, preload=False)
    counted = run(args, case, workdirs)
    problems = []
    if (counted.code, counted.stdout, counted.stderr) != (full.code, full.stdout, full.stderr):
        problems.append("the shim alone changes the run")
    allocations = counted.allocations()
    if allocations is None or allocations[0] == 0:
        problems.append("the shim counted no allocation")
        return problems, []
    count = allocations[0]
    ns = sample(count, args.limit) + [2 * count + 100]
    outcomes = list(pool.map(lambda n: (n, run(args, case, workdirs, fail_at=n)), ns))
    failures = []
    for n, outcome in outcomes:
        why = verdict(outcome, full)
        if why is not None:
            failures.append((n, why, outcome))
    print(f"{case.name}: zarn {' '.join(case.args)}"
          + "".join(f"  [{k}={v}]" for k, v in case.env.items()))
    ends = collections.Counter(o.code for _, o in outcomes)
    print(f"  {count} allocations, {len(ns)} runs, exit {full.code} without failures, "
          f"{len(failures)} failing; exit codes: "
          + ", ".join(f"{c} x{k}" for c, k in sorted(ends.items(), key=lambda e: str(e[0]))))
    past = outcomes[-1][1].allocations()
    if past is not None and past[1] != 0:
        problems.append(f"the run past the last allocation was refused memory: "
                        f"{outcomes[-1][1].report.strip()}")
    for n, why, outcome in failures:
        call = outcome.first_failure()
        asked = symbols.caller(call) if call else "no allocation refused"
        print(f"  N={n}: {why}; refused {asked}")
        if args.gdb:
            frames, ending = backtrace(args, case, workdirs, n)
            print(f"      at {frames}; then {ending}")
    failures += check_readers(args, case, workdirs, pool, full)
    shown = set()
    for n, why, outcome in failures:
        kind = why.split(":")[0].split(",")[0]
        if kind in shown:
            continue
        shown.add(kind)
        tail = outcome.stderr.splitlines()[-4:]
        print(f"  -- N={n}, standard error ends:")
        for line in tail:
            print("     | " + line)
    return problems, failures


def check_readers(args, case, workdirs, pool, full):
    """Runs `case` with only the readers refused memory; each run must be the full one."""
    counted = run(args, case, workdirs, readers=True)
    allocations = counted.allocations()
    count = allocations[0] if allocations else 0
    if count == 0:
        return []
    ns = list(range(1, min(count, args.limit) + 2))
    outcomes = list(pool.map(lambda n: (n, run(args, case, workdirs, fail_at=n, readers=True)), ns))
    failures = []
    for n, outcome in outcomes:
        if (outcome.code, outcome.stdout, outcome.stderr) != (full.code, full.stdout, full.stderr):
            why = verdict(outcome, full) or f"exit {outcome.code}, not the full run's report"
            failures.append((f"reader {n}", "readers out of memory: " + why, outcome))
    print(f"  readers: {count} allocations, {len(ns)} runs with the readers refused memory, "
          f"{len(failures)} not as the full run")
    return failures


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--zarn", required=True)
    ap.add_argument("--shim", required=True)
    ap.add_argument("--case", default="", help="only the runs whose name holds this text")
    ap.add_argument("--limit", type=int, default=400, help="most failure points per run")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 4)
    ap.add_argument("--gdb", action="store_true", help="backtraces of every failing N")
    args = ap.parse_args()
    args.zarn = os.path.abspath(args.zarn)
    args.shim = os.path.abspath(args.shim)

    libs = subprocess.run(["ldd", args.zarn], capture_output=True, text=True).stdout
    if re.search(r"lib[at]san|libubsan", libs):
        print("zarn carries a sanitizer's allocator: allocation failures cannot be injected")
        return 77

    cases = [c for c in CASES if args.case in c.name]
    if not cases:
        print(f"no run is named with '{args.case}'")
        return 1
    symbols = Symbols(args.zarn)
    if not symbols.addrs:
        print("nm (binutils) cannot read the symbols of zarn: the callers of the refused "
              "allocations would have no names")
        return 1
    root = tempfile.mkdtemp(prefix="zarn-alloc-")
    try:
        workdirs = Workdirs(root, args.jobs)
        new_calls, calls = operator_new_seen(args, CASES[0], workdirs, symbols)
        print(f"operator new: {new_calls} of the {calls} allocations of '{CASES[0].name}'")
        bad = [] if new_calls > 0 else ["the shim sees no allocation made by operator new"]
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            for case in cases:
                problems, failures = check_case(args, case, workdirs, symbols, pool)
                bad += [f"{case.name}: {p}" for p in problems]
                bad += [f"{case.name}: N={n}: {why}" for n, why, _ in failures]
    finally:
        shutil.rmtree(root, ignore_errors=True)
    for p in bad:
        if "N=" not in p:
            print("FAILED: " + p)
    print(f"{len(bad)} problems" if bad else "every allocation failure ended as it may")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
