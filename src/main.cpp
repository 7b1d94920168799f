// The program entry: the build's identity, standard output's buffer, and the run.
#include <cstdio>

#include "dos/dos_streams.h"
#include "run_sequence.h"

// The build gives the identity from the project (cmake/build_identity.cmake).
#if !defined(ZARN_VERSION) || !defined(ZARN_YEAR) || !defined(ZARN_BUILD_DATE) || \
    !defined(ZARN_BUILD_TIME) || !defined(ZARN_COMPILER)
#error "the build gives ZARN_VERSION, ZARN_YEAR, ZARN_BUILD_DATE, ZARN_BUILD_TIME, ZARN_COMPILER"
#endif

namespace {

const char copyright[] = "Copyright (c) " ZARN_YEAR " The zarn authors";
// The licence of LICENSE, by the name it gives itself.
const char licence[] = "BSD 2-Clause License";

// Standard output is fully buffered for speed; standard error is flushed line
// by line after it.
char outputBuffer[64 * 1024];

}  // namespace

int main(int argc, char** argv) {
  dos::programarguments(argc, argv);
  std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  return runZarn(argc, argv,
                 BuildIdentity{ZARN_VERSION, copyright, ZARN_BUILD_DATE, ZARN_BUILD_TIME,
                               ZARN_COMPILER, licence});
}
