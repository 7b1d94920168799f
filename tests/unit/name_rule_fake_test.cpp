// The name rule over the in-memory host, on every component of every path:
// the exact name first, else the first name in byte order, of those a search
// would deliver, that matches without regard to case (else a short alias);
// names reported as their directory holds them; names that hold a backslash
// never followed; and each pass working from the snapshot of its listings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_tree.h"

namespace {

using faketest::FakeTree;
using faketest::Pass;

class NameRule : public FakeTree {
 protected:
  // "src" and "backup" with x.c the same, y.c different, and a subfolder
  // spelt "sub" in one and "SUB" in the other.
  void releases() {
    for (const char* top : {"src", "backup"}) fake.dir(top);
    fake.file("src/x.c", "x\n");
    fake.file("backup/x.c", "x\n");
    fake.file("src/y.c", "y\n");
    fake.file("backup/y.c", "Y\n");
    fake.dir("src/sub");
    fake.dir("backup/SUB");
    fake.file("src/sub/z.c", "z\n");
    fake.file("backup/SUB/z.c", "z\n");
  }

  static bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }

  // One run and what it writes to standard output.
  struct Expected {
    std::vector<const char*> args;
    const char* out;
  };
  void expectOutputs(const std::vector<Expected>& runs) {
    for (const Expected& e : runs) {
      std::string typed;
      for (const char* a : e.args) typed.append(typed.empty() ? "" : " ").append(a);
      EXPECT_EQ(run(e.args).out, e.out) << typed;
    }
  }
};

TEST_F(NameRule, HoldsOnEveryComponentOfEveryPath) {
  releases();
  struct Case {
    std::vector<const char*> args;
    const char* out;
  };
  const Case cases[] = {
      // The directory of a spec, path B, and both, in another case.
      {{"/Q3", "/C3", "SRC\\*.c", "backup"},
       "identical: SRC\\x.c and backup\\x.c\ndifferent: SRC\\y.c and backup\\y.c\n"},
      {{"/Q3", "/C3", "src\\*.c", "BACKUP"},
       "identical: src\\x.c and BACKUP\\x.c\ndifferent: src\\y.c and BACKUP\\y.c\n"},
      {{"/Q3", "/C3", "SRC", "Backup"},
       "identical: SRC\\x.c and Backup\\x.c\ndifferent: SRC\\y.c and Backup\\y.c\n"},
      // The walk below them, into a folder spelt otherwise under path B.
      {{"/Q3", "/C3", "/S", "Src", "BACKUP"},
       "identical: Src\\x.c and BACKUP\\x.c\ndifferent: Src\\y.c and BACKUP\\y.c\n"
       "identical: Src\\sub\\z.c and BACKUP\\sub\\z.c\n"},
      // A single compare, every component in another case.
      {{"/Q3", "SRC\\x.c", "backup\\x.c"}, "identical: SRC\\x.c and backup\\x.c\n"},
      {{"/Q3", "SRC\\SUB\\Z.C", "Backup\\sub\\z.C"},
       "identical: SRC\\SUB\\Z.C and Backup\\sub\\z.C\n"},
      // A spec without wildcards finds the file as the directory holds it.
      {{"/Q3", "/C3", "src\\X.C", "backup"}, "identical: src\\x.c and backup\\x.c\n"},
  };
  for (const Case& c : cases) {
    const Pass pass = run(c.args);
    EXPECT_EQ(pass.out, c.out) << c.args[2];
    EXPECT_EQ(pass.err.find("missing 0") != std::string::npos || pass.err.empty(), true)
        << c.args[2] << ": " << pass.err;
  }
}

TEST_F(NameRule, TakesNoCandidateThatASearchWouldNotDeliver) {
  // The first variant in byte order is a FIFO, or a dangling link: the next
  // one that is a file is the counterpart. An exact name that is no file is
  // as if absent.
  fake.dir("A");
  fake.dir("B");
  fake.file("A/f.txt", "f\n");
  fake.special("B/F.txt");
  fake.file("B/f.TXT", "f\n");
  fake.file("A/g.txt", "g\n");
  fake.link("nowhere", "B/G.txt");
  fake.file("B/g.TXT", "g\n");
  fake.file("A/h.txt", "h\n");
  fake.special("B/h.txt");
  fake.file("B/H.txt", "h\n");
  const Pass pass = run({"/Q3", "/C3", "A", "B"});
  EXPECT_EQ(pass.out,
            "identical: A\\f.txt and B\\f.txt\n"
            "identical: A\\g.txt and B\\g.txt\n"
            "identical: A\\h.txt and B\\h.txt\n");
  EXPECT_TRUE(has(fake.opened, "B\\f.TXT"));
  EXPECT_TRUE(has(fake.opened, "B\\H.txt"));
  EXPECT_FALSE(has(fake.opened, "B\\F.txt"));
}

