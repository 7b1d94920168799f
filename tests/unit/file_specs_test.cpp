// Directory specs as the comparison pass needs them.
#include <gtest/gtest.h>

#include <string>

#include "file_specs.h"

namespace {

TEST(NormalizeDir, EndsInOneBackslash) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ".\\"},          {"d:", "d:.\\"},          {"d:\\", "d:\\"},
      {"src/old", "src\\old\\"}, {"dir\\", "dir\\"}, {"..", "..\\"},
      {"a/b/", "a\\b\\"},   {"\\", "\\"},
      // Only a letter and a colon are a bare drive.
      {"Z:", "Z:.\\"},        {"1:", "1:\\"},         {"ab", "ab\\"},
  };
  for (const auto& [in, out] : cases) {
    std::string dir = in;
    normalizeDir(dir);
    EXPECT_EQ(dir, out) << in;
  }
}

}  // namespace
