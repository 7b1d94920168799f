// The work ahead over the in-memory host, with threads of its own: what a
// thread opened ahead is handed over as the comparison would have read it, a
// file is never opened twice for one telling, what changes after it was read
// ahead is seen as it was then, a failure ahead leaves the file to the
// comparison, and the threads wake only for work and end with their owner.
#include "dos/work_ahead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "dos/host_fake.h"

namespace {

using dos::OpenedAhead;
using dos::WorkAhead;

// A thread of the work ahead that never ends would hang the suite: each test
// here fails by a watchdog well before the suite's own timeout.
class Watchdog {
 public:
  Watchdog() : thread_([this] { watch(); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      over_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

 private:
  void watch() {
    std::unique_lock<std::mutex> hold(lock_);
    if (!wake_.wait_for(hold, std::chrono::seconds(20), [this] { return over_; })) {
      std::fprintf(stderr, "a work-ahead test did not end within 20 s\n");
      std::abort();
    }
  }
  std::mutex lock_;
  std::condition_variable wake_;
  bool over_ = false;
  std::thread thread_;
};

class WorkAheadTest : public ::testing::Test {
 protected:
  WorkAheadTest() { fake.dir("d"); }

  static std::string nameOf(int k) { return "d/f" + std::to_string(k); }
  static std::string textOf(int k, std::size_t size = 0) {
    std::string text = "line of file " + std::to_string(k) + "\n";
    while (text.size() < size) text += text;
    if (size != 0) text.resize(size);
    return text;
  }
  void files(int n) {
    for (int k = 0; k < n; ++k) fake.file(nameOf(k), textOf(k));
  }
  // The files just past the comparison's are its own: a test tells these
  // first, and takes them (the comparison opens them itself) once the
  // threads are done, so that every file after them is one opened ahead.
  void tellLead(WorkAhead& ahead) {
    for (std::size_t k = 0; k < WorkAhead::kLeftToComparison; ++k) {
      fake.file("d/lead" + std::to_string(k), "lead\n");
      ahead.willOpen("d/lead" + std::to_string(k));
    }
  }
  void takeLead(WorkAhead& ahead) {
    for (std::size_t k = 0; k < WorkAhead::kLeftToComparison; ++k) {
      OpenedAhead opened;
      EXPECT_FALSE(ahead.take("d/lead" + std::to_string(k), opened)) << k;
    }
  }
  // Tells the lead and then files 0 to n - 1 (each `times` over, one after
  // the other), lets the threads open them all, and takes the lead.
  void tellAndSettle(WorkAhead& ahead, int n, int times = 1) {
    tellLead(ahead);
    for (int k = 0; k < n; ++k)
      for (int t = 0; t < times; ++t) ahead.willOpen(nameOf(k));
    ahead.settle();
    takeLead(ahead);
  }
  // The whole of a file taken from the work ahead: its first bytes, then the
  // rest from its handle.
  std::string takeAll(WorkAhead& ahead, const std::string& path, bool& taken) {
    OpenedAhead opened;
    taken = ahead.take(path, opened);
    if (!taken) return "";
    std::string text(reinterpret_cast<const char*>(opened.bytes), opened.size);
    if (!opened.whole) {
      char buf[4096];
      for (std::int64_t n; (n = fake.readFile(opened.file.handle, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    }
    if (opened.file.handle >= 0) fake.closeFile(opened.file.handle);
    ahead.release(opened.ticket);
    return text;
  }

  Watchdog watchdog;
  dos::FakeHost fake;
};

TEST_F(WorkAheadTest, HandsOverEachFileOpenedAheadWithItsFirstBytesInOrder) {
  // Small files are read whole and closed; one larger than a block keeps its
  // handle, at the end of its first block. Each is opened once.
  files(40);
  const std::string large = textOf(99, WorkAhead::kBlock + 1000);
  fake.file("d/large", large);
  WorkAhead ahead(fake, 4);
  tellLead(ahead);
  for (int k = 0; k < 40; ++k) ahead.willOpen(nameOf(k));
  ahead.willOpen("d/large");
  ahead.settle();
  EXPECT_GE(ahead.threadsStarted(), 1u);
  EXPECT_LE(ahead.threadsStarted(), 4u);
  EXPECT_EQ(fake.openHandles(), 1u);
  takeLead(ahead);
  EXPECT_EQ(fake.timesOpened("d/lead0"), 0u);
  for (int k = 0; k < 40; ++k) {
    bool taken = false;
    EXPECT_EQ(takeAll(ahead, nameOf(k), taken), textOf(k)) << k;
    EXPECT_TRUE(taken) << k;
    EXPECT_EQ(fake.timesOpened(nameOf(k)), 1u) << k;
  }
  OpenedAhead opened;
  ASSERT_TRUE(ahead.take("d/large", opened));
  EXPECT_FALSE(opened.whole);
  EXPECT_EQ(opened.size, WorkAhead::kBlock);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(opened.bytes), opened.size),
            large.substr(0, WorkAhead::kBlock));
  char rest[2000];
  EXPECT_EQ(fake.readFile(opened.file.handle, rest, sizeof rest), 1000);
  EXPECT_EQ(std::string(rest, 1000), large.substr(WorkAhead::kBlock));
  fake.closeFile(opened.file.handle);
  ahead.release(opened.ticket);
  ahead.stop();
  EXPECT_EQ(fake.openHandles(), 0u);
}

TEST_F(WorkAheadTest, ComparesAFileAsItWasWhenItWasReadAhead) {
  // What happens to a file after a thread read it is not seen: the bytes are
  // those of the read. A file not yet read when it changed is the
  // comparison's, and is seen as it is.
  struct Case {
    const char* what;
    std::function<void(dos::FakeHost&)> change;
  };
  const Case cases[] = {
      {"vanished", [](dos::FakeHost& h) { h.remove("d/f3"); }},
      {"grown", [](dos::FakeHost& h) { h.append("d/f3", "more\n"); }},
      {"shrunk", [](dos::FakeHost& h) { h.truncate("d/f3", 2); }},
      {"a directory now",
       [](dos::FakeHost& h) {
         h.remove("d/f3");
         h.dir("d/f3");
       }},
      {"a FIFO now",
       [](dos::FakeHost& h) {
         h.remove("d/f3");
         h.special("d/f3");
       }},
  };
  for (const Case& c : cases) {
    fake.remove("d");
    fake.dir("d");
    files(8);
    WorkAhead ahead(fake, 2);
    tellAndSettle(ahead, 8);
    c.change(fake);
    bool taken = false;
    for (int k = 0; k < 3; ++k) takeAll(ahead, nameOf(k), taken);
    EXPECT_EQ(takeAll(ahead, "d/f3", taken), textOf(3)) << c.what;
    EXPECT_TRUE(taken) << c.what;
    ahead.stop();
    EXPECT_EQ(fake.openHandles(), 0u) << c.what;
  }
}

TEST_F(WorkAheadTest, LeavesAFileThatFailedAheadToTheComparison) {
  // An open refused (even for lack of memory) or a read that fails ahead is
  // not handed over: the comparison opens the file itself and meets the
  // failure, or not, on its own. The files after it are handed over.
  files(6);
  fake.readError("d/f1", 3);
  fake.failOpens("d/f2", 1, dos::Outcome::noMemory);
  WorkAhead ahead(fake, 3);
  tellAndSettle(ahead, 6);
  bool taken = false;
  EXPECT_EQ(takeAll(ahead, nameOf(0), taken), textOf(0));
  EXPECT_TRUE(taken);
  for (int k : {1, 2}) {
    OpenedAhead opened;
    EXPECT_FALSE(ahead.take(nameOf(k), opened)) << k;
    EXPECT_EQ(opened.bytes, nullptr) << k;
  }
  for (int k = 3; k < 6; ++k) {
    EXPECT_EQ(takeAll(ahead, nameOf(k), taken), textOf(k)) << k;
    EXPECT_TRUE(taken) << k;
  }
  ahead.stop();
  EXPECT_EQ(fake.openHandles(), 0u);
}

TEST_F(WorkAheadTest, HandsOverAPathToldTwiceOnceForEachTelling) {
  // A folder compared with itself tells each path twice, one after the other:
  // each telling is a file of its own, with bytes of its own, both in use at
  // once. (All of them within the files a thread may open ahead at a time.)
  files(24);
  WorkAhead ahead(fake, 4);
  tellAndSettle(ahead, 24, 2);
  for (int k = 0; k < 24; ++k) {
    OpenedAhead first, second;
    ASSERT_TRUE(ahead.take(nameOf(k), first)) << k;
    ASSERT_TRUE(ahead.take(nameOf(k), second)) << k;
    EXPECT_NE(first.bytes, second.bytes) << k;
    EXPECT_NE(first.ticket, second.ticket) << k;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first.bytes), first.size), textOf(k));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(second.bytes), second.size), textOf(k));
    ahead.release(first.ticket);
    ahead.release(second.ticket);
    EXPECT_EQ(fake.timesOpened(nameOf(k)), 2u) << k;
  }
}

