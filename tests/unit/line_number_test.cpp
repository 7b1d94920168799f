// Line numbers as printf writes them, at every width /F allows.
#include "line_number.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Checks formatLineNumber against snprintf for numbers from 0 to UINT64_MAX, left and right
// justified, with and without zero fill.
TEST(LineNumber, WritesWhatPrintfWritesAtEveryWidth) {
  const qel_count numbers[] = {0, 7, 10, 12345, 9999999999ull, UINT64_MAX};
  for (const qel_count n : numbers)
    for (int columns = -10; columns <= 10; ++columns)
      for (const bool zeros : {false, true}) {
        char expected[64];
        // A negative width taken through * means left-justify, which overrides the 0 flag: 7 at -3
        // gives 7 and two spaces either way.
        std::snprintf(expected, sizeof expected, zeros ? "%0*" PRIu64 : "%*" PRIu64, columns, n);
        char got[lineNumberRoom];
        const std::size_t count = formatLineNumber(got, n, columns, zeros);
        EXPECT_EQ(std::string(got, count), expected)
            << n << " at " << columns << (zeros ? " with zeros" : "");
      }
}

}  // namespace
