// Read-ahead over the in-memory host: a file read ahead is compared as it was
// when it was read, whatever happens to it before the comparison opens it;
// each file is opened once; a reader that fails, a lack of buffers or of
// memory leaves the file to the comparison; and whole group compares give the
// same reports, in the same order, with and without the readers.
#include "dos/readahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dos/dos.h"
#include "dos/host_fake.h"
#include "fake_tree.h"
#include "file_pass.h"

namespace {

dos::ReadAhead::Limits limits(unsigned readers, std::size_t files, std::size_t block) {
  dos::ReadAhead::Limits l;
  l.readers = readers;
  l.files = files;
  l.block = block;
  l.hints = 64;
  return l;
}

// The whole of `path` as the comparison reads it: opened, read in reads of
// `chunk` bytes up to its size at the open, closed.
std::string readThrough(dos::Host& host, const std::string& path, std::size_t chunk = 5) {
  dos::OpenFile file;
  const dos::Outcome outcome = host.openFile(path, dos::OpenMode::regularOnly, file);
  if (outcome != dos::Outcome::ok)
    return "(no open " + std::to_string(static_cast<int>(outcome)) + ")";
  std::string text(chunk, '\0'), got;
  while (got.size() < file.size) {
    const std::int64_t n =
        host.readFile(file.handle, &text[0], std::min<std::size_t>(chunk, file.size - got.size()));
    if (n <= 0) {
      if (n < 0) got += "(read error)";
      break;
    }
    got.append(text, 0, static_cast<std::size_t>(n));
  }
  host.closeFile(file.handle);
  return got;
}

const char* const kNames[] = {"w/a", "w/b", "w/c", "w/d", "w/e", "w/f"};

void build(dos::FakeHost& h) {
  h.dir("/w");
  for (const char* name : kNames)
    h.file(std::string("/") + name, std::string(name) + ": 0123456789abcdef\n");
}

TEST(ReadAhead, ComparesAFileAsItWasWhenItWasReadAhead) {
  // The reference is the plain host, where the comparison opened the file and
  // read its first block at the time of the read-ahead, and the rest later.
  struct Case {
    const char* what;
    std::function<void(dos::FakeHost&)> change;
  };
  const Case cases[] = {
      {"vanished", [](dos::FakeHost& h) { h.remove("/w/c"); }},
      {"grown", [](dos::FakeHost& h) { h.append("/w/c", "and more\n"); }},
      {"shrunk", [](dos::FakeHost& h) { h.truncate("/w/c", 3); }},
      {"shrunk past the first block", [](dos::FakeHost& h) { h.truncate("/w/c", 12); }},
      {"now a directory",
       [](dos::FakeHost& h) {
         h.remove("/w/c");
         h.dir("/w/c");
       }},
      {"now a FIFO",
       [](dos::FakeHost& h) {
         h.remove("/w/c");
         h.special("/w/c");
       }},
      {"replaced", [](dos::FakeHost& h) { h.file("/w/c", "other\n"); }},
      {"unreadable from now on", [](dos::FakeHost& h) { h.readError("/w/c", 0); }},
  };
  const std::size_t block = 8;
  for (const Case& c : cases) {
    dos::FakeHost fake, plain;
    build(fake);
    build(plain);
    dos::ReadAhead ahead(fake, limits(3, 8, block));
    for (const char* name : kNames) ahead.willRead(name);
    ahead.settle();
    // The plain host's comparison opens the changed file and reads a block now.
    dos::OpenFile early;
    ASSERT_EQ(plain.openFile("w/c", dos::OpenMode::regularOnly, early), dos::Outcome::ok);
    std::string head(block, '\0');
    ASSERT_EQ(plain.readFile(early.handle, &head[0], block), static_cast<std::int64_t>(block));
    c.change(fake);
    c.change(plain);
    for (const char* name : kNames) {
      std::string expected;
      if (std::string(name) == "w/c") {
        expected = head;
        std::string rest(64, '\0');
        const std::int64_t n = plain.readFile(early.handle, &rest[0], early.size - block);
        expected += n < 0 ? "(read error)" : rest.substr(0, static_cast<std::size_t>(n));
        plain.closeFile(early.handle);
      } else {
        expected = readThrough(plain, name);
      }
      EXPECT_EQ(readThrough(ahead, name), expected) << c.what << ": " << name;
      EXPECT_EQ(fake.timesOpened(name), 1u) << c.what << ": " << name;
    }
    ahead.endRun();
    EXPECT_EQ(fake.openHandles(), 0u) << c.what;
  }
}

TEST(ReadAhead, LeavesToTheComparisonWhatAReaderCannotOpen) {
  // A reader refused memory or the file, or finding no regular file, opens
  // nothing that stays: the comparison opens the file as it finds it then.
  struct Case {
    const char* what;
    std::function<void(dos::FakeHost&)> before;  // before the read-ahead
    std::function<void(dos::FakeHost&)> after;   // after it, before the compare
    const char* expected;
  };
  const Case cases[] = {
      {"no memory once", [](dos::FakeHost& h) { h.failOpens("w/c", 1, dos::Outcome::noMemory); },
       [](dos::FakeHost&) {}, "w/c: 0123456789abcdef\n"},
      {"refused once", [](dos::FakeHost& h) { h.failOpens("w/c", 1, dos::Outcome::failed); },
       [](dos::FakeHost&) {}, "w/c: 0123456789abcdef\n"},
      {"a FIFO that becomes a file",
       [](dos::FakeHost& h) {
         h.remove("/w/c");
         h.special("/w/c");
       },
       [](dos::FakeHost& h) {
         h.remove("/w/c");
         h.file("/w/c", "now\n");
       },
       "now\n"},
      {"absent, then there", [](dos::FakeHost& h) { h.remove("/w/c"); },
       [](dos::FakeHost& h) { h.file("/w/c", "late\n"); }, "late\n"},
      {"a read error after 3 bytes", [](dos::FakeHost& h) { h.readError("/w/c", 3); },
       [](dos::FakeHost&) {}, "w/c(read error)"},
  };
  for (const Case& c : cases) {
    dos::FakeHost fake;
    build(fake);
    dos::ReadAhead ahead(fake, limits(2, 8, 8));
    c.before(fake);
    for (const char* name : kNames) ahead.willRead(name);
    ahead.settle();
    c.after(fake);
    EXPECT_EQ(readThrough(ahead, "w/c"), c.expected) << c.what;
    for (const char* name : kNames) {
      if (std::string(name) != "w/c") {
        EXPECT_EQ(readThrough(ahead, name), std::string(name) + ": 0123456789abcdef\n") << c.what;
      }
    }
    ahead.endRun();
    EXPECT_EQ(fake.openHandles(), 0u) << c.what;
  }
}

TEST(ReadAhead, OpensEachFileOnceWhateverTheOrderAndTheBuffers) {
  // Pairs opened second file first (/2), files never opened, fewer buffers
  // than files, no memory for the buffers at all: every file read once, whole.
  struct Case {
    const char* what;
    dos::ReadAhead::Limits limits;
    std::vector<std::string> opens;  // in the comparison's order
  };
  const std::vector<std::string> all(std::begin(kNames), std::end(kNames));
  const Case cases[] = {
      {"in order", limits(3, 8, 64), all},
      {"each pair the other way", limits(3, 8, 64), {"w/b", "w/a", "w/d", "w/c", "w/f", "w/e"}},
      {"two files never opened", limits(3, 8, 64), {"w/a", "w/b", "w/e", "w/f"}},
      {"two buffers for six files", limits(4, 2, 64), all},
      {"a block smaller than a read", limits(2, 3, 2), all},
      {"buffers beyond any memory", limits(2, SIZE_MAX / 2, 4), all},
  };
  for (const Case& c : cases) {
    dos::FakeHost fake;
    build(fake);
    dos::ReadAhead ahead(fake, c.limits);
    for (const char* name : kNames) ahead.willRead(name);
    for (const std::string& name : c.opens) {
      EXPECT_EQ(readThrough(ahead, name, 7), name + ": 0123456789abcdef\n") << c.what;
      EXPECT_EQ(fake.timesOpened(name), 1u) << c.what << ": " << name;
    }
    ahead.endRun();
    EXPECT_EQ(fake.openHandles(), 0u) << c.what;
    for (const char* name : kNames) EXPECT_LE(fake.timesOpened(name), 1u) << c.what << ": " << name;
  }
}

TEST(ReadAhead, LendsAFileReadWholeUntilItIsClosed) {
  // Three buffers for six files: while the comparison holds a's bytes where
  // a reader left them, the readers read the files after it into the other
  // buffers only, and a's bytes stay as they were until a is closed.
  dos::FakeHost fake;
  build(fake);
  dos::ReadAhead ahead(fake, limits(2, 3, 64));
  for (const char* name : kNames) ahead.willRead(name);
  ahead.settle();
  dos::OpenFile a;
  ASSERT_EQ(ahead.openFile("w/a", dos::OpenMode::regularOnly, a), dos::Outcome::ok);
  const unsigned char* bytes = nullptr;
  std::size_t size = 0;
  ASSERT_TRUE(ahead.heldWhole(a.handle, bytes, size));
  const std::string held(reinterpret_cast<const char*>(bytes), size);
  EXPECT_EQ(held, "w/a: 0123456789abcdef\n");
  char rest[8];
  EXPECT_EQ(ahead.readFile(a.handle, rest, sizeof rest), 0);
  for (const char* name : {"w/b", "w/c", "w/d"})
    EXPECT_EQ(readThrough(ahead, name), std::string(name) + ": 0123456789abcdef\n");
  ahead.settle();
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), held);
  ahead.closeFile(a.handle);
  EXPECT_EQ(readThrough(ahead, "w/e"), "w/e: 0123456789abcdef\n");
  // A file not read whole, or not read ahead, is not lent.
  dos::OpenFile other;
  ASSERT_EQ(ahead.openFile("w/a", dos::OpenMode::regularOnly, other), dos::Outcome::ok);
  EXPECT_FALSE(ahead.heldWhole(other.handle, bytes, size));
  ahead.closeFile(other.handle);
  ahead.endRun();
  EXPECT_EQ(fake.openHandles(), 0u);
}

