// Wildcard matching and path text of the platform layer.
#include "dos/dos_pattern.h"

#include <gtest/gtest.h>

namespace {

TEST(DosPattern, MatchesNamesAsADirectorySearchDoes) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      // "*.*" is every name, whether it has a dot or not.
      {"*.*", "readme", true},
      {"*.*", "a.b.c", true},
      {"*.*", ".profile", true},
      // "*" runs over dots; a dot in the pattern needs one in the name.
      {"*", "a.b.c", true},
      {"*", "", true},
      {"*.c", "main.c", true},
      {"*.c", "main.cc", false},
      {"*.c", "main", false},
      {"a*.*", "abc", false},
      {"*x*y", "axbxcy", true},
      {"*ab", "aab", true},
      {"x*y*z", "xyz", true},
      {"x*y*z", "xzy", false},
      // "?" is exactly one character, dots included.
      {"?", "a", true},
      {"?", "ab", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"a?c", "a.c", true},
      {"?x", "x", false},
      {"??.c", "ab.c", true},
      {"??.c", "abc.c", false},
      // As 8.3 matching pads a name and an extension: a "?" followed by
      // nothing but "?"s up to a dot or the end also matches nothing, where
      // the name has nothing there either.
      {"x.c?", "x.c", true},
      {"x.c?", "x.cc", true},
      {"x.c?", "x.ccc", false},
      {"a?.c", "a.c", true},
      {"a?.c", "ab.c", true},
      {"a?.c", "a..c", true},
      {"a?.c", "ab", false},
      {"??.c", ".c", true},
      {"a??", "a", true},
      {"a??", "abc", true},
      {"a??", "abcd", false},
      {"a?b", "ab", false},
      {"a?*", "a", false},
      {"?", "", true},
      {"*?.?", "x.", true},
      {"*.?", "a.bc", false},
      {"*a?.?*b", "xa.bb", true},
      {"*a?.?*b", "xa.b", false},
      {"?.?.?", "..", true},
      {"??.??", "a.bcd", false},
      // With wildcards, a pattern that ends in "." matches the names without
      // a dot that its rest matches.
      {"*.", "README", true},
      {"*.", "x.c", false},
      {"*.", ".profile", false},
      {"R*.", "readme", true},
      {"R*.", "notes", false},
      {"????.", "make", true},
      {"????.", "makefile", false},
      {"?.", "a", true},
      {"*..", "README", true},
      {"*.*.", "README", true},
      {"*.*.", "x.c", false},
      // Case does not count.
      {"*.C", "main.c", true},
      {"MAIN.c", "main.C", true},
      {"R*", "readme", true},
      // The letters at both ends of A-Z fold too; the characters just
      // beyond them ("@" and "`", "[" and "{") are no letters.
      {"a", "A", true},
      {"A", "a", true},
      {"z", "Z", true},
      {"Z", "z", true},
      {"A*Z", "azAZ", true},
      {"*a.z", "XA.Z", true},
      {"@", "`", false},
      {"`", "@", false},
      {"[", "{", false},
      {"{", "[", false},
      {"[ab]", "a", false},
      {"", "", true},
      {"", "a", false},
      // In a name in UTF-8, "?" is one character of any length, and case folds
      // as Unicode's simple folding says: beyond ASCII, one character to one.
      {"caf?.txt", "caf\u00E9.txt", true},
      {"caf???xt", "caf\u00E9.txt", true},
      {"caf????xt", "caf\u00E9.txt", false},
      {"?.txt", "\U0001F600.txt", true},
      {"??txt", "\U0001F600.txt", true},
      {"???txt", "\U0001F600.txt", false},
      {"a?.", "a\u00E9", true},
      {"?\u65E5?", "\u65E5\u65E5\u65E5", true},
      {"CAF\u00C9.*", "caf\u00E9.txt", true},
      {"CAF\u00C9.TXT", "caf\u00E9.txt", true},
      {"*\u00C9?", "x\u00E9\u00E9y", true},
      {"*\u00C9", "\u00E9\u00E9", true},
      {"\u0394\u03A3", "\u03B4\u03C2", true},        // final sigma folds to sigma
      {"\u212A", "k", true},                          // Kelvin sign
      {"\u1E9E", "\u00DF", true},                    // capital sharp s
      {"SS", "\u00DF", false},                        // a full folding, not a simple one
      {"i", "\u0130", false},                         // Turkic only
      {"\u0410*", "\u0430\u0431", true},              // Cyrillic
      {"\U00010400", "\U00010428", true},             // Deseret, four bytes each way
      // A name that is no UTF-8 is matched byte by byte, with A-Z alone folded.
      {"caf?.txt", "caf\xE9.txt", true},
      {"caf???xt", "caf\xE9.txt", true},
      {"caf????xt", "caf\xE9.txt", false},
      {"caf??xt", "caf\xC3\xA9.txt", false},
      {"\xC4*", "\xE4x", false},
      {"A\xFF", "a\xFF", true},
      {"CAF\u00C9?", "caf\u00E9\xFF", false},
      {"?\xA9*", "\xC3\xA9\xFF", true},
      // A byte of the pattern that is no UTF-8 matches no character of a name that is.
      {"\xE9*", "\u00E9", false},
      {"*\xA9", "\u00E9", false},
      // An overlong form or a surrogate is no character: such a name is
      // matched byte by byte ("\xE0\x81\x81" would be "A", "\xED\xA0\x80"
      // U+D800).
      {"a", "\xE0\x81\x81", false},
      {"???", "\xE0\x81\x81", true},
      {"?x", "\xED\xA0\x80x", false},
      {"???x", "\xED\xA0\x80x", true},
      {"?x", "\xF0\x82\x82\xACx", false},
      {"?x", "\xC1\x81x", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos_namematch(c.pattern, c.name), c.matches) << c.pattern << " vs " << c.name;
  }
}

