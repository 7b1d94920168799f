// The whole program in-process: the value of QEL_ZARN, the command line and two
// files come from the fuzzer, and the run goes through the same sequence as
// main() over an in-memory tree. The input:
//   line 1     the value of QEL_ZARN
//   line 2     the arguments, separated by single blanks
//   the rest   file 1, a byte 0x1C, file 2 (without the 0x1C, file 2 is file 1)
// The files stand in the tree in several places, so that the arguments can
// name a single pair ("a b"), a group ("one two", "one\*.* two /S") or files
// that are missing, hidden, reached by a link or not regular, a file that
// cannot be read to its end ("e"), and directories that cannot be listed
// ("one\shut"; "three\gone" for lack of memory).
//
// Beside the sanitizers, three promises are checked: every file the run opened
// is closed at its end, however it ended; when both files are the same, no
// pair is different, whatever the options; and a compare of "a" and "b" alone
// finds them different exactly when they differ as the comparison reads them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dos/host_fake.h"
#include "fuzz_run.h"
#include "file_specs.h"
#include "option_settings.h"
#include "reference_reader.h"
#include "run_sequence.h"

namespace {

const BuildIdentity identity{"1.00", "Copyright (c) 2026 The zarn authors", "Jan  1 2026",
                             "00:00:00", "clang 14.0.6"};

struct Input {
  std::string env;
  std::vector<std::string> args;
  std::string file1, file2;
};

// The text up to the first `stop` (all of it when there is none); `rest` goes
// on after it.
std::string_view cut(std::string_view& rest, char stop) {
  const std::size_t at = rest.find(stop);
  const std::string_view head = rest.substr(0, at);
  rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
  return head;
}

Input parse(std::string_view data) {
  Input in;
  in.env = std::string(cut(data, '\n'));
  std::string_view line = cut(data, '\n');
  while (!line.empty()) in.args.emplace_back(cut(line, ' '));
  const bool two = data.find('\x1c') != std::string_view::npos;
  in.file1 = std::string(cut(data, '\x1c'));
  in.file2 = two ? std::string(data) : in.file1;
  return in;
}

// The scratch tree, with /w as the current directory. File 1 is the older
// file of each pair, so that /2 exchanges the names of some pairs.
void buildTree(dos::FakeHost& host, const Input& in) {
  host.dir("/w");
  host.chdir("/w");
  host.file("a", in.file1, 2000);
  host.file("b", in.file2, 1000);
  host.file(".h", in.file2, 3000);
  host.link("a", "l");
  host.file("e", in.file1, 2000);
  host.readError("e", in.file1.size() / 2);
  // A pipe reads as an empty file, the one file whose text may differ from
  // both when they are the same.
  if (in.file1 != in.file2) host.special("p");
  host.dir("one");
  host.file("one/a", in.file1, 1000);
  host.file("one/b", in.file2, 1000);
  host.file("one/c", in.file1, 1000);  // no counterpart in two
  host.file("one/.h", in.file1, 1000);
  host.dir("one/sub");
  host.file("one/sub/a", in.file2, 1000);
  host.link("..", "one/sub/up");  // a loop back to one
  host.dir("one/shut");
  host.unlistable("one/shut");
  host.dir("two");
  host.file("two/a", in.file2, 2000);
  host.file("two/b", in.file2, 2000);
  host.file("two/d", in.file1, 2000);
  host.file("two/.h", in.file2, 2000);
  host.dir("two/sub");
  host.file("two/sub/a", in.file1, 2000);
  host.dir("three");
  host.file("three/a", in.file1, 1000);
  host.dir("three/gone");
  host.unlistable("three/gone", dos::Outcome::noMemory);
}

// The run opened "a" and "b" and nothing else, in either order.
bool comparedAB(const dos::FakeHost& host) {
  const std::vector<std::string>& o = host.opened;
  return o.size() == 2 && ((o[0] == "a" && o[1] == "b") || (o[0] == "b" && o[1] == "a"));
}

// The checks on a run that ended normally. With /0 or /1 the exit code tells
// whether any pair was different.
void checkVerdict(const dos::FakeHost& host, const Input& in, int exitCode) {
  if (op.exitOnDiff == op.exitOnSame) return;
  const bool different = exitCode == op.exitOnDiff;
  if (in.file1 == in.file2 && different) fuzzFailure("a pair of the same files is different");
  if (isSingleCompare() && comparedAB(host) &&
      different != (linesAsCompared(in.file1) != linesAsCompared(in.file2)))
    fuzzFailure("%s", different ? "files that read the same are different"
                                : "different files are identical");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in = parse(std::string_view(reinterpret_cast<const char*>(data), size));
  dos::FakeHost host;
  buildTree(host, in);
  dos::setHost(&host);
  setEnvOptions(in.env);
  std::vector<char*> argv;
  static char progName[] = "zarn";
  argv.push_back(progName);
  for (std::string& a : in.args) argv.push_back(a.data());
  argv.push_back(nullptr);
  bool completed = false;
  const int exitCode = runFromStart([&] {
    const int code = runZarn(static_cast<int>(argv.size() - 1), argv.data(), identity);
    completed = true;
    return code;
  });
  if (host.openHandles() != 0) fuzzFailure("%zu files left open", host.openHandles());
  if (completed) checkVerdict(host, in, exitCode);
  dos::setHost(nullptr);
  return 0;
}