TEST(ReadAhead, GivesUpWhatTheComparisonWentPastAndCanRunAgain) {
  dos::FakeHost fake;
  build(fake);
  dos::ReadAhead ahead(fake, limits(2, 8, 64));
  for (const char* name : kNames) ahead.willRead(name);
  ahead.settle();
  // Each file fits in a block: a reader read it whole and closed it.
  for (const char* name : kNames) EXPECT_EQ(fake.timesOpened(name), 1u) << name;
  EXPECT_EQ(fake.openHandles(), 0u);
  // Opening e gives up a, b and c; d, one place before it, is kept for /2.
  dos::OpenFile file;
  ASSERT_EQ(ahead.openFile("w/e", dos::OpenMode::regularOnly, file), dos::Outcome::ok);
  ahead.closeFile(file.handle);
  EXPECT_EQ(readThrough(ahead, "w/d"), "w/d: 0123456789abcdef\n");
  EXPECT_EQ(fake.timesOpened("w/d"), 1u);
  EXPECT_EQ(readThrough(ahead, "w/b"), "w/b: 0123456789abcdef\n");
  EXPECT_EQ(fake.timesOpened("w/b"), 2u);
  ahead.endRun();
  EXPECT_EQ(fake.openHandles(), 0u);
  // A new run starts its readers again, once more than a pair waits.
  fake.file("/w/a", "new\n");
  ahead.willRead("w/a");
  ahead.willRead("w/b");
  ahead.settle();
  EXPECT_EQ(fake.timesOpened("w/a"), 1u);
  ahead.willRead("w/c");
  ahead.settle();
  EXPECT_EQ(fake.timesOpened("w/a"), 2u);
  EXPECT_EQ(readThrough(ahead, "w/a"), "new\n");
  EXPECT_EQ(fake.timesOpened("w/a"), 2u);
}

