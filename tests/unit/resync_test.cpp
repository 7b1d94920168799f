// The indexed resync search against the plain one: the same files go through
// two pairs of windows, one searched by seekResync and confirmResync, the other
// by the plain scan of every slot against every slot, and after every search
// both pairs must hold the same lines with the same candidate.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "line_reader.h"
#include "option_parser.h"
#include "option_reconcile.h"
#include "option_settings.h"
#include "qel.h"
#include "resync.h"
#include "window.h"
#include "window_store.h"

namespace {

// The reference: every slot of A from from1, each against every slot of B
// from from2, as the comparison scanned them before the windows had an index.
int plainSeek(Window& A, Window& B, int from1, int from2) {
  int i1 = from1 < 0 ? 0 : from1;
  if (from2 < 0) from2 = 0;
  while (i1 < A.used) {
    bool dropped = false;
    for (int i2 = from2; i2 < B.used; ++i2) {
      if (!sameLine(A.slots[i1], B.slots[i2])) continue;
      while (i1 > 0 && i2 > 0 && sameLine(A.slots[i1 - 1], B.slots[i2 - 1])) {
        --i1;
        --i2;
      }
      if (i1 != 0 || i2 != 0) {
        A.syncAt = i1;
        B.syncAt = i2;
        A.matches = B.matches = 1;
        return 1;
      }
      dropLines(A, 1);
      dropLines(B, 1);
      if (from2 > 0) --from2;
      dropped = true;
      break;
    }
    i1 = dropped ? 0 : i1 + 1;
  }
  resetSync(A);
  resetSync(B);
  return 0;
}

// The confirmation as it is described, not as confirmResync is written: a
// candidate holds the equal pairs that follow one another from its start, up to
// the resync count, among the lines that both windows hold. When those pairs
// run into a mismatch first, the candidate fails, and a new one is searched for:
// file 1's newest line against the whole of file 2's window, else the whole of
// file 1's window against file 2's newest line; a new candidate is held to the
// same rule from its own start. 1 when a candidate remains.
int plainConfirm(Window& A, Window& B) {
  for (;;) {
    const int held = std::min(A.used - A.syncAt, B.used - B.syncAt);
    int run = 0;
    while (run < held && run < op.resyncLines &&
           sameLine(A.slots[A.syncAt + run], B.slots[B.syncAt + run]))
      ++run;
    if (run == held || run == op.resyncLines) {
      A.matches = B.matches = run;
      return 1;
    }
    if (plainSeek(A, B, A.used - 1, 0) == 0 && plainSeek(A, B, 0, B.used - 1) == 0) return 0;
  }
}

// One pair of windows and the search that serves it.
struct Side {
  Window& A;
  Window& B;
  std::function<int(int, int)> seek;
  std::function<int()> confirm;
};

std::string describe(const Window& w) {
  std::ostringstream s;
  s << "used " << w.used << " syncAt " << w.syncAt << " matches " << w.matches << " eof "
    << w.atEof << " count " << w.lineCount << " lines";
  for (int i = 0; i < w.used; ++i) s << ' ' << w.slots[i]->lineNo;
  return s.str();
}

// Lines drawn from a few texts, some far more often than others, that differ
// only in blanks and case, so that /B and /I join some of them and /E drops
// others.
std::string randomText(std::mt19937& rng, int lines) {
  static const char* const texts[] = {"a",   "a",   "a",     "b",   "A",  "a b", "a  b",
                                      "a\tb", "A B", "",      "  ",  "x",  "a ",  " a",
                                      "c",   "d",   "a\r",   "B",   "e f", "E  F"};
  const int n = sizeof texts / sizeof texts[0];
  std::string out;
  std::uniform_int_distribution<int> pick(0, n - 1);
  std::uniform_int_distribution<int> rare(0, 999);
  for (int i = 0; i < lines; ++i) {
    // Now and then a line that occurs once.
    if (rare(rng) < 30)
      out += "u" + std::to_string(rng());
    else
      out += texts[pick(rng)];
    out += '\n';
  }
  return out;
}

// Records of a binary compare: bytes from a small alphabet.
std::string randomBytes(std::mt19937& rng, int bytes) {
  std::string out;
  std::uniform_int_distribution<int> pick(0, 2);
  for (int i = 0; i < bytes; ++i) out += "aAb"[pick(rng)];
  return out;
}

class ResyncTest : public ::testing::Test {
 protected:
  void setUpRun(const std::vector<std::string>& options) {
    qel_setidentity("zarn", "1.00", "QEL_ZARN", "test");
    setDefaultOptions();
    for (const std::string& o : options) parseOption(o.c_str(), 0);
    reconcileOptions();
    makeTempLine();
    for (Window* w : {&buffA, &buffB, &refA_, &refB_}) {
      ASSERT_TRUE(allocWindow(*w, std::size_t{64} * 1024));
      for (int i = 0; i < op.lookAhead; ++i) placeBlock(*w, i, newLineRec(i));
    }
    allocated_ = true;
  }
  void TearDown() override {
    if (allocated_) {
      for (Window* w : {&buffA, &buffB, &refA_, &refB_}) {
        closeWindow(*w);
        freeWindow(*w);
      }
      std::free(tempLine);
    }
    for (const std::string& p : paths_) std::remove(p.c_str());
  }
  std::string scratch(const std::string& content) {
    char name[] = "/tmp/zarn-resync-XXXXXX";
    const int fd = mkstemp(name);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    close(fd);
    paths_.push_back(name);
    return paths_.back();
  }
  void openPair(const std::string& text1, const std::string& text2) {
    const std::string& f1 = scratch(text1);
    const std::string& f2 = scratch(text2);
    name1_ = f1;
    name2_ = f2;
    ASSERT_TRUE(openWindow(buffA, name1_.c_str(), false));
    ASSERT_TRUE(openWindow(refA_, name1_.c_str(), false));
    ASSERT_TRUE(openWindow(buffB, name2_.c_str(), false));
    ASSERT_TRUE(openWindow(refB_, name2_.c_str(), false));
  }
  // The same on both sides, or a message that says where they part.
  ::testing::AssertionResult sameState(const char* what) {
    const std::string a = describe(buffA) + " | " + describe(buffB);
    const std::string r = describe(refA_) + " | " + describe(refB_);
    if (a == r) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << "\n indexed: " << a << "\n plain:   " << r;
  }