TEST_F(NameRule, LetsNoEntryThatTheSearchWouldNotDeliverHideOneThatItWould) {
  // A search of files never delivers a folder: a folder of exactly the name
  // hides no file in another case, for a spec (X.C, the hidden .Y) and for a
  // counterpart (ab, aB) alike. With /2 the time of a counterpart is that of
  // the file compared, not of the folder.
  fake.dir("E");
  fake.dir("E/sub");
  fake.dir("E/sub/X.C");
  fake.file("E/sub/x.c", "hi\n");
  fake.dir("E/sub/.Y");
  fake.file("E/sub/.y", "y\n");
  fake.dir("F");
  fake.dir("F/sub");
  fake.file("F/sub/x.c", "hi\n");
  fake.file("F/sub/.y", "y\n");
  fake.dir("A1");
  fake.file("A1/ab", "x\n", 100);
  fake.dir("B1");
  fake.dir("B1/ab");
  fake.file("B1/AB", "x\n", 200);
  fake.dir("A2");
  fake.file("A2/aB", "x\n");
  fake.dir("B2");
  fake.dir("B2/AB");
  fake.file("B2/ab", "x\n");
  expectOutputs({
      {{"/Q3", "/C3", "/S", "E\\X.C", ".Y", "F"},
       "not found: E\\X.C\n"
       "not found: E\\.Y\n"
       "identical: E\\sub\\x.c and F\\sub\\x.c\n"
       "identical: E\\sub\\.y and F\\sub\\.y\n"
       "not found: E\\sub\\.Y\\X.C\n"
       "not found: E\\sub\\.Y\\.Y\n"
       "not found: E\\sub\\X.C\\X.C\n"
       "not found: E\\sub\\X.C\\.Y\n"},
      {{"/Q3", "/C3", "A1", "B1"}, "identical: A1\\ab and B1\\ab\n"},
      {{"/Q3", "/C3", "A2", "B2"}, "identical: A2\\aB and B2\\aB\n"},
      {{"/Q3", "/C3", "/2", "A1", "B1"}, "identical: A1\\ab and B1\\ab\n"},
  });
  EXPECT_TRUE(has(fake.opened, "B1\\AB"));
  EXPECT_TRUE(has(fake.opened, "B2\\ab"));
}

TEST_F(NameRule, TakesOnlyAFolderForAComponentOnTheWay) {
  // A file of the name in another case, first in byte order, hides no folder
  // on the way to a name: in the walk under path B and in a path typed.
  fake.dir("A");
  fake.dir("A/sUb");
  fake.file("A/sUb/x.c", "x\n");
  fake.dir("B");
  fake.file("B/Sub", "file\n");
  fake.dir("B/sub");
  fake.file("B/sub/x.c", "x\n");
  fake.dir("C");
  fake.dir("C/sub");
  fake.file("C/sub/x", "x\n");
  fake.dir("D");
  fake.dir("D/Sub");
  fake.file("D/Sub/x", "x\n");
  fake.file("D/SUB", "file\n");
  expectOutputs({
      {{"/S", "/Q3", "/C3", "A", "B"},
       "not found: A\\*.*\nidentical: A\\sUb\\x.c and B\\sUb\\x.c\n"},
      {{"/S", "/Q3", "/C3", "C", "D"}, "not found: C\\*.*\nidentical: C\\sub\\x and D\\sub\\x\n"},
      {{"/Q3", "A\\sUb\\x.c", "B\\SUB\\x.c"}, "identical: A\\sUb\\x.c and B\\SUB\\x.c\n"},
  });
}

TEST_F(NameRule, NeverFollowsANameThatHoldsABackslash) {
  // x\y is a file of its own beside the folder x that holds y: it is told and
  // counted as missing, never compared as x\y; the folder d\e is not entered.
  // So named links are what they lead to: l\d to a folder is one of those,
  // p\q to a FIFO and n\m, which leads nowhere, are as if absent.
  for (const char* top : {"A", "B"}) {
    fake.dir(top);
    fake.dir(std::string(top) + "/x");
    fake.file(std::string(top) + "/x/y", "same\n");
  }
  fake.file("A/x\\y", "one\n");
  fake.file("B/x\\y", "two\n");
  fake.dir("A/d\\e");
  fake.file("A/d\\e/z", "z\n");
  fake.dir("B/d");
  fake.dir("B/d/e");
  fake.file("B/d/e/z", "z\n");
  fake.dir("T");
  fake.dir("T/d");
  fake.special("T/fifo");
  fake.link("/w/T/d", "A/l\\d");
  fake.link("/w/T/fifo", "A/p\\q");
  fake.link("nowhere", "A/n\\m");

  Pass pass = run({"/1", "/Q1", "/C3", "A", "B"});
  EXPECT_EQ(pass.result, 0);
  EXPECT_EQ(pass.out, "");
  EXPECT_EQ(pass.err, "zarn warning: file 'A\\x\\y' not found for comparison\n");
  EXPECT_TRUE(fake.opened.empty());

  pass = run({"/1", "/S", "/Q2", "A", "B"});
  EXPECT_EQ(pass.result, 0);
  EXPECT_EQ(pass.err,
            "zarn warning: file 'A\\x\\y' not found for comparison\n"
            "zarn warning: file 'A\\d\\e' not found for comparison\n"
            "zarn warning: file 'A\\l\\d' not found for comparison\n"
            "\n** comparing (1) A\\x\\y and (2) B\\x\\y\n"
            "** The files are identical.\n"
            "\n** summary: 2 pairs compared -- same 1, different 0, missing 1\n");
  EXPECT_EQ(std::count(fake.opened.begin(), fake.opened.end(), "A\\x\\y"), 1);

  // /2 asks for no time of either file of such a pair.
  fake.opened.clear();
  pass = run({"/2", "/Q3", "A", "B"});
  EXPECT_EQ(pass.out, "");
  EXPECT_TRUE(fake.opened.empty());
}

