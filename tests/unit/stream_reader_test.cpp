// The stream reader over the in-memory host: a read begun with readLater gives
// what readFile gives, also when the file grows, shrinks or fails between two
// reads; its thread starts at the first such read of a run and is joined at
// the end of it; and whole compares of long files, which read a block ahead,
// give the same reports and exit codes as without it.
#include "dos/stream_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dos/dos.h"
#include "dos/host_fake.h"
#include "dos/readahead.h"
#include "fake_tree.h"

namespace {

// 1 MiB and its multiples are where the reads of a long file end.
constexpr std::size_t kArea = std::size_t{1} << 20;

// Lines of `count` bytes numbered from `first`, so that any shift shows.
std::string lines(int first, int count) {
  std::string text;
  for (int k = first; k < first + count; ++k) text += "line " + std::to_string(k) + " of text\n";
  return text;
}

// A read cut into pieces for several threads gives what one read gives, also
// when the file changes or fails in the middle of it.
TEST(StreamReader, ReadsLaterWhatReadFileReads) {
  struct Case {
    const char* what;
    /// Between the third and fourth reads, `done` bytes read, `chunk` a read.
    std::function<void(dos::FakeHost&, std::uint64_t done, std::uint64_t chunk)> change;
  };
  const Case cases[] = {
      {"unchanged", [](dos::FakeHost&, std::uint64_t, std::uint64_t) {}},
      {"grown",
       [](dos::FakeHost& h, std::uint64_t, std::uint64_t) { h.append("/w/f", lines(900000, 50)); }},
      {"shrunk below the bytes read",
       [](dos::FakeHost& h, std::uint64_t done, std::uint64_t) { h.truncate("/w/f", done / 2); }},
      {"shrunk to the bytes read",
       [](dos::FakeHost& h, std::uint64_t done, std::uint64_t) { h.truncate("/w/f", done); }},
      {"shrunk in the middle of the next read",
       [](dos::FakeHost& h, std::uint64_t done, std::uint64_t chunk) {
         h.truncate("/w/f", done + chunk / 2 + 1);
       }},
      {"failing from the middle of the next read",
       [](dos::FakeHost& h, std::uint64_t done, std::uint64_t chunk) {
         h.readError("/w/f", done + chunk / 3);
       }},
      {"failing from the next read",
       [](dos::FakeHost& h, std::uint64_t done, std::uint64_t) { h.readError("/w/f", done); }},
  };
  // One piece, and four pieces of which the last is short.
  const std::size_t chunks[] = {1000, 3 * dos::StreamReader::kLeastPiece + 1000};
  for (const unsigned threads : {1u, 4u})
    for (const std::size_t chunk : chunks)
      for (const Case& c : cases) {
        const std::string what = std::string(c.what) + ", " + std::to_string(threads) +
                                 " threads, reads of " + std::to_string(chunk);
        dos::FakeHost fake;
        fake.dir("/w");
        fake.file("/w/f", lines(0, 90000));
        dos::StreamReader stream(fake, threads);
        dos::OpenFile later, plain;
        ASSERT_EQ(stream.openFile("/w/f", dos::OpenMode::regularOnly, later), dos::Outcome::ok);
        ASSERT_EQ(fake.openFile("/w/f", dos::OpenMode::regularOnly, plain), dos::Outcome::ok);
        std::string a(chunk, '\0'), b(chunk, '\0');
        std::uint64_t done = 0;
        for (int read = 0;; ++read) {
          if (read == 3) c.change(fake, done, chunk);
          ASSERT_TRUE(stream.readLater(later.handle, &a[0], chunk, done)) << what;
          const std::int64_t expected = fake.readFile(plain.handle, &b[0], chunk);
          const std::int64_t got = stream.readWait(later.handle);
          ASSERT_EQ(got, expected) << what << ", read " << read;
          if (got <= 0) break;
          const auto n = static_cast<std::size_t>(got);
          EXPECT_EQ(a.substr(0, n), b.substr(0, n)) << what << ", read " << read;
          done += n;
        }
        stream.closeFile(later.handle);
        fake.closeFile(plain.handle);
        stream.endRun();
        EXPECT_EQ(stream.threadsStarted(), threads) << what;
        EXPECT_EQ(stream.readsPending(), 0u) << what;
        EXPECT_EQ(fake.openHandles(), 0u) << what;
      }
}

// Reads of several files at once, each given back to its own handle, however
// the threads and the comparison share their pieces (a slow host lets the
// comparison take some back).
TEST(StreamReader, GivesEachFileItsOwnBytesWhoeverReadsThem) {
  for (const unsigned threads : {1u, 4u})
    for (const bool slow : {false, true}) {
      dos::FakeHost fake;
      fake.dir("/w");
      fake.cold = slow;
      const char* const names[] = {"/w/a", "/w/b", "/w/c"};
      for (int f = 0; f < 3; ++f) fake.file(names[f], lines(f * 100000, 30000));
      dos::StreamReader stream(fake, threads);
      dos::OpenFile files[3];
      std::string got[3];
      for (int f = 0; f < 3; ++f)
        ASSERT_EQ(stream.openFile(names[f], dos::OpenMode::regularOnly, files[f]),
                  dos::Outcome::ok);
      // Cut into four pieces on four threads, the last one short.
      constexpr std::size_t piece = 3 * dos::StreamReader::kLeastPiece + 700;
      std::vector<char> bufs(3 * piece);
      for (bool more = true; more;) {
        for (int f = 0; f < 3; ++f)
          ASSERT_TRUE(stream.readLater(files[f].handle, &bufs[static_cast<std::size_t>(f) * piece],
                                       piece, got[f].size()));
        more = false;
        // Waited for in another order than they were asked.
        for (int f = 2; f >= 0; --f) {
          const std::int64_t n = stream.readWait(files[f].handle);
          ASSERT_GE(n, 0);
          got[f].append(&bufs[static_cast<std::size_t>(f) * piece], static_cast<std::size_t>(n));
          more = more || n > 0;
        }
      }
      const std::string what = std::to_string(threads) + " threads" + (slow ? ", slow" : "");
      for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(got[f], lines(f * 100000, 30000)) << names[f] << ", " << what;
        stream.closeFile(files[f].handle);
      }
      stream.endRun();
      EXPECT_EQ(stream.readsPending(), 0u) << what;
    }
}