// Runs of many folders' worth of pairs with random limits: the ring and the
// buffers wrap around many times, pairs open second file first, some files
// are never opened and some are opened that were never announced. Every file
// opened gives its bytes whole, is opened once, and nothing stays open.
TEST(ReadAhead, GivesEveryFileWholeWhateverTheLimitsAndTheOrder) {
  for (unsigned seed = 1; seed <= 24; ++seed) {
    std::mt19937 rng(seed);
    const auto pick = [&rng](unsigned n) { return static_cast<unsigned>(rng() % n); };
    dos::FakeHost fake;
    fake.dir("/r");
    std::vector<std::string> names, texts;
    for (int k = 0; k < 400; ++k) {
      names.push_back("r/f" + std::to_string(k));
      std::string text;
      const unsigned lines = pick(4) == 0 ? 50 + pick(300) : pick(12);
      for (unsigned line = 0; line < lines; ++line)
        text += std::to_string(seed) + " " + std::to_string(k) + " line " + std::to_string(line) + "\n";
      texts.push_back(text);
      fake.file("/" + names.back(), text);
    }
    fake.file("/r/extra", "never announced\n");
    dos::ReadAhead::Limits l = limits(1 + pick(4), 1 + pick(24), 16 + pick(600));
    l.hints = 2 + pick(150);
    const std::string what = "seed " + std::to_string(seed);
    dos::ReadAhead ahead(fake, l);
    std::vector<std::size_t> opened;
    for (std::size_t first = 0; first < names.size();) {
      // A folder of pairs: announced, then opened in order.
      const std::size_t count = std::min(std::size_t{2} * (1 + pick(30)), names.size() - first);
      for (std::size_t k = first; k < first + count; ++k) ahead.willRead(names[k]);
      for (std::size_t k = first; k + 1 < first + count; k += 2) {
        std::size_t order[2] = {k, k + 1};
        if (pick(4) == 0) std::swap(order[0], order[1]);  // /2
        if (pick(20) == 0) {
          EXPECT_EQ(readThrough(ahead, "r/extra", 3), "never announced\n") << what;
        }
        for (const std::size_t f : order) {
          if (pick(10) == 0) continue;  // never opened
          EXPECT_EQ(readThrough(ahead, names[f], 1 + pick(700)), texts[f]) << what << " " << names[f];
          opened.push_back(f);
        }
      }
      first += count;
    }
    ahead.endRun();
    for (const std::size_t f : opened) EXPECT_EQ(fake.timesOpened(names[f]), 1u) << what << " " << names[f];
    EXPECT_EQ(fake.openHandles(), 0u) << what;
  }
}

