// The blank of the option reader and the line reader is the C run-time's white
// space in its own locale, byte for byte.
#include "qel_chars.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

TEST(Blank, IsTheWhiteSpaceOfTheCLocale) {
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(qel_isblank(static_cast<unsigned char>(c)), std::isspace(c) != 0) << c;
}

}  // namespace