TEST(StreamReader, StartsItsThreadAtTheFirstReadOfARunAndJoinsItAtTheEnd) {
  dos::FakeHost fake;
  fake.dir("/w");
  fake.file("/w/f", lines(0, 100));
  dos::OpenFile file;
  char buf[64];
  {
    dos::StreamReader oneCore(fake, 0);
    ASSERT_EQ(oneCore.openFile("/w/f", dos::OpenMode::regularOnly, file), dos::Outcome::ok);
    EXPECT_FALSE(oneCore.readLater(file.handle, buf, sizeof buf, 0));
    EXPECT_EQ(oneCore.threadsStarted(), 0u);
    oneCore.closeFile(file.handle);
  }
  dos::StreamReader stream(fake, 1);
  ASSERT_EQ(stream.openFile("/w/f", dos::OpenMode::regularOnly, file), dos::Outcome::ok);
  // No read begun: nothing to wait for, and no thread yet.
  EXPECT_EQ(stream.readWait(file.handle), -1);
  EXPECT_EQ(stream.threadsStarted(), 0u);
  for (int run = 1; run <= 2; ++run) {
    for (int k = 0; k < 3; ++k) {
      ASSERT_TRUE(stream.readLater(file.handle, buf, sizeof buf, 0));
      EXPECT_EQ(stream.readWait(file.handle), static_cast<std::int64_t>(sizeof buf));
    }
    stream.endRun();
    EXPECT_EQ(stream.threadsStarted(), static_cast<std::size_t>(run));
  }
  // A read begun and not yet waited for when the run ends is read all the same.
  ASSERT_TRUE(stream.readLater(file.handle, buf, sizeof buf, 0));
  stream.endRun();
  EXPECT_EQ(stream.readWait(file.handle), static_cast<std::int64_t>(sizeof buf));
  stream.closeFile(file.handle);
}

class StreamReaderRun : public faketest::FakeTree {
 protected:
  // Two long files (several read areas) that differ as `edit` says, made in
  // `h`; file 1 is "a", file 2 is "b".
  static void pair(dos::FakeHost& h, const std::function<void(std::string&)>& edit) {
    h.dir("/w");
    h.chdir("/w");
    std::string text = lines(0, 200000);
    h.file("a", text);
    edit(text);
    h.file("b", text);
  }
};

