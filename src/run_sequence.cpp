// The run of zarn: identity, options, file specs, the line store, every
// comparison, and the exit code.
#include "run_sequence.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

#include "dos/dos.h"
#include "dos/dos_streams.h"
#include "file_pass.h"
#include "file_specs.h"
#include "line_reader.h"
#include "line_store.h"
#include "option_help.h"
#include "option_parser.h"
#include "option_reconcile.h"
#include "option_settings.h"
#include "qel.h"
#include "qel_options.h"
#include "tool_queries.h"
#include "window_store.h"

namespace {

// The run-time's own end, for a std::terminate that is no want of memory.
std::terminate_handler runtimeTerminate = nullptr;

// When memory is so short at start-up that the run-time could not set aside its
// pool for exceptions, an exception being thrown cannot be allocated, and the
// run-time ends the process here, with no exception active. If a block of more
// than the size of such an exception cannot be had either, memory has run out,
// and the run ends as every allocation failure does; anything else is a fault
// of the program, left to the run-time.
[[noreturn]] void onTerminate() {
  if (!std::current_exception()) {
    void* probe = std::malloc(256);
    if (probe == nullptr) qel_nomemory("zarn", __LINE__, "can't allocate memory");
    std::free(probe);
  }
  if (runtimeTerminate != nullptr) runtimeTerminate();
  std::abort();
}

void warnTruncation() {
  const qel_count chopped = longestChop();
  if (chopped == 0) return;
  if (op.quiet <= 2) qel_fputs("\n", stderr);
  const qel_count needed = chopped + static_cast<qel_count>(op.width);
  // Advice the option would refuse is no advice: past the widest width it names
  // that one, and says what becomes of the longer lines.
  if (needed <= static_cast<qel_count>(maxWidth))
    qel_warn(2, "lines were truncated -- use /W%" PRIu64 " for complete comparison\n", needed);
  else
    qel_warn(2,
             "lines were truncated -- use /W%d for the most complete comparison; longer lines "
             "are compared in their first %d characters\n",
             maxWidth, maxWidth);
}

// "--" alone ends the options: every later argument is a file spec, the one
// way to name a path that begins with "/" on a POSIX host.
bool endsOptions(const char* arg) { return std::strcmp(arg, "--") == 0; }

// On a POSIX host an absolute path begins with "/" as an option does, and is
// read as options: where one names a file or directory that exists, the user
// most likely meant it as a file spec, and is told how to give one, right
// after the banner, also when the options then fail. Level 3, so that every
// quietness level shows it: the options read may be none that the user
// wanted. A token of separators alone ("/", "//") holds no option and changes
// nothing, so it is no path read as options.
void warnPathOptions(int argc, char** argv) {
  for (int i = 1; i < argc && !endsOptions(argv[i]); ++i) {
    const char* arg = argv[i];
    if (arg[0] != '/' || std::strspn(arg, "-/") == std::strlen(arg)) continue;
    const int type = dos::optionpathtype(arg);
    if (type == 0) continue;
    const std::string text = std::string(arg) + " was read as options, but names an existing " +
                             (type < 0 ? "directory" : "file") +
                             ": file specs that begin with \"/\" go after --";
    qel_warnafterbanner(3, text.c_str());
  }
}

int run(int argc, char** argv, const BuildIdentity& identity) {
  qel_setidentity("zarn", identity.version, "QEL_ZARN", identity.copyright);
  // Answered before QEL_ZARN is read: what a packaging tool asks must not
  // depend on the options of the user who runs it.
  if (isToolQuery(argc, argv)) return answerToolQuery(argv[1], identity);
  warnPathOptions(argc, argv);
  setDefaultOptions();
  qel_envoptions(parseOption);
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    if (!optionsEnded && endsOptions(argv[i]))
      optionsEnded = true;
    else if (optionsEnded || parseOption(argv[i], 0) == 0)
      addFilespec(argv[i]);
  }
  qel_debugheader("CC", identity.date, identity.time, identity.compiler, argc, argv);
  reconcileOptions();
  analyzeFilespecs(op.subdirs);
  qel_banner(nullptr);
  if (op.debug) {
    reportOptions();
    logFilespecs();
  }
  makeTempLine();
  allocateWindows();
  const int exitCode = compareFiles() ? op.exitOnDiff : op.exitOnSame;
  warnTruncation();
  releaseRun();
  qel_flushoutput();
  return exitCode;
}

}  // namespace

int runZarn(int argc, char** argv, const BuildIdentity& identity) {
  if (runtimeTerminate == nullptr) runtimeTerminate = std::set_terminate(onTerminate);
  // Memory that runs out where no message of its own was given (the standard
  // library's allocations) ends the run as every allocation failure does.
  try {
    return run(argc, argv, identity);
  } catch (const std::bad_alloc&) {
    qel_nomemory("zarn", __LINE__, "can't allocate memory");
  }
}

void releaseRun() {
  releaseWindows();
  releaseLineStore();
  freeFilespecs();
  qel_debugclose();
  dos::endrun();
}
