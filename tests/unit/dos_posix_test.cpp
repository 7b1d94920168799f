// The platform layer's host services on a real scratch tree: host spelling of
// DOS paths, the absolute DOS form, file status, directory identity, opening and
// reading files, the clock, the terminal test and abnormal termination.
#include "dos/dos.h"

#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>

#include "scratch_tree.h"

namespace {

TEST(DosHostPath, SpellsADosPathForTheHost) {
  struct Case {
    const char* dos;
    const char* host;
  };
  const Case cases[] = {
      {"src\\a.c", "src/a.c"},   {"d:\\x", "/x"},   {"d:x", "x"},     {"d:", "."},
      {"d:.", "."},              {"\\", "/"},       {"d:\\", "/"},    {"a/b\\c", "a/b/c"},
      {"..\\x", "../x"},         {"", ""},          {"1:x", "1:x"},
  };
  for (const Case& c : cases) EXPECT_EQ(dos_hostpath(c.dos), c.host) << c.dos;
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
    ASSERT_TRUE(dos_fullpath(c.path, full)) << c.path;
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

  dos_stat_t st;
  ASSERT_EQ(_dos_stat("alias", &st), 0);
  EXPECT_EQ(st.mtime, 1000000000);
  EXPECT_NE(_dos_stat("dangling", &st), 0);
  EXPECT_NE(_dos_stat("nothing", &st), 0);
}

TEST(DosDirId, TellsOneDirectoryByAnyOfItsSpellings) {
  ScratchTree tree;
  tree.dir("sub");
  tree.link("sub", "alias");
  tree.file("file");

  DosDirId a, b, c;
  ASSERT_TRUE(dos_dirid("sub", a));
  ASSERT_TRUE(dos_dirid("d:alias\\", b));
  ASSERT_TRUE(dos_dirid("sub\\..", c));
  EXPECT_EQ(a, b);
  EXPECT_FALSE(a == c);
  EXPECT_FALSE(dos_dirid("file", c));
  EXPECT_FALSE(dos_dirid("missing", c));
}

TEST(DosOpenRead, OpensRegularFilesOnly) {
  ScratchTree tree;
  tree.file("text", "abc\r\n\x1a" "def");
  tree.link("text", "alias");
  tree.dir("dir");
  tree.fifo("fifo");
  tree.link("fifo", "fifolink");
  tree.link("/dev/null", "device");

  for (const char* refused : {"dir", "fifo", "fifolink", "device", "missing", "d:"}) {
    EXPECT_EQ(dos_openread(refused), -1) << refused;
  }

  const int fd = dos_openread("d:alias");
  ASSERT_GE(fd, 0);
  char buf[64];
  // Bytes come as they are: no line-end or end-of-file translation.
  ASSERT_EQ(dos_read(fd, buf, sizeof buf), 9);
  EXPECT_EQ(std::string(buf, 9), "abc\r\n\x1a" "def");
  EXPECT_EQ(dos_read(fd, buf, sizeof buf), 0);
  dos_close(fd);
  EXPECT_EQ(dos_read(fd, buf, sizeof buf), -1);
}

TEST(DosClock, CountsMillisecondsForward) {
  const long first = dos_clock();
  ::usleep(20000);
  const long second = dos_clock();
  EXPECT_GE(first, 0);
  EXPECT_GE(second - first, 20);
}

TEST(DosIsatty, TellsAPipeFromATerminal) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  EXPECT_FALSE(dos_isatty(fds[1]));
  ::close(fds[0]);
  ::close(fds[1]);
}

TEST(DosAbortDeathTest, EndsWithTheRunTimesMessageAndCode3) {
  EXPECT_EXIT(dos_abort(), ::testing::ExitedWithCode(3), "^\r\nabnormal program termination\r\n$");
}

}  // namespace