TEST_F(WorkAheadTest, GivesUpWhatTheComparisonPassedBy) {
  // Files told and then passed by (the comparison went on without them) are
  // closed, and so is every file not taken when the work ahead stops; a path
  // never told is no file of its own.
  files(20);
  WorkAhead ahead(fake, 2);
  tellAndSettle(ahead, 20);
  OpenedAhead opened;
  EXPECT_FALSE(ahead.take("d/untold", opened));
  bool taken = false;
  EXPECT_EQ(takeAll(ahead, nameOf(5), taken), textOf(5));
  EXPECT_TRUE(taken);
  EXPECT_FALSE(ahead.take(nameOf(1), opened));
  ahead.stop();
  EXPECT_EQ(fake.openHandles(), 0u);
  EXPECT_FALSE(ahead.take(nameOf(6), opened));
}

TEST_F(WorkAheadTest, DoesNothingWithoutThreadsNorBeforeItIsTold) {
  files(4);
  WorkAhead none(fake, 0);
  none.willOpen(nameOf(0));
  OpenedAhead opened;
  EXPECT_FALSE(none.take(nameOf(0), opened));
  EXPECT_EQ(none.threadsStarted(), 0u);
  EXPECT_TRUE(fake.opened.empty());

  WorkAhead idle(fake, 4);
  EXPECT_EQ(idle.threadsStarted(), 0u);
  EXPECT_EQ(dos::workThreadsFor(1), 0u);
  EXPECT_EQ(dos::workThreadsFor(2), 1u);
  EXPECT_EQ(dos::workThreadsFor(16), 15u);
}

