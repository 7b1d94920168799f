// The two questions that every tool of a Linux system answers when it is asked
// nothing else: --help and --version.
#include "tool_queries.h"

#include <cstring>

#include "option_help.h"
#include "qel.h"

namespace {

const char helpQuery[] = "--help";
const char versionQuery[] = "--version";

}  // namespace

bool isToolQuery(int argc, char** argv) {
  return argc == 2 &&
         (std::strcmp(argv[1], helpQuery) == 0 || std::strcmp(argv[1], versionQuery) == 0);
}

int answerToolQuery(const char* query, const BuildIdentity& identity) {
  if (std::strcmp(query, helpQuery) == 0)
    showHelp();
  else
    qel_printline("%s %s (built %s %s with %s; %s)", qel_progname(), identity.version,
                  identity.date, identity.time, identity.compiler, identity.licence);
  // The answer is the result: it must have reached standard output.
  qel_flushoutput();
  return QEL_EXIT_TRUE;
}
