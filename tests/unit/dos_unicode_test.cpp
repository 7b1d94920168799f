// UTF-8 sequences as the name matcher reads them: the shortest form of a code
// point and nothing else, so that no other spelling of a character, and no
// half of a UTF-16 pair, passes for one.
#include "dos/dos_unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DosUnicode, TakesOnlyWellFormedSequences) {
  struct Case {
    const char* bytes;
    std::size_t length;  ///< 0: no character starts there
    char32_t code;
  };
  const Case cases[] = {
      {"A", 1, 0x41},
      {"\x7F", 1, 0x7F},
      {"\xC2\x80", 2, 0x80},
      {"\xDF\xBF", 2, 0x7FF},
      {"\xE0\xA0\x80", 3, 0x800},
      {"\xED\x9F\xBF", 3, 0xD7FF},
      {"\xEE\x80\x80", 3, 0xE000},
      {"\xEF\xBF\xBF", 3, 0xFFFF},
      {"\xF0\x90\x80\x80", 4, 0x10000},
      {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
      // Overlong forms: "A" in two, three and four bytes, U+07FF in three,
      // U+FFFF in four.
      {"\xC1\x81", 0, 0},
      {"\xC0\x80", 0, 0},
      {"\xE0\x81\x81", 0, 0},
      {"\xE0\x9F\xBF", 0, 0},
      {"\xF0\x80\x81\x81", 0, 0},
      {"\xF0\x8F\xBF\xBF", 0, 0},
      // Surrogates, alone or as a pair spelt in UTF-8.
      {"\xED\xA0\x80", 0, 0},
      {"\xED\xBF\xBF", 0, 0},
      {"\xED\xA0\xBD\xED\xB8\x80", 0, 0},
      // Past U+10FFFF, a stray continuation byte, a sequence cut short.
      {"\xF4\x90\x80\x80", 0, 0},
      {"\xF5\x80\x80\x80", 0, 0},
      {"\x80", 0, 0},
      {"\xE2\x82", 0, 0},
      {"\xC3" "A", 0, 0},
  };
  for (const Case& c : cases) {
    const std::string bytes(c.bytes);
    char32_t code = 0xFFFFFFFF;
    EXPECT_EQ(utf8_sequence(bytes, 0, code), c.length) << ::testing::PrintToString(bytes);
    if (c.length != 0) {
      EXPECT_EQ(code, c.code) << ::testing::PrintToString(bytes);
    }
    EXPECT_EQ(utf8_valid(bytes), c.length == bytes.size()) << ::testing::PrintToString(bytes);
  }
}

}  // namespace