// Waits until `done` holds, for at most five seconds: work that threads
// should do without being asked again.
bool eventually(const std::function<bool()>& done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST_F(WorkAheadTest, WakesAThreadOnlyForABatchOfWork) {
  // Work told wakes a sleeping thread by itself, a wake buys a batch of
  // files, not one, and a thread with no work sleeps: with nothing told, no
  // wake comes. A file is handed over once at most; what no thread reached
  // before the comparison is its own.
  files(64);
  WorkAhead ahead(fake, 4);
  const int lead = static_cast<int>(WorkAhead::kLeftToComparison);
  for (std::size_t round = 1; round <= 8; ++round) {
    for (int k = 0; k < 64; ++k) ahead.willOpen(nameOf(k));
    ASSERT_TRUE(eventually([&] { return fake.timesOpened(nameOf(lead)) == round && ahead.idle(); }))
        << "round " << round << ": no thread was woken for the files told";
    std::size_t handed = 0;
    for (int k = 0; k < 64; ++k) {
      bool taken = false;
      takeAll(ahead, nameOf(k), taken);
      handed += taken ? 1 : 0;
      EXPECT_LE(fake.timesOpened(nameOf(k)), round) << round << " " << k;
      if (k < lead) {
        EXPECT_FALSE(taken) << round << " " << k;
      }
    }
    EXPECT_GE(handed, 1u) << round;
  }
  // A wake for every file would be 56 a round; each wake comes for a batch
  // of four files at least.
  const std::size_t wakes = ahead.wakes();
  EXPECT_LE(wakes, 8u * 56u / 4u);
  EXPECT_LE(ahead.threadsStarted(), 4u);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(ahead.wakes(), wakes);
}

TEST_F(WorkAheadTest, StartsMoreThreadsWhereTheyWaitForTheDisk) {
  // Threads that open files from memory are two at most, for they contend
  // for more CPU time than they save; threads that wait for the disk (reads
  // of 2 ms, as the fake's cold reads are) keep more requests in flight.
  for (const bool cold : {false, true}) {
    fake.remove("d");
    fake.dir("d");
    fake.cold = cold;
    for (int k = 0; k < 128; ++k) fake.file(nameOf(k), textOf(k));
    WorkAhead ahead(fake, 6);
    for (int k = 0; k < 64; ++k) ahead.willOpen(nameOf(k));
    // The fake counts the opens of both passes.
    const std::size_t times = cold ? 2 : 1;
    ASSERT_TRUE(eventually([&] {
      for (int k = static_cast<int>(WorkAhead::kLeftToComparison); k < 64; ++k)
        if (fake.timesOpened(nameOf(k)) != times) return false;
      return ahead.idle();
    }));
    for (int k = 0; k < 64; ++k) {
      bool taken = false;
      takeAll(ahead, nameOf(k), taken);
    }
    for (int k = 64; k < 128; ++k) ahead.willOpen(nameOf(k));
    if (cold)
      EXPECT_GT(ahead.threadsStarted(), 2u);
    else
      EXPECT_LE(ahead.threadsStarted(), 2u);
  }
}

}  // namespace