TEST_F(NameRule, ResolvesAShortAliasToTheLongNameOfItsEntry) {
  // The counterpart of a file typed by its short alias is looked up by the
  // file's long name, not by the alias, which names another file under path
  // B; a long name matched without regard to case wins over an alias.
  fake.dir("a");
  fake.dir("b");
  fake.file("a/LongName.txt", "long\n");
  fake.alias("a/LongName.txt", "LONGNA~1.TXT");
  fake.file("b/LongName.txt", "long\n");
  fake.alias("b/LongName.txt", "LONGNA~2.TXT");
  fake.file("b/Other.txt", "other\n");
  fake.alias("b/Other.txt", "LONGNA~1.TXT");
  fake.file("a/Ab~1", "named\n");
  fake.file("a/Abacus.txt", "aliased\n");
  fake.alias("a/Abacus.txt", "AB~1");
  fake.file("b/Ab~1", "named\n");
  EXPECT_EQ(run({"/Q3", "/C3", "a\\longna~1.txt", "b"}).out,
            "identical: a\\LongName.txt and b\\LongName.txt\n");
  EXPECT_EQ(run({"/Q3", "/C3", "a\\ab~1", "b"}).out, "identical: a\\Ab~1 and b\\Ab~1\n");
  EXPECT_EQ(run({"/Q3", "a\\LONGNA~1.TXT", "b\\longna~2.txt"}).out,
            "identical: a\\LONGNA~1.TXT and b\\longna~2.txt\n");
}

TEST_F(NameRule, FindsExactNamesInADirectoryThatCannotBeListed) {
  // A directory that may be searched but not read (no read right) has no
  // listing: its names are found as spelt, by their status, and only so.
  for (const char* top : {"a", "b"}) {
    fake.dir(top);
    fake.dir(std::string(top) + "/in");
    fake.file(std::string(top) + "/in/f", "f\n");
  }
  fake.file("a/in/g", "g\n");
  fake.file("b/in/G", "g\n");
  fake.unlistable("b");
  fake.unlistable("b/in");
  fake.unlistable("a");
  const Pass pass = run({"/Q3", "/C2", "a\\in", "b\\in"});
  EXPECT_EQ(pass.out, "identical: a\\in\\f and b\\in\\f\nnot found: b\\in\\g\n");
  EXPECT_EQ(run({"/Q3", "a\\in\\f", "b\\in\\f"}).out, "identical: a\\in\\f and b\\in\\f\n");
  EXPECT_EQ(run({"/Q3", "a\\in\\g", "b\\in\\G"}).out, "identical: a\\in\\g and b\\in\\G\n");
}

TEST_F(NameRule, WorksFromTheSnapshotOfEachPass) {
  // An entry made after its directory was listed is not seen by the pass; one
  // that went before its open is missing, with the messages of a file that
  // cannot be opened.
  for (const char* top : {"a", "b"}) {
    fake.dir(top);
    for (const char* f : {"f1", "f2", "f3"}) fake.file(std::string(top) + "/" + f, "same\n");
  }
  fake.file("a/late", "late\n");
  fake.beforeOpen = [&](const std::string& path) {
    if (path != "a\\f1") return;
    fake.file("a/new", "new\n");   // after the search: not compared
    fake.file("b/late", "late\n");  // after b was listed: not found
    fake.remove("b/f2");            // listed, gone at the open
    fake.remove("a/f3");
    fake.beforeOpen = nullptr;
  };
  const Pass pass = run({"/Q2", "/C2", "a", "b"});
  EXPECT_EQ(pass.err,
            "\n** comparing (1) a\\f1 and (2) b\\f1\n"
            "** The files are identical.\n"
            "zarn warning: b\\f2 not found in second directory\n"
            "zarn warning: file 'a\\f3' not found for comparison\n"
            "zarn warning: b\\late not found in second directory\n"
            "\n** summary: 4 pairs compared -- same 1, different 0, missing 3\n");
  // The next pass sees them.
  const Pass again = run({"/Q3", "a", "b"});
  EXPECT_EQ(again.out, "identical: a\\f1 and b\\f1\nidentical: a\\late and b\\late\n");
}

}  // namespace
