// The identity, failures, warnings, the banner, and the one writer for text
// that may go to standard error.
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "dos/dos.h"
#include "dos/dos_streams.h"
#include "qel.h"

namespace {

const char* progName = "";
const char* progVersion = "";
const char* envVarName = "";
const char* copyrightLine = "";
int quietLevel = 0;
bool bannerShown = false;
bool reportLost = false;  // the write error is being reported
// A failure is being reported: a write error found meanwhile must not replace
// it, since the failure is what the user has to learn.
bool failing = false;
void (*exitHandler)(int) = nullptr;
// Warnings held for the banner's attempt on standard error, with their levels.
std::vector<std::pair<int, std::string>> afterBanner;

// Before anything goes to standard error, what standard output holds goes out,
// so that lines of both streams keep the order in which they were written. Only
// then: a group compare at /Q3 writes its verdicts to standard output alone, and
// flushing them pair by pair would cost a write for every pair.
FILE* inOrder(FILE* out) {
  if (out == stderr) {
    std::fflush(stdout);
    qel_checkoutput();
  }
  return out;
}

[[noreturn]] void endRun(int exitCode) {
  if (exitHandler != nullptr) exitHandler(exitCode);
  // No thread of the run's work ahead outlives it: they are joined before
  // the process exits and its static objects go.
  dos::endrun();
  std::exit(exitCode);
}

// A line written to standard error goes out when it ends, so that it keeps its
// place among the report's lines (a run-time may buffer standard error where
// it is no terminal). A reader of standard error that has gone ends the run as
// one of the report does, at once and quietly; any other failure to write
// there is ignored.
void wroteTo(FILE* out, bool lineEnds) {
  if (out != stderr) return;
  if (lineEnds) std::fflush(stderr);
  if (!std::ferror(stderr)) return;
  std::clearerr(stderr);
  if (!dos::readergone(2)) return;
  qel_debugclose();
  endRun(QEL_EXIT_READERGONE);
}

// A warning line goes to standard error in one write: a run that chops many
// lines makes one system call for each warning, not three, and a reader of the
// stream never gets a warning in pieces. The line is formatted on the stack;
// only one too long for that room takes memory.
QEL_PRINTF(1, 0) void writeWarning(const char* fmt, va_list ap) {
  char room[1024];
  // The program's name is a few characters: the head always fits the room.
  const auto head =
      static_cast<std::size_t>(std::snprintf(room, sizeof room, "%s warning: ", progName));
  va_list again;
  va_copy(again, ap);
  const int body = std::vsnprintf(room + head, sizeof room - head, fmt, ap);
  if (body < 0) {
    va_end(again);
    return;
  }
  const std::size_t length = head + static_cast<std::size_t>(body);
  char* line = room;
  std::string longer;
  if (length >= sizeof room) {
    longer.assign(room, head);
    longer.resize(length + 1);
    std::vsnprintf(&longer[head], longer.size() - head, fmt, again);
    line = &longer[0];
  }
  va_end(again);
  line[length] = '\n';
  std::fwrite(line, 1, length + 1, inOrder(stderr));
  wroteTo(stderr, true);
}

void writeBanner(FILE* stream) {
  const int n = static_cast<int>(std::strlen(progName));
  const int v = static_cast<int>(std::strlen(progVersion));
  const int k = static_cast<int>(std::strlen(copyrightLine));
  const int w = 76 - n - v;
  const bool fits = k < w;
  qel_fprintf(stream, "%s%d %s%c%*s\n", progName, 16, progVersion, fits ? ' ' : '\n',
              fits ? w - 1 : 79, copyrightLine);
}

bool endsLine(const char* text) {
  const std::size_t n = std::strlen(text);
  return n > 0 && text[n - 1] == '\n';
}

// A warning shown, or recorded in the debug log as suppressed.
QEL_PRINTF(2, 0) void vwarn(int level, const char* fmt, va_list ap) {
  if (level < quietLevel) {
    qel_debug("XX: level-%d warning suppressed by /Q%d:", level, quietLevel);
    qel_vdebugmore(fmt, ap);
  } else {
    writeWarning(fmt, ap);
  }
}

}  // namespace

