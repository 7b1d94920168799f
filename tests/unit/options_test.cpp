// Option values as the parser and reconciliation leave them.
#include <gtest/gtest.h>

#include <string>

#include "option_parser.h"
#include "option_reconcile.h"
#include "option_settings.h"
#include "option_state.h"
#include "qel.h"

namespace {

// Each call begins again from the defaults, so several calls in one test do not add up. The
// assertion returns from this helper alone: after a rejected token reconciliation is skipped, yet
// the caller still runs its own checks.
void parseAll(std::initializer_list<const char*> tokens) {
  qel_setidentity("zarn", "1.00", "QEL_ZARN", "test");
  setDefaultOptions();
  optstate::lineNumZeroPad = 0;  // a run starts with it clear; the reset keeps it
  for (const char* t : tokens) ASSERT_EQ(parseOption(t, 0), 1) << t;
  reconcileOptions();
}

TEST(LineNumberFormat, BuiltFromWidthPaddingAndStyle) {
  struct Case {
    std::initializer_list<const char*> tokens;
    const char* withChar;
  };
  // With no width given the 0 in %0lu is the width itself, while /F0 adds a padding zero before it
  // and gives %00lu. A minus aligns left, and /U drops both the dot and the separator.
  const Case cases[] = {
      {{}, "%c.%0lu%s"},
      {{"/F5"}, "%c.%5lu%s"},
      {{"/F-5"}, "%c.%-5lu%s"},
      {{"/F05"}, "%c.%05lu%s"},
      {{"/F0"}, "%c.%00lu%s"},
      {{"/F-10"}, "%c.%-10lu%s"},
      {{"/F010"}, "%c.%010lu%s"},
      {{"/U"}, "%c%0lu"},
      {{"/U", "/F5"}, "%c%5lu"},
      {{"/U", "/F-5"}, "%c%-5lu"},
  };
  for (const Case& c : cases) {
    parseAll(c.tokens);
    EXPECT_STREQ(op.lineNumFmtC, c.withChar);
  }
}

TEST(Separator, TakesTheRestOfTheTokenWithNumericEscapes) {
  struct Case {
    const char* token;
    std::string separator;
  };
  // A leading zero makes an escape octal, so \0101 is 65, "A", while \101 is decimal and gives
  // "e". A zero byte ends the string, which leaves just ":" from ":\0".
  const Case cases[] = {
      {"/N:", ":"},
      {"/N\\32", " "},
      {"/N\\0x2D\\0x3E", "->"},
      {"/N\\9", "\t"},
      {"/N", ""},
      {"/N:\\0", ":"},
      {"/N\\0x41", "A"},
      {"/N\\0101", "A"},
      {"/N\\101", "e"},
      {"/N123456", "123456"},
      {"/N\\-1", "\xff"},
      {"/N\\-4294967295", "\x01"},  // negated modulo 2^32
      {"/N\\-4294967296", "\xff"},  // too large saturates, whatever the sign
      {"/N\\4294967296", "\xff"},
      {"/N\\-0x100000000", "\xff"},
      {"/Nab/R", "ab/R"},
      {"/N\\92", "\\"},
  };
  for (const Case& c : cases) {
    parseAll({c.token});
    EXPECT_EQ(std::string(op.lineNumSep), c.separator) << c.token;
  }
}

// Letters in one token toggle one by one: /rb sets both flags, then /B clears the second again. /Z
// discards what came before it, so /I after it still counts, and of /0 and /1 the later wins.
TEST(Toggles, CancelInPairsAndResetWithZ) {
  parseAll({"/rb", "/B"});
  EXPECT_EQ(op.binary, 1);
  EXPECT_EQ(op.collapseBlanks, 0);
  parseAll({"/R", "/W80", "/Z", "/I"});
  EXPECT_EQ(op.binary, 0);
  EXPECT_EQ(op.width, 254);
  EXPECT_EQ(op.ignoreCase, 1);
  parseAll({"/0", "/1"});
  EXPECT_EQ(op.exitOnDiff, 1);
  EXPECT_EQ(op.exitOnSame, 0);
}

// A number left out keeps its default, as the 20 in /L,5. /QQ in one token is level 2, but a
// second /Q token switches quiet off. In /W80R the digits end at R, which is read as the next
// option.
TEST(Values, LookAheadResyncAndQuietness) {
  parseAll({"/L30,3"});
  EXPECT_EQ(op.lookAhead, 30);
  EXPECT_EQ(op.resyncLines, 3);
  parseAll({"/L,5"});
  EXPECT_EQ(op.lookAhead, 20);
  EXPECT_EQ(op.resyncLines, 5);
  parseAll({"/QQ"});
  EXPECT_EQ(op.quiet, 2);
  parseAll({"/Q", "/Q"});
  EXPECT_EQ(op.quiet, 0);
  parseAll({"/W80R"});
  EXPECT_EQ(op.width, 80);
  EXPECT_EQ(op.binary, 1);
}

// Binary mode overrides the text options whatever their own tokens said, and /A0 is raised to 1.
// The original lines are kept when /I massages them, unless /M asks for the massaged text to be
// shown.
TEST(Reconcile, ResolvesConflicts) {
  parseAll({"/R", "/B", "/E", "/M"});
  EXPECT_EQ(op.collapseBlanks, 0);
  EXPECT_EQ(op.ignoreEmpty, 0);
  EXPECT_EQ(op.showMassaged, 0);
  parseAll({"/Q3", "/U", "/A0"});
  EXPECT_EQ(op.unixStyle, 0);
  EXPECT_EQ(op.stopAfter, 1);
  parseAll({"/B", "/I", "/M"});
  EXPECT_TRUE(isMassaging());
  EXPECT_FALSE(keepsOriginal());
  parseAll({"/I"});
  EXPECT_TRUE(keepsOriginal());
}

// A lone switch character is consumed as an option and returns 1; a result of 0 tells the caller
// to take the token as a file spec.
TEST(ParseOption, NonOptionsAreFileSpecs) {
  setDefaultOptions();
  EXPECT_EQ(parseOption("a.txt", 0), 0);
  EXPECT_EQ(parseOption("-", 0), 1);
  EXPECT_EQ(parseOption("/", 0), 1);
}

}  // namespace