TEST_F(StreamReaderRun, GivesTheSameReportsAsReadingInPlace) {
  struct Case {
    const char* what;
    std::function<void(std::string&)> edit;
    std::vector<const char*> args;
  };
  const std::vector<Case> cases = {
      {"identical", [](std::string&) {}, {"a", "b"}},
      {"a line across a block's end changed",
       [](std::string& t) { t[kArea + 2] = 'X'; },
       {"a", "b"}},
      {"the first byte of a block changed",
       [](std::string& t) { t[2 * kArea] = 'Y'; },
       {"/U", "a", "b"}},
      {"a line inserted at a block's end",
       [](std::string& t) { t.insert(3 * kArea, "new\n"); },
       {"a", "b"}},
      {"file 2 shorter", [](std::string& t) { t.resize(t.size() / 2 + 7); }, {"a", "b"}},
      {"records, one byte changed",
       [](std::string& t) { t[2 * kArea - 1] = 'Z'; },
       {"/R", "a", "b"}},
      {"records, identical", [](std::string&) {}, {"/R", "/W100", "a", "b"}},
      {"a byte changed in the third piece of a block",
       [](std::string& t) { t[3 * kArea + 2 * dos::StreamReader::kLeastPiece + 5] = 'W'; },
       {"a", "b"}},
  };
  for (const unsigned threads : {1u, 4u})
    for (const Case& c : cases) {
      dos::FakeHost plainFake, streamFake;
      pair(plainFake, c.edit);
      pair(streamFake, c.edit);
      dos::setHost(&plainFake);
      const faketest::Pass plain = run(c.args);
      dos::StreamReader stream(streamFake, threads);
      dos::setHost(&stream);
      const faketest::Pass streamed = run(c.args);
      dos::setHost(&fake);
      const std::string what = std::string(c.what) + ", " + std::to_string(threads) + " threads";
      EXPECT_EQ(streamed.result, plain.result) << what;
      EXPECT_EQ(streamed.out, plain.out) << what;
      EXPECT_EQ(streamed.err, plain.err) << what;
      EXPECT_EQ(stream.threadsStarted(), threads) << what;
      EXPECT_EQ(stream.readsPending(), 0u) << what;
      EXPECT_EQ(streamFake.openHandles(), 0u) << what;
    }
}

// A read error while the next block is read ahead ends the run as it does
// without it, and leaves no read running into the freed buffers (the
// sanitizers watch this run).
TEST_F(StreamReaderRun, EndsOnAReadErrorAsReadingInPlaceDoes) {
  for (const unsigned threads : {1u, 4u})
    for (const std::uint64_t good :
         {std::uint64_t{0}, std::uint64_t{1} << 20, std::uint64_t{1500000}, std::uint64_t{3000000},
          (std::uint64_t{2} << 20) + 3 * dos::StreamReader::kLeastPiece + 11}) {
      dos::FakeHost plainFake, streamFake;
      pair(plainFake, [](std::string&) {});
      pair(streamFake, [](std::string&) {});
      plainFake.readError("b", good);
      streamFake.readError("b", good);
      dos::setHost(&plainFake);
      const faketest::Pass plain = run({"a", "b"});
      dos::StreamReader stream(streamFake, threads);
      dos::setHost(&stream);
      const faketest::Pass streamed = run({"a", "b"});
      dos::setHost(&fake);
      EXPECT_EQ(plain.result, 254) << good;
      EXPECT_EQ(streamed.result, plain.result) << good;
      EXPECT_EQ(streamed.out, plain.out) << good;
      EXPECT_EQ(streamed.err, plain.err) << good;
      EXPECT_EQ(stream.readsPending(), 0u) << good;
      EXPECT_EQ(streamFake.openHandles(), 0u) << good;
    }
}

// As on the native host, the read-ahead over the stream reader: a long file
// that a reader opened hands out its first block before any block is read
// later, and the group compare reports what it reports without either.
TEST_F(StreamReaderRun, ReadsAheadTheRestOfAFileThatTheReadAheadOpened) {
  const auto trees = [](dos::FakeHost& h) {
    h.dir("/w");
    h.chdir("/w");
    h.dir("a");
    h.dir("b");
    const std::string text = lines(0, 200000);
    for (const char* name : {"1.txt", "2.txt", "3.txt"}) {
      h.file(std::string("a/") + name, text);
      h.file(std::string("b/") + name, text);
    }
    h.file("b/2.txt", text.substr(0, kArea + 5) + "changed" + text.substr(kArea + 12));
    h.file("a/small.txt", "one\n");
    h.file("b/small.txt", "two\n");
  };
  dos::FakeHost plainFake, streamFake;
  trees(plainFake);
  trees(streamFake);
  dos::setHost(&plainFake);
  const faketest::Pass plain = run({"/S", "a", "b"});
  dos::StreamReader stream(streamFake, 1);
  dos::ReadAhead::Limits limits;
  limits.readers = 2;
  limits.files = 4;
  limits.block = 4096;
  limits.hints = 16;
  dos::ReadAhead ahead(stream, limits);
  dos::setHost(&ahead);
  const faketest::Pass streamed = run({"/S", "a", "b"});
  dos::setHost(&fake);
  EXPECT_EQ(streamed.result, plain.result);
  EXPECT_EQ(streamed.out, plain.out);
  EXPECT_EQ(streamed.err, plain.err);
  EXPECT_EQ(stream.threadsStarted(), 1u);
  EXPECT_EQ(stream.readsPending(), 0u);
  EXPECT_EQ(streamFake.openHandles(), 0u);
}

}  // namespace
