// What the fuzz targets of zarn share: the program's ways of ending the process
// turned into a return to the driver, and the process-wide state of the
// program put back as at start-up before each run.
#pragma once

#include <string>

/// Ends one run in place of the process exit; only the driver catches it.
struct RunEnded {
  int exitCode;
};

/// Installs the exit hooks and keeps a way to standard error (once per
/// process, from LLVMFuzzerInitialize).
void prepareFuzzing();

/// Reports a broken promise on standard error, also when the fuzzer has sent
/// the program's own output away (-close_fd_mask), and aborts: a finding.
[[noreturn]] void fuzzFailure(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

/// Sets the environment variable QEL_ZARN (up to a NUL byte in `value`).
void setEnvOptions(const std::string& value);

/// Every process-wide state of the program as at start-up.
void resetZarn();
/// Releases what a run holds, however it ended.
void endZarn();
/// A finding for an exit code that no run may end with: the internal-error code
/// or one the program does not document.
void checkExitCode(int exitCode);

/// Runs `body` as one run of the program from its start-up state; returns what
/// it returns, or the exit code of a failure or the help text. Whatever the
/// run still holds is released afterwards.
template <class Body>
int runFromStart(Body body) {
  resetZarn();
  int exitCode;
  try {
    exitCode = body();
  } catch (const RunEnded& ended) {
    exitCode = ended.exitCode;
  }
  endZarn();
  checkExitCode(exitCode);
  return exitCode;
}