  // One pass of the comparison's main loop on one side: read a line into the
  // window that is behind, search or confirm, and purge a confirmed block. A
  // pass that finds both windows done purges them as the last block would.
  static void mainLoopPass(Side& s) {
    const int L = op.lookAhead;
    int truncated = 0;
    bool added = false;
    if (s.A.used < L && (s.B.used >= s.A.used || s.B.atEof) && readLine(s.A, truncated)) {
      added = true;
      if (s.A.matches == 0) s.seek(s.A.used - 1, 0);
    }
    if (!added && s.B.used < L && (s.B.used < s.A.used || s.A.atEof) &&
        readLine(s.B, truncated) && s.B.matches == 0)
      s.seek(0, s.B.used - 1);
    if (s.A.matches > 0) s.confirm();
    const bool full = !((!s.A.atEof && s.A.used < L) || (!s.B.atEof && s.B.used < L));
    if (s.A.matches >= op.resyncLines || full) {
      dropLines(s.A, 0);
      dropLines(s.B, 0);
    }
  }
  bool done() const { return buffA.atEof && buffB.atEof && buffA.used == 0 && buffB.used == 0; }

  // The two files through the comparison's own order of reads and searches.
  void runMainLoop() {
    for (int pass = 0; !done() && pass < 1000000; ++pass) {
      mainLoopPass(indexed_);
      mainLoopPass(plain_);
      ASSERT_TRUE(sameState(("pass " + std::to_string(pass)).c_str()));
    }
    EXPECT_TRUE(done());
  }

