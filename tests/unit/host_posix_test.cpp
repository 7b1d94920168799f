// The platform layer's host services on a real scratch tree: host spelling of
// DOS paths, the absolute DOS form, file status, directory identity, opening and
// reading files, the clock, the terminal test and abnormal termination.
#include "dos/dos.h"
#include "dos/dos_host.h"
#include "dos/dos_pattern.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>
#include <vector>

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

TEST(PosixHostList, TellsTheRootFromEveryDirectoryBelowIt) {
  ScratchTree tree;
  tree.dir("sub");
  struct Case {
    std::string dir;
    bool root;
  };
  const Case cases[] = {
      {"\\", true}, {"d:\\", true}, {tree.dosRoot() + "\\", false},
      {tree.dosRoot() + "\\sub\\", false}, {tree.dosRoot() + "\\sub\\..\\..\\", false},
  };
  for (const Case& c : cases) {
    std::vector<dos::HostEntry> entries;
    bool isRoot = !c.root;
    ASSERT_EQ(dos::nativeHost().list(c.dir, entries, isRoot), dos::Outcome::ok) << c.dir;
    EXPECT_EQ(isRoot, c.root) << c.dir;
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
  // A file opened to be read soon (the work ahead's, from the disk) is one
  // opened as any other.
  for (const dos::OpenMode mode : {dos::OpenMode::regularOnly, dos::OpenMode::regularSoon}) {
    for (const Refusal& r : refusals) {
      dos::OpenFile file;
      EXPECT_EQ(dos::openread(r.name, mode, file), r.outcome) << r.name;
    }
    dos::OpenFile file;
    ASSERT_EQ(dos::openread("alias", mode, file), dos::Outcome::ok);
    char soon[16];
    EXPECT_EQ(dos::readfile(file.handle, soon, sizeof soon), 9);
    dos::closefile(file.handle);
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

// The whole of a file through openread and readfile, `chunk` bytes a read.
std::string readAll(const char* name, std::size_t chunk = 65536) {
  dos::OpenFile file;
  if (dos::openread(name, dos::OpenMode::regularOnly, file) != dos::Outcome::ok) return "(no open)";
  std::string text, buf(chunk, '\0');
  for (std::int64_t n; (n = dos::readfile(file.handle, &buf[0], chunk)) > 0;)
    text.append(buf, 0, static_cast<std::size_t>(n));
  dos::closefile(file.handle);
  return text;
}

// Runs a search for the files of `pattern` to its end, as a group compare does.
void searchAll(const char* pattern) {
  dos::find_t rec;
  for (int rc = dos::_dos_findfirst(pattern, DOS_A_HIDDEN, &rec); rc == 0;
       rc = dos::_dos_findnext(&rec)) {
  }
  dos::_dos_findclose(&rec);
}

TEST(DosOpenRead, OpensEachFileByNameAfterItsSearch) {
  // Once a run is over, nothing of its searches is kept: what the name holds
  // at the open is what is read, also in a directory put in the place of the
  // searched one.
  ScratchTree tree;
  tree.dir("sub");
  tree.file("sub/f", "one\n");
  tree.file("sub/g", "g\n");
  searchAll("sub\\*.*");
  EXPECT_EQ(readAll("sub\\f"), "one\n");
  dos::endrun();
  tree.file("sub/f.new", "two\n");
  ASSERT_EQ(::rename("sub/f.new", "sub/f"), 0);
  EXPECT_EQ(readAll("sub\\f"), "two\n");
  ASSERT_EQ(::unlink("sub/g"), 0);
  EXPECT_EQ(readAll("sub\\g"), "(no open)");
  ASSERT_EQ(::rename("sub", "old"), 0);
  tree.dir("sub");
  tree.file("sub/f", "three\n");
  searchAll("sub\\*.*");
  EXPECT_EQ(readAll("sub\\f"), "three\n");
  dos::endrun();
  EXPECT_EQ(readAll("old\\f"), "two\n");
}

TEST(DosOpenRead, TakesALinkToItselfAsAbsent) {
  // A link that leads to itself is no file and no failure: it is absent, so
  // that a name spelt in another case is looked for, and found, whether the
  // file is opened by its path or from the handle of a searched directory.
  ScratchTree tree;
  tree.link("loop", "loop");
  tree.link("looped", "looped");
  tree.file("LOOPED", "found\n");
  tree.dir("sub");
  tree.link("self", "sub/self");
  tree.file("sub/SELF", "in sub\n");
  dos::OpenFile file;
  EXPECT_EQ(dos::openread("loop", dos::OpenMode::regularOnly, file), dos::Outcome::absent);
  EXPECT_EQ(dos::openread("loop", dos::OpenMode::stream, file), dos::Outcome::absent);
  EXPECT_EQ(readAll("looped"), "found\n");
  searchAll("sub\\*.*");
  EXPECT_EQ(readAll("sub\\self"), "in sub\n");
  searchAll("*.*");  // lets the directory handles go before the tree does
}

TEST(DosReadFile, ReadsAFileThatIsNotInMemoryAsAnyOther) {
  // Reads first ask not to wait for the disk: a file evicted from memory, or
  // only partly in it, reads as it does from memory, in reads of any size.
  ScratchTree tree;
  std::string text;
  for (int k = 0; text.size() < (3u << 20); ++k) text += "line " + std::to_string(k) + "\n";
  tree.file("big", text);
  const int fd = ::open("big", O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::fsync(fd), 0);
  ASSERT_EQ(::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED), 0);
  EXPECT_EQ(readAll("big", 70001), text);
  ASSERT_EQ(::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED), 0);
  char middle[4096];
  ASSERT_EQ(::pread(fd, middle, sizeof middle, 1 << 20), static_cast<ssize_t>(sizeof middle));
  ::close(fd);
  EXPECT_EQ(readAll("big", 1 << 20), text);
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
  EXPECT_EXIT(dos::abnormalexit(), ::testing::ExitedWithCode(3),
              "^\r\nabnormal program termination\r\n$");
}

}  // namespace
