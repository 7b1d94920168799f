// The last component of a path, as every lookup of a name by the name rule
// takes it: after the last separator of either kind, or the drive.
#include <gtest/gtest.h>

#include "dos/dos_resolve.h"

namespace {

TEST(DosResolve, TakesTheNameAfterTheLastSeparator) {
  struct Case {
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"relA\\lib\\pkg\\__pycache__\\m003_io.cpython-311.pyc", "m003_io.cpython-311.pyc"},
      {"a\\b/c.txt", "c.txt"},
      {"a/b\\c.txt", "c.txt"},
      {"a\\longer_than_eight/x", "x"},
      {"\\12345678", "12345678"},         // the separator just before a word
      {"1234567\\12345678", "12345678"},  // and at its end
      {"12345678\\", ""},
      {"d:12345678901234567", "12345678901234567"},  // a drive, no separator
      {"d:\\x", "x"},
      {"d:", ""},
      {"name_without_any_separator", "name_without_any_separator"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::lastname(c.path), c.name) << c.path;
}

}  // namespace
