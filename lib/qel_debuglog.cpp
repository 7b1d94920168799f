// Choosing the debug log's target (/D, /D-, /Dfile) and the debug header.
#include <cstring>

#include "qel.h"

#include "dos/dos.h"

namespace {
const char rulePiece[] = "-----------------------------";
}

void qel_debugopen(const char*& scan) {
  qel_debugclose();
  const char* next = scan + 1;
  if (*next == '\0') {
    qel_setdebugstream(stderr);
  } else if (*next == '-') {
    qel_setdebugstream(stdout);
    scan = next;
  } else {
    // The log follows the path rules of the compared files (sub\\log).
    FILE* log = dos::openappend(next);
    if (log == nullptr)
      qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE, "can't open debug file %s for append", next);
    qel_setdebugstream(log);
    scan = next + std::strlen(next) - 1;
    std::fprintf(log, "\n\n\n%s%s\n%39s\n%s%s\n\n", rulePiece, rulePiece,
                 "start debug output", rulePiece, rulePiece);
    std::fflush(log);
  }
}

void qel_debugheader(const char* tag, const char* date, const char* time, int argc,
                     char** argv) {
  FILE* log = qel_debugstream();
  if (log == nullptr) return;
  if (log != stdout && log != stderr) qel_banner(log);
#if defined(__clang__)
  const char* compiler = "clang " __clang_version__;
#elif defined(__GNUC__)
  const char* compiler = "g++ " __VERSION__;
#else
  const char* compiler = "an unknown C++ compiler";
#endif
  qel_debug("%s: built %s %s with %s", tag, date, time, compiler);
  qel_fprintf(log, "%s %s: command-line arguments:", qel_progname(), tag);
  if (argc <= 1) qel_fputs("(none)", log);
  for (int i = 1; i < argc; ++i) qel_fprintf(log, " %s", argv[i]);
  qel_fputs("\n", log);
  std::fflush(log);
}