TEST(DosPattern, FoldsNamesAsTheMatchComparesThem) {
  // A name without wildcards matches exactly the names of the same folded
  // form: the case-folded index of a listing finds what a search would.
  const char* names[] = {
      "README",  "readme",      "ReadMe",      "read.me",    "Ab[",          "ab[",
      "\xC4x",   "\xE4x",       "\xC3\x84",    "\xC3\xA4",   "z",            "Z",
      "@",       "`",           "[",           "{",          "",             "caf\u00E9",
      "CAF\u00C9", "caf\xE9",     "CAF\xE9",     "\u212A",     "k",            "K",
      "\u00DF",  "\u1E9E",      "ss",          "\u03C2",     "\u03A3",       "\u03C3",
      "\xFF",    "\xC3\xA9\xFF", "\xC3\x89\xFF", "\U0001F600", "\xF0\x9F\x98", "\U00010400",
  };
  for (const char* a : names)
    for (const char* b : names)
      EXPECT_EQ(dos_foldname(a) == dos_foldname(b), dos_namematch(a, b)) << a << " vs " << b;
  EXPECT_EQ(dos_foldname("MiXeD.TxT"), dos_foldname("mixed.txt"));
}

TEST(DosPattern, FoldsANameAsTheMatcherDoes) {
  struct Case {
    const char* name;
    const char* folded;
  };
  const Case cases[] = {
      {"README.TXT", "readme.txt"},
      {"CAF\u00C9.TXT", "caf\u00E9.txt"},
      {"\u212A", "k"},                    // three bytes fold to one
      {"\u1E9E", "\u00DF"},
      {"\U00010400", "\U00010428"},
      {"\u00DF\u0130", "\u00DF\u0130"},    // no simple folding
      {"ABC\xFF\xC3\x89", "abc\xFF\xC3\x89"},  // no UTF-8: A-Z only
      {"", ""},
      // Long names fold eight bytes at a time: the edges of A-Z in every
      // place of a word and in the bytes after the last whole word.
      {"@AZ[`az{@AZ[`az{@Z[", "@az[`az{@az[`az{@z["},
      {"MODULE_A.CPYTHON-311.PYC", "module_a.cpython-311.pyc"},
      {"LONGNAME\xC3\x89TAIL.TXT", "longname\xC3\xA9tail.txt"},  // UTF-8 after a word
      {"ABCDEFGH\xFFIJ", "abcdefgh\xFFij"},                      // no UTF-8 after a word
      {"\x80\xC1\xDA\xFF" "ABCDEFGH", "\x80\xC1\xDA\xFF" "abcdefgh"},  // high bytes stay
      // No UTF-8 in the first word: the later words fold all the same.
      {"\xFFxxxxxxABCDEFGH.TXT", "\xFFxxxxxxabcdefgh.txt"},
      {"\xFF" "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "\xFF" "abcdefghijklmnopqrstuvwxyz"},
      // Where capitals and small letters take turns, each folds to the small
      // one after it, and a small one stays: Latin Extended-A, Cyrillic.
      {"\u0100\u0101\u0102\u012E\u012F", "\u0101\u0101\u0103\u012F\u012F"},
      {"\u0139\u013A\u0141\u0142\u0147\u0148", "\u013A\u013A\u0142\u0142\u0148\u0148"},
      {"\u0174\u0175\u0176\u0177\u017D\u017E", "\u0175\u0175\u0177\u0177\u017E\u017E"},
      {"\u0460\u0461\u047E\u047F", "\u0461\u0461\u047F\u047F"},
      // Overlong forms and surrogates are no characters: no folding.
      {"\xE0\x81\x81", "\xE0\x81\x81"},
      {"\xC1\x81", "\xC1\x81"},
      {"\xED\xA0\x80" "A", "\xED\xA0\x80" "a"},
  };
  for (const Case& c : cases) EXPECT_EQ(dos_foldname(c.name), c.folded) << c.name;
}

TEST(DosPattern, SplitsAPathBeforeItsLastComponent) {
  struct Case {
    const char* path;
    const char* dir;
    const char* name;
  };
  const Case cases[] = {
      {"d:\\src\\*.c", "d:\\src\\", "*.c"},
      {"d:*.c", "d:", "*.c"},
      {"*.c", "", "*.c"},
      {"src/old\\x?.h", "src/old\\", "x?.h"},
      {"\\", "\\", ""},
      {"d:\\", "d:\\", ""},
      {"d:", "d:", ""},
      {"dir\\", "dir\\", ""},
      {"..", "", ".."},
      {"ab:c", "", "ab:c"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const DosSplit split = dos_splitpath(c.path);
    EXPECT_EQ(split.dir, c.dir) << c.path;
    EXPECT_EQ(split.name, c.name) << c.path;
  }
}

TEST(DosPattern, KnowsADriveOnlyAsALetterAndAColonInFront) {
  EXPECT_EQ(dos_drivelen("d:x"), 2u);
  EXPECT_EQ(dos_drivelen("Z:"), 2u);
  EXPECT_EQ(dos_drivelen("1:x"), 0u);
  EXPECT_EQ(dos_drivelen("x"), 0u);
  EXPECT_EQ(dos_drivelen("ab:"), 0u);
}

TEST(DosPattern, MakesAPathAbsoluteFromItsText) {
  struct Case {
    const char* path;
    const char* cwd;
    const char* full;
  };
  const Case cases[] = {
      {"x.c", "/home/u", "C:\\home\\u\\x.c"},
      {"d:x.c", "/home/u", "C:\\home\\u\\x.c"},
      {"d:", "/home/u", "C:\\home\\u"},
      {"", "/home/u", "C:\\home\\u"},
      {".", "/home/u", "C:\\home\\u"},
      {"..", "/home/u", "C:\\home"},
      {"..\\..\\..\\..", "/home/u", "C:\\"},
      {"src/./old\\..//new\\", "/home/u", "C:\\home\\u\\src\\new"},
      {"\\x", "/home/u", "C:\\x"},
      {"d:\\x\\..\\y", "/home/u", "C:\\y"},
      {"/", "/home/u", "C:\\"},
      {"d:\\", "/home/u", "C:\\"},
      {"\\..", "/home/u", "C:\\"},
      {"x", "/", "C:\\x"},
      {"..", "/", "C:\\"},
      {"x", "C:\\dos\\dir", "C:\\dos\\dir\\x"},
      {"...", "/a", "C:\\a\\..."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dos_absolutepath(c.path, c.cwd), c.full) << c.path << " in " << c.cwd;
  }
}

TEST(DosPattern, TellsDotEntriesAndBareDrives) {
  EXPECT_TRUE(dos_isdotentry("."));
  EXPECT_TRUE(dos_isdotentry(".."));
  EXPECT_FALSE(dos_isdotentry("..."));
  EXPECT_FALSE(dos_isdotentry(".a"));
  EXPECT_FALSE(dos_isdotentry(""));
  struct Case {
    const char* path;
    bool bare;
  };
  const Case cases[] = {{"d:", true}, {"Z:", true}, {"1:", false}, {":", false},
                        {"d:x", false}, {"d:\\", false}, {"", false}, {"dd", false}};
  for (const Case& c : cases) EXPECT_EQ(dos_isbaredrive(c.path), c.bare) << c.path;
}

}  // namespace
