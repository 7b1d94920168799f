// A fixture for whole comparison passes over the in-memory host: options and
// specs as on a command line, run through file selection and the comparison,
// with what went to each stream.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dos/dos.h"
#include "dos/host_fake.h"
#include "file_select.h"
#include "line_store.h"
#include "option_parser.h"
#include "option_reconcile.h"
#include "option_settings.h"
#include "qel.h"
#include "window.h"
#include "window_store.h"

namespace faketest {

// A whole comparison pass over the fake tree: options and specs as on a command
// line, the result of compareFiles and what went to each stream.
struct Pass {
  int result;
  std::string out;
  std::string err;
};

class FakeTree : public ::testing::Test {
 protected:
  void SetUp() override {
    qel_setidentity("zarn", "1.00", "QEL_ZARN", "test");
    dos::setHost(&fake);
    fake.dir("/w");
    fake.chdir("/w");
  }
  void TearDown() override { dos::setHost(nullptr); }

  Pass run(std::vector<const char*> args) {
    Pass pass{};
    try {
      setDefaultOptions();
      const int n = static_cast<int>(args.size());
      for (int i = 0; i < n; ++i)
        if (parseOption(args[i], 0) == 0) addFilespec(args[i], n - i);
      reconcileOptions();
      analyzeFilespecs(op.subdirs);
      makeTempLine();
      allocateWindows();
      ::testing::internal::CaptureStdout();
      ::testing::internal::CaptureStderr();
      capturing_ = true;
      pass.result = compareFiles();
    } catch (...) {
      finish(pass);
      throw;
    }
    finish(pass);
    return pass;
  }

  // Leaves nothing of a run behind, also of one that ran out of memory.
  void finish(Pass& pass) {
    if (capturing_) {
      std::fflush(stdout);
      pass.out = ::testing::internal::GetCapturedStdout();
      pass.err = ::testing::internal::GetCapturedStderr();
      capturing_ = false;
    }
    closeWindow(buffA);
    closeWindow(buffB);
    if (buffA.slots != nullptr) releaseWindows();
    std::free(tempLine);
    tempLine = nullptr;
    freeFilespecs();
  }

  // "a" and "b" with the same files, every pair the same.
  void twins(const std::vector<std::string>& files) {
    for (const char* top : {"a", "b"}) {
      fake.dir(top);
      for (const std::string& f : files) fake.file(std::string(top) + "/" + f, f + "\n");
    }
  }

  dos::FakeHost fake;
  bool capturing_ = false;
};

}  // namespace faketest