// Whole group compares over the fake host, with the readers and without.
class ReadAheadRun : public faketest::FakeTree {
 protected:
  // Two trees of many pairs: equal, different, one-sided, a FIFO and a link,
  // files longer than the readers' block, and a subtree.
  static void trees(dos::FakeHost& h) {
    h.dir("/w");
    h.chdir("/w");
    for (const char* top : {"a", "b", "a/sub", "b/sub"}) h.dir(top);
    for (int k = 0; k < 60; ++k) {
      char name[16];
      std::snprintf(name, sizeof name, "f%02d.txt", k);
      std::string text;
      for (int line = 0; line < 40 + k * 7; ++line) text += "line " + std::to_string(line) + "\n";
      h.file(std::string("a/") + name, text, 100 + k);
      if (k % 11 != 3)
        h.file(std::string("b/") + name, k % 7 == 2 ? text + "tail\n" : text, 200 - k);
      if (k % 5 == 0) h.file(std::string("a/sub/") + name, text);
      if (k % 10 == 0) h.file(std::string("b/sub/") + name, text.substr(text.size() / 2));
    }
    h.special("a/pipe");
    h.special("b/pipe");
    h.link("f01.txt", "a/link");
    h.link("f01.txt", "b/link");
  }

  // A whole run over `host`, and the files that opened, in name order.
  faketest::Pass runOver(dos::Host& host, dos::FakeHost& files, std::vector<const char*> args,
                         std::vector<std::string>& opened) {
    dos::setHost(&host);
    faketest::Pass pass = run(std::move(args));
    dos::setHost(&fake);
    opened = files.openedOk;
    std::sort(opened.begin(), opened.end());
    return pass;
  }
};

TEST_F(ReadAheadRun, GivesTheSameReportsAsWithoutReaders) {
  const std::vector<std::vector<const char*>> runs = {
      {"/S", "/Q3", "a", "b"},
      {"/S", "a", "b"},
      {"/S", "/2", "/C3", "/Q1", "a", "b"},
      {"/S", "/U", "/A1", "a\\*.txt", "b"},
      {"/R", "/S", "/Q2", "a", "b"},
  };
  for (const auto& args : runs) {
    dos::FakeHost plainFake, readFake;
    trees(plainFake);
    trees(readFake);
    std::vector<std::string> plainOpened, readOpened;
    const faketest::Pass plain = runOver(plainFake, plainFake, args, plainOpened);
    // Small blocks, so that most files go on past what was read ahead.
    dos::ReadAhead ahead(readFake, limits(3, 6, 512));
    const faketest::Pass read = runOver(ahead, readFake, args, readOpened);
    const std::string what = std::string(args[0]) + " " + args[1];
    EXPECT_EQ(read.result, plain.result) << what;
    EXPECT_EQ(read.out, plain.out) << what;
    EXPECT_EQ(read.err, plain.err) << what;
    EXPECT_FALSE(readFake.hinted.empty()) << what;
    // No file opened more often than without the readers.
    EXPECT_EQ(readOpened, plainOpened) << what;
    EXPECT_EQ(readFake.openHandles(), 0u) << what;
  }
}