void qel_setidentity(const char* name, const char* version, const char* envVar,
                     const char* copyright) {
  progName = name;
  progVersion = version;
  envVarName = envVar;
  copyrightLine = copyright;
}

const char* qel_progname() { return progName; }
const char* qel_envvarname() { return envVarName; }
void qel_setquiet(int level) { quietLevel = level; }
void qel_setexit(void (*end)(int exitCode)) { exitHandler = end; }

void qel_resetrun() {
  qel_debugclose();
  bannerShown = false;
  reportLost = false;
  failing = false;
  quietLevel = 0;
  afterBanner.clear();
}

void qel_vfprintf(FILE* out, const char* fmt, va_list ap) {
  std::vfprintf(inOrder(out), fmt, ap);
  wroteTo(out, endsLine(fmt));
}

void qel_fprintf(FILE* out, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  qel_vfprintf(out, fmt, ap);
  va_end(ap);
}

void qel_fputs(const char* text, FILE* out) {
  std::fputs(text, inOrder(out));
  wroteTo(out, endsLine(text));
}

void qel_banner(FILE* stream) {
  if (stream != nullptr) {
    writeBanner(stream);
    return;
  }
  if (bannerShown) return;
  bannerShown = true;
  if (quietLevel == 0) writeBanner(stderr);
  // What the run must say before anything else follows the banner's place,
  // whether the quietness level let the banner through or not.
  for (const auto& held : afterBanner) qel_warn(held.first, "%s", held.second.c_str());
  afterBanner.clear();
}

void qel_warnafterbanner(int level, const char* text) { afterBanner.emplace_back(level, text); }

void qel_checkoutput() {
  if (reportLost || failing || !std::ferror(stdout)) return;
  reportLost = true;
  // No one reads the report any more: the run ends at once and quietly, as a
  // filter does whose reader has gone.
  if (dos::readergone(1)) {
    qel_debugclose();
    endRun(QEL_EXIT_READERGONE);
  }
  qel_fail(QEL_FAILURE, QEL_EXIT_FILE, "write error on standard output");
}

void qel_holdoutput() {
#ifdef _WIN32
  _lock_file(stdout);
#else
  flockfile(stdout);
#endif
}

void qel_releaseoutput() {
#ifdef _WIN32
  _unlock_file(stdout);
#else
  funlockfile(stdout);
#endif
}

void qel_flushoutput() {
  std::fflush(stdout);
  qel_checkoutput();
}

void qel_fail(int kind, int exitCode, const char* fmt, ...) {
  // The help text is a result too: it must have reached standard output.
  if (exitCode == QEL_EXIT_HELP) qel_flushoutput();
  failing = true;
  qel_banner(nullptr);
  if (exitCode != QEL_EXIT_HELP) {
    qel_fprintf(stderr, "%s %s: ", progName, kind == QEL_FAILURE ? "failure" : "user alert");
    va_list ap;
    va_start(ap, fmt);
    qel_vfprintf(stderr, fmt, ap);
    va_end(ap);
    qel_fputs("\n", stderr);
  }
  if (exitCode == QEL_EXIT_USAGE)
    qel_fprintf(stderr,
                "     Please check the user guide, or type '%s /? | more' for instant help.\n",
                progName);
  qel_debugclose();
  endRun(exitCode);
}

void qel_nomemory(const char* sourceFile, int sourceLine, const char* fmt, ...) {
  failing = true;
  qel_debugclose();
  qel_banner(nullptr);
  qel_fprintf(stderr, "%s: insufficient memory in %s at line %d\n", progName, sourceFile,
              sourceLine);
  va_list ap;
  va_start(ap, fmt);
  qel_vfprintf(stderr, fmt, ap);
  va_end(ap);
  qel_fputs("\n", stderr);
  endRun(QEL_EXIT_NOMEMORY);
}


void qel_warn(int level, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  vwarn(level, fmt, ap);
  va_end(ap);
}

void qel_printline(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stdout, fmt, ap);
  va_end(ap);
  std::fputc('\n', stdout);
}

