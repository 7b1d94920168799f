// The platform layer's host services on a real scratch tree: host spelling of
// DOS paths, the absolute DOS form, file status, directory identity, opening and
// reading files, the clock, the terminal test and abnormal termination.
#include "dos/dos.h"
#include "dos/dos_pattern.h"

#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>

#include "scratch_tree.h"

namespace {

TEST(DosSlashPath, SpellsADosPathForTheHost) {
  struct Case {
    const char* dos;
    const char* host;
  };
  const Case cases[] = {
      {"src\\a.c", "src/a.c"},   {"d:\\x", "/x"},   {"d:x", "x"},     {"d:", "."},
      {"d:.", "."},              {"\\", "/"},       {"d:\\", "/"},    {"a/b\\c", "a/b/c"},
      {"..\\x", "../x"},         {"", "."},         {"1:x", "1:x"},
  };
  for (const Case& c : cases) {
    std::string host;
    dos_slashpath(c.dos, host);
    EXPECT_EQ(host, c.host) << c.dos;
  }
}

TEST(DosFullPath, GivesTheDosFormOfTheCurrentTree) {
  ScratchTree tree;
  tree.dir("sub");
  const std::string here = "C:" + tree.dosRoot().substr(2);
  struct Case {
    const char* path;
    std::string full;
  };
  const Case cases[] = {
      {".", here},
      {"d:", here},
      {"sub\\..\\sub\\x.c", here + "\\sub\\x.c"},
      {"missing/y", here + "\\missing\\y"},
      {"\\", "C:\\"},
      {"d:\\tmp", "C:\\tmp"},
  };
  for (const Case& c : cases) {
    std::string full;
    ASSERT_TRUE(dos::fullpath(c.path, full)) << c.path;
    EXPECT_EQ(full, c.full) << c.path;
  }
}

TEST(DosStat, ReportsTheModificationTimeOfWhatALinkNames) {
  ScratchTree tree;
  tree.file("old.txt");
  const timeval times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimes("old.txt", times), 0);
  tree.link("old.txt", "alias");
  tree.link("missing", "dangling");

  dos::stat_t st;
  ASSERT_EQ(dos::_dos_stat("alias", &st), 0);
  EXPECT_EQ(st.mtime, 1000000000);
  EXPECT_NE(dos::_dos_stat("dangling", &st), 0);
  EXPECT_NE(dos::_dos_stat("nothing", &st), 0);
}

TEST(DosDirId, TellsOneDirectoryByAnyOfItsSpellings) {
  ScratchTree tree;
  tree.dir("sub");
  tree.link("sub", "alias");
  tree.file("file");

  dos::DirId a, b, c;
  ASSERT_TRUE(dos::dirid("sub", a));
  ASSERT_TRUE(dos::dirid("d:alias\\", b));
  ASSERT_TRUE(dos::dirid("sub\\..", c));
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a == c);
  EXPECT_FALSE(dos::dirid("file", c));
  EXPECT_FALSE(dos::dirid("missing", c));
}

TEST(DosOpenRead, OpensRegularFilesOnly) {
  ScratchTree tree;
  tree.file("text", "abc\r\n\x1a" "def");
  tree.link("text", "alias");
  tree.dir("dir");
  tree.fifo("fifo");
  tree.link("fifo", "fifolink");
  tree.link("/dev/null", "device");

  struct Refusal {
    const char* name;
    dos::Outcome outcome;
  };
  const Refusal refusals[] = {
      {"dir", dos::Outcome::wrongKind},     {"fifo", dos::Outcome::wrongKind},
      {"fifolink", dos::Outcome::wrongKind}, {"device", dos::Outcome::wrongKind},
      {"d:", dos::Outcome::wrongKind},      {"missing", dos::Outcome::absent},
      {"text\\x", dos::Outcome::absent},
  };
  for (const Refusal& r : refusals) {
    dos::OpenFile file;
    EXPECT_EQ(dos::openread(r.name, dos::OpenMode::regularOnly, file), r.outcome) << r.name;
  }

  dos::OpenFile file;
  ASSERT_EQ(dos::openread("d:alias", dos::OpenMode::regularOnly, file), dos::Outcome::ok);
  EXPECT_TRUE(file.sized);
  EXPECT_EQ(file.size, 9u);
  char buf[64];
  // Bytes come as they are: no line-end or end-of-file translation.
  ASSERT_EQ(dos::readfile(file.handle, buf, sizeof buf), 9);
  EXPECT_EQ(std::string(buf, 9), "abc\r\n\x1a" "def");
  EXPECT_EQ(dos::readfile(file.handle, buf, sizeof buf), 0);
  dos::closefile(file.handle);
  EXPECT_EQ(dos::readfile(file.handle, buf, sizeof buf), -1);
}

TEST(DosOpenRead, OpensPipesAndDevicesAsStreamsOnly) {
  ScratchTree tree;
  tree.dir("dir");
  tree.link("/dev/null", "device");
  dos::OpenFile file;
  ASSERT_EQ(dos::openread("device", dos::OpenMode::stream, file), dos::Outcome::ok);
  EXPECT_FALSE(file.sized);
  char buf[4];
  EXPECT_EQ(dos::readfile(file.handle, buf, sizeof buf), 0);
  dos::closefile(file.handle);
  EXPECT_EQ(dos::openread("dir", dos::OpenMode::stream, file), dos::Outcome::wrongKind);
}

TEST(DosClock, CountsMillisecondsForward) {
  const long first = dos::clockms();
  ::usleep(20000);
  const long second = dos::clockms();
  EXPECT_GE(first, 0);
  EXPECT_GE(second - first, 20);
}

TEST(DosIsatty, TellsAPipeFromATerminal) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  EXPECT_FALSE(dos::isterminal(fds[1]));
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST(DosAbortDeathTest, EndsWithTheRunTimesMessageAndCode3) {
  EXPECT_EXIT(dos::abnormalexit(), ::testing::ExitedWithCode(3), "^\r\nabnormal program termination\r\n$");
}

}  // namespace