  // Reads, searches from any slots, confirmations and purges in random order.
  void runRandomSteps(std::mt19937& rng, int steps) {
    std::uniform_int_distribution<int> action(0, 9);
    for (int step = 0; step < steps; ++step) {
      const int a = action(rng);
      int truncated = 0;
      int got = 0, want = 0;
      std::string what = "step " + std::to_string(step) + " action " + std::to_string(a);
      if (a <= 3) {  // a line into one window
        Window& w = a <= 1 ? buffA : buffB;
        Window& r = a <= 1 ? refA_ : refB_;
        if (w.used < op.lookAhead) {
          got = readLine(w, truncated);
          want = readLine(r, truncated);
        }
      } else if (a == 4) {
        got = seekResync(buffA, buffB, buffA.used - 1, 0);
        want = plainSeek(refA_, refB_, refA_.used - 1, 0);
      } else if (a == 5) {
        got = seekResync(buffA, buffB, 0, buffB.used - 1);
        want = plainSeek(refA_, refB_, 0, refB_.used - 1);
      } else if (a == 6) {  // a search from any slots
        const int from1 = std::uniform_int_distribution<int>(0, buffA.used)(rng);
        const int from2 = std::uniform_int_distribution<int>(0, buffB.used)(rng);
        what += " from " + std::to_string(from1) + "," + std::to_string(from2);
        got = seekResync(buffA, buffB, from1, from2);
        want = plainSeek(refA_, refB_, from1, from2);
      } else if (a == 7 && buffA.matches > 0) {
        got = confirmResync(buffA, buffB);
        want = plainConfirm(refA_, refB_);
      } else if (a == 8) {  // purge both heads, as a block report does
        const int n1 = std::uniform_int_distribution<int>(0, buffA.used)(rng);
        const int n2 = std::uniform_int_distribution<int>(0, buffB.used)(rng);
        dropLines(buffA, n1);
        dropLines(buffB, n2);
        dropLines(refA_, n1);
        dropLines(refB_, n2);
      }
      ASSERT_EQ(got, want) << what;
      ASSERT_TRUE(sameState(what.c_str()));
    }
  }

  Window refA_, refB_;
  Side indexed_{buffA, buffB, [](int f1, int f2) { return seekResync(buffA, buffB, f1, f2); },
                [] { return confirmResync(buffA, buffB); }};
  Side plain_{refA_, refB_, [this](int f1, int f2) { return plainSeek(refA_, refB_, f1, f2); },
              [this] { return plainConfirm(refA_, refB_); }};
  std::vector<std::string> paths_;
  std::string name1_, name2_;
  bool allocated_ = false;
};

struct Setting {
  std::array<const char*, 3> options;  // unused places null
  bool binary;

  std::vector<std::string> with(const char* window) const {
    std::vector<std::string> all;
    for (const char* o : options)
      if (o != nullptr) all.emplace_back(o);
    all.emplace_back(window);
    return all;
  }
};

const Setting settings[] = {
    {{}, false},
    {{"/B"}, false},
    {{"/I"}, false},
    {{"/E"}, false},
    {{"/B", "/I", "/E"}, false},
    {{"/B", "/I", "/M"}, false},
    {{"/R", "/W2"}, true},
    {{"/R", "/W3", "/I"}, true},
};

const char* const windows[] = {"/L3,1", "/L4", "/L7,3", "/L20", "/L64,5", "/L300", "/L900,4"};

TEST_F(ResyncTest, MainLoopFindsWhatThePlainSearchFinds) {
  // Each setting with each window size, a few seeds each.
  for (const Setting& s : settings)
    for (const char* l : windows)
      for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(std::string(l) + " seed " + std::to_string(seed) + " options " +
                     (s.options[0] != nullptr ? s.options[0] : ""));
        std::mt19937 rng(seed * 7919u + static_cast<unsigned>(l[2]));
        setUpRun(s.with(l));
        const int n = std::uniform_int_distribution<int>(50, 1500)(rng);
        if (s.binary)
          openPair(randomBytes(rng, n), randomBytes(rng, n + 7));
        else
          openPair(randomText(rng, n), randomText(rng, n + 3));
        runMainLoop();
        TearDown();
        allocated_ = false;
        paths_.clear();
        if (HasFatalFailure()) return;
      }
}

TEST_F(ResyncTest, SearchesFromAnySlotsFindWhatThePlainSearchFinds) {
  for (const Setting& s : settings)
    for (const char* l : {"/L3,1", "/L8", "/L40,3", "/L150"})
      for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(std::string(l) + " seed " + std::to_string(seed));
        std::mt19937 rng(seed * 104729u + static_cast<unsigned>(l[2]));
        setUpRun(s.with(l));
        if (s.binary)
          openPair(randomBytes(rng, 3000), randomBytes(rng, 3000));
        else
          openPair(randomText(rng, 1500), randomText(rng, 1500));
        runRandomSteps(rng, 3000);
        TearDown();
        allocated_ = false;
        paths_.clear();
        if (HasFatalFailure()) return;
      }
}

}  // namespace
