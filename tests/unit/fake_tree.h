// A fixture for whole runs over the in-memory host: options and specs as on a
// command line, run by runZarn, with the exit code and what went to each stream.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dos/dos.h"
#include "dos/host_fake.h"
#include "line_reader.h"
#include "option_settings.h"
#include "qel.h"
#include "run_sequence.h"

namespace faketest {

// A whole run over the fake tree, as runZarn makes it of a command line: the
// exit code and what went to each stream.
struct Pass {
  int result;  ///< the exit code; with the /1 that run() puts first, 1 when a pair differed
  std::string out;
  std::string err;
};

/// A failure or the help text ends a run in place of the process exit.
struct RunEnded {
  int exitCode;
};

[[noreturn]] inline void endByThrow(int exitCode) { throw RunEnded{exitCode}; }

class FakeTree : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_setexit(endByThrow);
    dos::setabnormalend(endByThrow);
    unsetenv("QEL_ZARN");
    dos::setHost(&fake);
    fake.dir("/w");
    fake.chdir("/w");
  }
  void TearDown() override {
    dos::setHost(nullptr);
    qel_setexit(nullptr);
    dos::setabnormalend(nullptr);
  }

  // Runs zarn with /1 and `args`, from the state of a process that starts.
  Pass run(std::vector<const char*> args) {
    args.insert(args.begin(), {"zarn", "/1"});
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    argv.push_back(nullptr);
    qel_resetrun();
    resetOptions();
    resetLongestChop();
    Pass pass{};
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    try {
      pass.result = runZarn(static_cast<int>(args.size()), argv.data(),
                            BuildIdentity{"1.00", "test", "Jan  1 2026", "00:00:00", "g++ 12.2.0"});
    } catch (const RunEnded& ended) {
      pass.result = ended.exitCode;
      releaseRun();
    }
    std::fflush(stdout);
    pass.out = ::testing::internal::GetCapturedStdout();
    pass.err = ::testing::internal::GetCapturedStderr();
    return pass;
  }

  // "a" and "b" with the same files, every pair the same.
  void twins(const std::vector<std::string>& files) {
    for (const char* top : {"a", "b"}) {
      fake.dir(top);
      for (const std::string& f : files) fake.file(std::string(top) + "/" + f, f + "\n");
    }
  }

  dos::FakeHost fake;
};

}  // namespace faketest
