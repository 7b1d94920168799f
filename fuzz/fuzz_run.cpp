// The exit hooks and the resets of the fuzz targets (see fuzz_run.h).
#include "fuzz_run.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

#include "dos/dos.h"
#include "line_reader.h"
#include "option_settings.h"
#include "qel.h"
#include "run_sequence.h"

namespace {

[[noreturn]] void endByThrow(int exitCode) { throw RunEnded{exitCode}; }

int reportFd = 2;  // standard error as it was at the start

}  // namespace

void prepareFuzzing() {
  qel_setexit(endByThrow);
  dos::setabnormalend(endByThrow);
  const int fd = dup(2);
  if (fd >= 0) reportFd = fd;
}

void fuzzFailure(const char* fmt, ...) {
  std::fflush(stdout);
  dprintf(reportFd, "fuzz: ");
  va_list ap;
  va_start(ap, fmt);
  vdprintf(reportFd, fmt, ap);
  va_end(ap);
  dprintf(reportFd, "\n");
  std::abort();
}

void setEnvOptions(const std::string& value) {
  // putenv keeps this one buffer in the environment: setenv would keep a copy
  // of every value it was ever given, and the fuzzer gives millions. An empty
  // value reads as no value at all.
  static std::string entry;
  entry.assign("QEL_ZARN=").append(value.c_str());
  putenv(entry.data());
}

void resetZarn() {
  qel_resetrun();
  resetOptions();
  resetLongestChop();
}

void endZarn() {
  releaseRun();
  qel_resetrun();
}

void checkExitCode(int exitCode) {
  switch (exitCode) {
    case QEL_EXIT_TRUE: case QEL_EXIT_FALSE: case QEL_EXIT_HELP: case QEL_EXIT_PATHMEMORY:
    case QEL_EXIT_NOMEMORY: case QEL_EXIT_FILE: case QEL_EXIT_USAGE:
      return;
    default:
      fuzzFailure("the run ended with exit code %d", exitCode);
  }
}
