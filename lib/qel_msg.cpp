// Failures, warnings, debug lines and the banner.
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "qel.h"

namespace {

const char* progName = "";
const char* progVersion = "";
const char* envVarName = "";
const char* copyrightLine = "";
FILE* debugStream = nullptr;
int quietLevel = 0;
bool bannerShown = false;
bool reportLost = false;  // the write error is being reported
void (*exitHandler)(int) = nullptr;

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
  std::exit(exitCode);
}

int indentWidth() { return static_cast<int>(std::strlen(progName)) + 5; }

// One complete debug line, led by the program name or indented under the text
// after the category tag of the line before; flushed at once.
QEL_PRINTF(2, 0) void debugLine(bool continuation, const char* fmt, va_list ap) {
  FILE* log = debugStream;
  if (log == nullptr) return;
  if (continuation)
    qel_fprintf(log, "%*c", indentWidth(), ' ');
  else
    qel_fprintf(log, "%s ", progName);
  qel_vfprintf(log, fmt, ap);
  qel_fputs("\n", log);
  std::fflush(log);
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
  quietLevel = 0;
}

FILE* qel_debugstream() { return debugStream; }
void qel_setdebugstream(FILE* stream) { debugStream = stream; }
bool qel_debugon() { return debugStream != nullptr; }

void qel_vfprintf(FILE* out, const char* fmt, va_list ap) { std::vfprintf(inOrder(out), fmt, ap); }

void qel_fprintf(FILE* out, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  qel_vfprintf(out, fmt, ap);
  va_end(ap);
}

void qel_fputs(const char* text, FILE* out) { std::fputs(text, inOrder(out)); }

void qel_banner(FILE* stream) {
  if (stream == nullptr) {
    if (bannerShown) return;
    bannerShown = true;
    if (quietLevel != 0) return;
    stream = stderr;
  }
  const int n = static_cast<int>(std::strlen(progName));
  const int v = static_cast<int>(std::strlen(progVersion));
  const int k = static_cast<int>(std::strlen(copyrightLine));
  const int w = 76 - n - v;
  const bool fits = k < w;
  qel_fprintf(stream, "%s%d %s%c%*s\n", progName, 16, progVersion, fits ? ' ' : '\n',
              fits ? w - 1 : 79, copyrightLine);
}

void qel_checkoutput() {
  if (reportLost || !std::ferror(stdout)) return;
  reportLost = true;
  qel_fail(QEL_FAILURE, QEL_EXIT_FILE, "write error on standard output");
}

void qel_flushoutput() {
  std::fflush(stdout);
  qel_checkoutput();
}

void qel_fail(int kind, int exitCode, const char* fmt, ...) {
  // The help text is a result too: it must have reached standard output.
  if (exitCode == QEL_EXIT_HELP) qel_flushoutput();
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

void qel_vwarn(int level, const char* fmt, va_list ap) {
  if (level < quietLevel) {
    qel_debug("XX: level-%d warning suppressed by /Q%d:", level, quietLevel);
    debugLine(true, fmt, ap);
  } else {
    qel_fprintf(stderr, "%s warning: ", progName);
    qel_vfprintf(stderr, fmt, ap);
    qel_fputs("\n", stderr);
  }
}

void qel_warn(int level, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  qel_vwarn(level, fmt, ap);
  va_end(ap);
}

void qel_debug(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  debugLine(false, fmt, ap);
  va_end(ap);
}

void qel_debugtext(const char* fmt, ...) {
  if (debugStream == nullptr) return;
  va_list ap;
  va_start(ap, fmt);
  qel_vfprintf(debugStream, fmt, ap);
  va_end(ap);
}

void qel_debugmore(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  debugLine(true, fmt, ap);
  va_end(ap);
}

void qel_printline(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(stdout, fmt, ap);
  va_end(ap);
  std::fputc('\n', stdout);
}

void qel_debugclose() {
  if (debugStream != nullptr && debugStream != stdout && debugStream != stderr)
    std::fclose(debugStream);
  else if (debugStream != nullptr)
    std::fflush(debugStream);
  debugStream = nullptr;
}
