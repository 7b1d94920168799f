// The debug log: its target (/D, /D-, /Dfile), the debug header, and the debug
// lines that every part of the program writes into it.
#include <cstdarg>
#include <cstring>

#include "dos/dos.h"
#include "qel.h"

namespace {

const char rulePiece[] = "-----------------------------";

// Where debug lines go; null while no log was asked for.
FILE* debugStream = nullptr;

int indentWidth() { return static_cast<int>(std::strlen(qel_progname())) + 5; }

// One record of the log, a complete line, flushed at once when it ends. The log
// is best effort wherever it goes, standard output too (/D-): a write of the
// log that fails must not turn into the run's write error, which would hide the
// failure that the run reports. So what the report left in standard output goes
// out before a record, and stays a write error if it fails; a failure of the
// record itself is forgotten. (The pieces of a line from qel_debugtext stay in
// the buffer with the report's text, and share its fate.)
class Record {
 public:
  explicit Record(FILE* log) : log_(log) {
    if (log_ == stdout) {
      std::fflush(stdout);
      reportFailed_ = std::ferror(stdout) != 0;
    }
  }
  ~Record() {
    std::fflush(log_);
    if (log_ == stdout && !reportFailed_) std::clearerr(stdout);
  }
  Record(const Record&) = delete;
  Record& operator=(const Record&) = delete;

 private:
  FILE* log_;
  bool reportFailed_ = false;
};

// One complete debug line, led by the program name or indented under the text
// after the category tag of the line before; flushed at once.
QEL_PRINTF(2, 0) void debugLine(bool continuation, const char* fmt, va_list ap) {
  FILE* log = debugStream;
  if (log == nullptr) return;
  const Record record(log);
  if (continuation)
    qel_fprintf(log, "%*c", indentWidth(), ' ');
  else
    qel_fprintf(log, "%s ", qel_progname());
  qel_vfprintf(log, fmt, ap);
  qel_fputs("\n", log);
}

}  // namespace

bool qel_debugon() { return debugStream != nullptr; }

void qel_debugopen(const char*& scan) {
  qel_debugclose();
  const char* next = scan + 1;
  if (*next == '\0') {
    debugStream = stderr;
  } else if (*next == '-') {
    debugStream = stdout;
    scan = next;
  } else {
    // The log follows the path rules of the compared files (sub\\log).
    FILE* log = dos::openappend(next);
    if (log == nullptr)
      qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE, "can't open debug file %s for append", next);
    debugStream = log;
    scan = next + std::strlen(next) - 1;
    std::fprintf(log, "\n\n\n%s%s\n%39s\n%s%s\n\n", rulePiece, rulePiece,
                 "start debug output", rulePiece, rulePiece);
    std::fflush(log);
  }
}

void qel_debugheader(const char* tag, const char* date, const char* time, const char* compiler,
                     int argc, char** argv) {
  FILE* log = debugStream;
  if (log == nullptr) return;
  if (log != stdout && log != stderr) qel_banner(log);
  qel_debug("%s: built %s %s with %s", tag, date, time, compiler);
  const Record record(log);
  qel_fprintf(log, "%s %s: command-line arguments:", qel_progname(), tag);
  if (argc <= 1) qel_fputs("(none)", log);
  for (int i = 1; i < argc; ++i) qel_fprintf(log, " %s", argv[i]);
  qel_fputs("\n", log);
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

void qel_vdebugmore(const char* fmt, va_list ap) { debugLine(true, fmt, ap); }

void qel_debugclose() {
  if (debugStream != nullptr && debugStream != stdout && debugStream != stderr)
    std::fclose(debugStream);
  else if (debugStream != nullptr)
    std::fflush(debugStream);
  debugStream = nullptr;
}
