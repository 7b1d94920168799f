// The fast path of a comparison on real files: what it takes from two files
// is a run of whole equal lines, each within the width, counted right, and it
// stops only where the comparison must look at a line itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "equal_lines.h"
#include "line_store.h"
#include "option_parser.h"
#include "option_reconcile.h"
#include "option_settings.h"
#include "qel.h"
#include "window.h"
#include "window_store.h"

namespace {

std::string scratch(const std::string& content) {
  char name[] = "/tmp/zarn-equal-XXXXXX";
  const int fd = mkstemp(name);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
  close(fd);
  return name;
}

// Text of `bytes` bytes or a little more: mostly short lines, with long
// lines, empty lines and carriage returns among them, and stretches of
// either kind long enough to span many blocks of 64 bytes.
std::string text(std::mt19937& rng, std::size_t bytes) {
  std::string t;
  std::uniform_int_distribution<int> pick(0, 99), letter('a', 'z');
  bool dense = true;
  while (t.size() < bytes) {
    if (pick(rng) < 3) dense = !dense;
    const int kind = pick(rng);
    std::size_t len = dense ? 1 + static_cast<std::size_t>(pick(rng)) / 2
                            : 60 + static_cast<std::size_t>(pick(rng)) * 4;
    if (kind < 4) len = 0;
    for (std::size_t k = 0; k < len; ++k) t += static_cast<char>(letter(rng));
    if (kind >= 4 && kind < 7) t += '\r';
    t += '\n';
  }
  return t;
}

class EqualLinesTest : public ::testing::Test {
 protected:
  // Runs the fast path over files `a` and `b` under `options`, read through
  // buffers of `buffer` bytes, and checks what it took.
  void check(const std::string& a, const std::string& b, std::initializer_list<const char*> options,
             std::size_t buffer, const std::string& what) {
    qel_setidentity("zarn", "1.00", "QEL_ZARN", "test");
    setDefaultOptions();
    for (const char* o : options) parseOption(o, 0);
    reconcileOptions();
    makeTempLine();
    const std::string nameA = scratch(a), nameB = scratch(b);
    for (Window* w : {&buffA, &buffB}) {
      ASSERT_TRUE(allocWindow(*w, buffer));
      for (int i = 0; i < op.lookAhead; ++i) placeBlock(*w, i, newLineRec(i));
    }
    ASSERT_TRUE(openWindow(buffA, nameA.c_str(), false));
    ASSERT_TRUE(openWindow(buffB, nameB.c_str(), false));
    skipEqualLines(buffA, buffB);
    const std::size_t taken =
        static_cast<std::size_t>(buffA.in.offset) - (buffA.in.end - buffA.in.pos);
    const std::size_t takenB =
        static_cast<std::size_t>(buffB.in.offset) - (buffB.in.end - buffB.in.pos);
    const qel_count lines = buffA.lineCount;
    const qel_count linesB = buffB.lineCount;
    for (Window* w : {&buffA, &buffB}) {
      closeWindow(*w);
      freeWindow(*w);
    }
    std::free(tempLine);
    std::remove(nameA.c_str());
    std::remove(nameB.c_str());

    ASSERT_EQ(taken, takenB) << what;
    ASSERT_EQ(lines, linesB) << what;
    ASSERT_LE(taken, a.size()) << what;
    ASSERT_LE(taken, b.size()) << what;
    EXPECT_EQ(a.compare(0, taken, b, 0, taken), 0) << what;
    // Whole lines, each within the width, counted.
    const std::size_t room = static_cast<std::size_t>(op.width) + 1;
    qel_count count = 0;
    for (std::size_t at = 0; at < taken;) {
      const std::size_t nl = a.find('\n', at);
      ASSERT_NE(nl, std::string::npos) << what;
      ASSERT_LE(nl + 1, taken) << what << ": a part of a line at " << at;
      ASSERT_LE(nl + 1 - at, room) << what << ": a line too long at " << at;
      ++count;
      at = nl + 1;
    }
    EXPECT_EQ(lines, count) << what;
    // It stopped where it had to: near an end, or at a line that differs or
    // is too long.
    if (a.size() - taken < room || b.size() - taken < room) return;
    const std::size_t nl = a.find('\n', taken);
    const bool tooLong = nl == std::string::npos || nl + 1 - taken > room;
    const bool differs =
        !tooLong && a.compare(taken, nl + 1 - taken, b, taken, nl + 1 - taken) != 0;
    EXPECT_TRUE(tooLong || differs) << what << ": stopped at " << taken << " of " << a.size();
  }
};

TEST_F(EqualLinesTest, TakesEveryEqualLineUpToWhereTheComparisonMustLook) {
  std::mt19937 rng(20261225);
  for (int round = 0; round < 120; ++round) {
    const std::string a = text(rng, 1000 + rng() % 200000);
    std::string b = a;
    std::string change = "identical";
    switch (round % 4) {
      case 1: {
        // One byte changed, anywhere, a line end too.
        const std::size_t at = rng() % b.size();
        b[at] = b[at] == 'x' ? 'y' : 'x';
        change = "byte " + std::to_string(at) + " changed";
        break;
      }
      case 2:
        b.resize(rng() % b.size());
        change = "file 2 cut at " + std::to_string(b.size());
        break;
      case 3:
        b.insert(rng() % b.size(), "inserted\n");
        change = "a line inserted";
        break;
      default: break;
    }
    const char* widths[] = {"/W127", "/W126", "/W125", "/W100", "/W300", "/W32764"};
    const char* width = widths[round % 6];
    const std::size_t buffers[] = {4096, 16384, 65536};
    const std::size_t buffer = buffers[round % 3];
    check(a, b, {width}, buffer,
          "round " + std::to_string(round) + ", " + change + ", " + width + ", buffer " +
              std::to_string(buffer));
  }
}

// Files long enough to be read through the wide areas, a block ahead.
TEST_F(EqualLinesTest, TakesEqualLinesAcrossTheBlocksOfLongFiles) {
  std::mt19937 rng(7);
  const std::string a = text(rng, std::size_t{5} << 20);
  for (const std::size_t at : {std::size_t{0}, std::size_t{1} << 20, (std::size_t{1} << 20) + 63,
                               std::size_t{3} << 20, a.size() - 2}) {
    std::string b = a;
    b[at] = b[at] == 'x' ? 'y' : 'x';
    check(a, b, {}, 65536, "byte " + std::to_string(at) + " changed");
  }
  check(a, a, {}, 65536, "identical");
}

}  // namespace
