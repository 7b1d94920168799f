// The line reader on real files: what a window holds after each read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "line_reader.h"
#include "option_parser.h"
#include "option_reconcile.h"
#include "option_settings.h"
#include "qel.h"
#include "window.h"
#include "window_store.h"

namespace {

// A window over a scratch file, set up as a run sets up buffA.
class ReaderTest : public ::testing::Test {
 protected:
  void open(const std::string& content, std::initializer_list<const char*> options = {}) {
    qel_setidentity("zarn", "1.00", "QEL_ZARN", "test");
    setDefaultOptions();
    for (const char* o : options) parseOption(o, 0);
    // Must come before op.lookAhead is read below, as that count decides how many slots get a
    // record.
    reconcileOptions();
    makeTempLine();
    ASSERT_TRUE(allocWindow(buffA, std::size_t{64} * 1024));
    for (int i = 0; i < op.lookAhead; ++i) placeBlock(buffA, i, newLineRec(i));
    char name[] = "/tmp/zarn-reader-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    close(fd);
    // Set before the window is opened, so that TearDown deletes the file even if openWindow fails.
    path_ = name;
    ASSERT_TRUE(openWindow(buffA, path_.c_str(), false));
  }
  void TearDown() override {
    closeWindow(buffA);
    freeWindow(buffA);
    std::free(tempLine);
    if (!path_.empty()) std::remove(path_.c_str());
  }
  // Takes its length from matchLen, so a NUL inside the line does not cut the text short.
  std::string text(int slot) const {
    const LineRec* r = buffA.slots[slot];
    return std::string(reinterpret_cast<const char*>(r->matchText), r->matchLen);
  }
  std::string path_;
};

TEST_F(ReaderTest, LineNumbersGoPastThirtyTwoBits) {
  open("a\nb\n");
  // The next line read is number 0x100000000, which a 32-bit counter would wrap to 0.
  buffA.lineCount = 0xFFFFFFFFul;
  int truncated = 0;
  ASSERT_EQ(readLine(buffA, truncated), 1);
  ASSERT_EQ(readLine(buffA, truncated), 1);
  EXPECT_EQ(buffA.slots[0]->lineNo, 0x100000000ul);
  EXPECT_EQ(buffA.slots[1]->lineNo, 0x100000001ul);
  EXPECT_EQ(readLine(buffA, truncated), 0);
  EXPECT_EQ(buffA.atEof, 1);
}

TEST_F(ReaderTest, KeepsNulBytesAndStripsLineEnds) {
  // The explicit length of 12 carries the content past its NUL; without it the string would end
  // after "a". The last line has no line end and must still be read.
  open(std::string("a\0b \r\n\x1a\nlast", 12));
  int truncated = 0;
  for (int i = 0; i < 3; ++i) ASSERT_EQ(readLine(buffA, truncated), 1);
  // The blank before the CR LF goes too, while the 0x1a on the next line is kept as text and does
  // not end the file.
  EXPECT_EQ(text(0), std::string("a\0b", 3));
  EXPECT_EQ(text(1), "\x1a");
  EXPECT_EQ(text(2), "last");
  EXPECT_EQ(truncated, 0);
}

TEST_F(ReaderTest, SkipsEmptyLinesButCountsThem) {
  open("\n  \nx\n", {"/E"});
  int truncated = 0;
  // One read passes over both the empty line and the line of blanks, so x lands in slot 0 but
  // keeps its file line number, 3.
  ASSERT_EQ(readLine(buffA, truncated), 1);
  EXPECT_EQ(text(0), "x");
  EXPECT_EQ(buffA.slots[0]->lineNo, 3ul);
}

}  // namespace
