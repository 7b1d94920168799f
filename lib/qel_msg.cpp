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

// Debug lines may share standard error with the report's warnings; keep the
// order of standard output and standard error as written.
FILE* debugTarget() {
  if (debugStream == stderr) std::fflush(stdout);
  return debugStream;
}

int indentWidth() { return static_cast<int>(std::strlen(progName)) + 5; }

// One complete debug line, led by the program name or indented under the text
// after the category tag of the line before; flushed at once.
void debugLine(bool continuation, const char* fmt, va_list ap) {
  FILE* log = debugTarget();
  if (log == nullptr) return;
  if (continuation)
    std::fprintf(log, "%*c", indentWidth(), ' ');
  else
    std::fprintf(log, "%s ", progName);
  std::vfprintf(log, fmt, ap);
  std::fputc('\n', log);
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
FILE* qel_debugstream() { return debugStream; }
void qel_setdebugstream(FILE* stream) { debugStream = stream; }
bool qel_debugon() { return debugStream != nullptr; }

FILE* qel_stderr() {
  std::fflush(stdout);
  return stderr;
}

void qel_banner(FILE* stream) {
  if (stream == nullptr) {
    if (bannerShown) return;
    bannerShown = true;
    if (quietLevel != 0) return;
    stream = qel_stderr();
  }
  const int n = static_cast<int>(std::strlen(progName));
  const int v = static_cast<int>(std::strlen(progVersion));
  const int k = static_cast<int>(std::strlen(copyrightLine));
  const int w = 76 - n - v;
  const bool fits = k < w;
  std::fprintf(stream, "%s%d %s%c%*s\n", progName, 16, progVersion, fits ? ' ' : '\n',
               fits ? w - 1 : 79, copyrightLine);
}

void qel_fail(int kind, int exitCode, const char* fmt, ...) {
  qel_banner(nullptr);
  FILE* err = qel_stderr();
  if (exitCode != 2) {
    std::fprintf(err, "%s %s: ", progName, kind == QEL_FAILURE ? "failure" : "user alert");
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(err, fmt, ap);
    va_end(ap);
    std::fputc('\n', err);
  }
  if (exitCode == 255)
    std::fprintf(err,
                 "     Please check the user guide, or type '%s /? | more' for instant help.\n",
                 progName);
  qel_debugclose();
  std::exit(exitCode);
}

void qel_nomemory(const char* sourceFile, int sourceLine, const char* fmt, ...) {
  qel_debugclose();
  qel_banner(nullptr);
  FILE* err = qel_stderr();
  std::fprintf(err, "%s: insufficient memory in %s at line %d\n", progName, sourceFile,
               sourceLine);
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(err, fmt, ap);
  va_end(ap);
  std::fputc('\n', err);
  std::exit(253);
}

void qel_warn(int level, const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  if (level < quietLevel) {
    qel_debug("XX: level-%d warning suppressed by /Q%d:", level, quietLevel);
    debugLine(true, fmt, ap);
  } else {
    FILE* err = qel_stderr();
    std::fprintf(err, "%s warning: ", progName);
    std::vfprintf(err, fmt, ap);
    std::fputc('\n', err);
  }
  va_end(ap);
}

void qel_debug(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  debugLine(false, fmt, ap);
  va_end(ap);
}

void qel_debugtext(const char* fmt, ...) {
  FILE* log = debugTarget();
  if (log == nullptr) return;
  va_list ap;
  va_start(ap, fmt);
  std::vfprintf(log, fmt, ap);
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