// A folder of many more files than the readers keep hints for is told a part
// at a time, as it is compared: no hint is dropped, and so no file is left to
// the comparison to read, and the reports are the same as without readers.
TEST_F(ReadAheadRun, DropsNoHintOfAFolderLargerThanItsRoom) {
  const auto folders = [](dos::FakeHost& h) {
    h.dir("/w");
    h.chdir("/w");
    for (const char* top : {"a", "b"}) h.dir(top);
    for (std::size_t k = 0; k < 4 * kPairsToldAhead; ++k) {
      const std::string name = "f" + std::to_string(k);
      h.file("a/" + name, name + "\n");
      h.file("b/" + name, k % 97 == 5 ? "other\n" : name + "\n");
    }
  };
  const std::vector<const char*> args = {"/Q1", "a", "b"};
  dos::FakeHost plainFake, readFake;
  folders(plainFake);
  folders(readFake);
  std::vector<std::string> plainOpened, readOpened;
  const faketest::Pass plain = runOver(plainFake, plainFake, args, plainOpened);
  // Room for the hints told ahead and the pair being compared.
  dos::ReadAhead::Limits l = limits(3, 16, 512);
  l.hints = 2 * kPairsToldAhead + 4;
  dos::ReadAhead ahead(readFake, l);
  const faketest::Pass read = runOver(ahead, readFake, args, readOpened);
  ahead.endRun();
  EXPECT_EQ(ahead.hintsDropped(), 0u);
  EXPECT_EQ(readFake.hinted.size(), 8 * kPairsToldAhead);
  EXPECT_EQ(read.result, plain.result);
  EXPECT_EQ(read.out, plain.out);
  EXPECT_EQ(read.err, plain.err);
  EXPECT_EQ(readOpened, plainOpened);
  EXPECT_EQ(readFake.openHandles(), 0u);
}

// Readers start at the first pairs, whether the files are in memory or each
// read waits for the disk (where the comparison mostly waits for a reader, and
// sleeps until it is done), and the reports are the same either way.
TEST_F(ReadAheadRun, GivesTheSameReportsOnASlowDisk) {
  const std::vector<const char*> args = {"/S", "/Q1", "a", "b"};
  dos::FakeHost plainFake;
  trees(plainFake);
  std::vector<std::string> plainOpened;
  const faketest::Pass plain = runOver(plainFake, plainFake, args, plainOpened);
  for (const bool cold : {false, true}) {
    dos::FakeHost readFake;
    trees(readFake);
    readFake.cold = cold;
    dos::ReadAhead ahead(readFake, limits(3, 6, 512));
    std::vector<std::string> readOpened;
    dos::setHost(&ahead);
    const faketest::Pass read = run(args);
    const std::size_t readers = ahead.readersStarted();
    ahead.endRun();
    dos::setHost(&fake);
    EXPECT_GT(readers, 0u) << "cold " << cold;
    EXPECT_EQ(read.result, plain.result) << "cold " << cold;
    EXPECT_EQ(read.out, plain.out) << "cold " << cold;
    EXPECT_EQ(read.err, plain.err) << "cold " << cold;
    readOpened = readFake.openedOk;
    std::sort(readOpened.begin(), readOpened.end());
    EXPECT_EQ(readOpened, plainOpened) << "cold " << cold;
    EXPECT_EQ(readFake.openHandles(), 0u) << "cold " << cold;
  }
}

// Where the files come from the disk, a reader mostly waits: the pool grows
// past the readers that suit the cores, to the readers that suit the disk.
TEST_F(ReadAheadRun, GrowsThePoolWhenReadsWaitForTheDisk) {
  const std::vector<const char*> args = {"/S", "/Q3", "a", "b"};
  dos::FakeHost plainFake;
  trees(plainFake);
  std::vector<std::string> plainOpened;
  const faketest::Pass plain = runOver(plainFake, plainFake, args, plainOpened);
  dos::FakeHost readFake;
  trees(readFake);
  readFake.cold = true;
  dos::ReadAhead::Limits l = limits(2, 64, 512);
  l.diskReaders = 6;
  l.hints = 256;
  dos::ReadAhead ahead(readFake, l);
  std::vector<std::string> readOpened;
  const faketest::Pass read = runOver(ahead, readFake, args, readOpened);
  EXPECT_GT(ahead.readersStarted(), 2u);
  EXPECT_LE(ahead.readersStarted(), 6u);
  EXPECT_EQ(read.out, plain.out);
  EXPECT_EQ(read.err, plain.err);
  EXPECT_EQ(read.result, plain.result);
  EXPECT_EQ(readOpened, plainOpened);
}

}  // namespace
