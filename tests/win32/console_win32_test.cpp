// The text of the console writer: bytes turned into UTF-16 for the console,
// UTF-8 that a read of the pipe cut short, and the cut of a long write.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dos/win32_text.h"

namespace {

// Each byte as the same code point, so that what a byte of no UTF-8 sequence
// becomes is plain to see.
constexpr UINT kLatin1 = 28591;

std::wstring unitsOf(std::string_view bytes) {
  std::vector<wchar_t> out(bytes.size() + 1);
  const std::size_t n = dos::win32::consoleUnits(bytes, kLatin1, out.data(), out.size());
  return std::wstring(out.data(), n);
}

TEST(Win32Console, BytesBecomeTheirCharactersAndAStrayByteItsCodePagesOne) {
  struct Case {
    std::string_view bytes;
    std::wstring units;
  };
  const Case cases[] = {
      {"", L""},
      {"abc\r\n", L"abc\r\n"},
      {"caf\xc3\xa9", L"caf\u00e9"},
      {"\xe6\x97\xa5", L"\u65e5"},
      {"x\xf0\x9f\x98\x80y", L"x\xd83d\xde00y"},
      // A byte that begins no sequence is stepped past, one at a time, and
      // the text after it comes out as before.
      {"ab\xff" "cd", L"ab\u00ff" L"cd"},
      {"\xff\xfe", L"\u00ff\u00fe"},
      {"\x80" "a", L"\u0080a"},
      {"\xc3", L"\u00c3"},
      // An overlong form and a surrogate are no characters.
      {"\xe0\x81\x81", L"\u00e0\u0081\u0081"},
      {"\xed\xa0\x80", L"\u00ed\u00a0\u0080"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(unitsOf(c.bytes), c.units) << testing::PrintToString(std::string(c.bytes));
}

TEST(Win32Console, AReadThatEndsInsideACharacterHoldsItsFirstBytesBack) {
  struct Case {
    std::string_view bytes;
    std::size_t held;
  };
  const Case cases[] = {
      {"", 0},
      {"a", 0},
      {"a\xc3", 1},
      {"a\xc3\xa9", 0},
      {"\xe6\x97", 2},
      {"\xe6\x97\xa5", 0},
      {"a\xf0", 1},
      {"a\xf0\x9f", 2},
      {"a\xf0\x9f\x98", 3},
      {"a\xf0\x9f\x98\x80", 0},
      {"a\x80", 0},
      {"a\xff", 0},
      {"a\xc1", 0},
      {"a\xf5\x80", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(dos::win32::unfinishedUtf8(c.bytes), c.held)
        << testing::PrintToString(std::string(c.bytes));
}

TEST(Win32Console, AWriteIsCutBeforeASurrogatePairItWouldSplit) {
  constexpr std::size_t kLimit = 8192;
  struct Case {
    std::size_t before;  ///< units of "a" before the four-byte character
    std::size_t cut;
  };
  const Case cases[] = {
      {8190, 8192},  // the pair ends the write
      {8191, 8191},  // the pair would straddle it: it goes to the next write
      {8192, 8192},  // the pair begins the next write
      {0, 3},        // a short text goes whole
  };
  for (const Case& c : cases) {
    const std::wstring text = std::wstring(c.before, L'a') + L"\xd83d\xde00" + L"b";
    EXPECT_EQ(dos::win32::consoleCut(text.data(), text.size(), kLimit), c.cut) << c.before;
  }
  // Through the whole text, write by write, every pair stays whole.
  const std::wstring text = std::wstring(8191, L'a') + L"\xd83d\xde00" + std::wstring(8190, L'b') +
                            L"\xd83d\xde00" + L"c";
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t n = dos::win32::consoleCut(text.data() + at, text.size() - at, kLimit);
    ASSERT_GT(n, 0u);
    at += n;
    EXPECT_FALSE(at < text.size() && text[at] >= 0xDC00 && text[at] <= 0xDFFF) << at;
  }
}

}  // namespace
