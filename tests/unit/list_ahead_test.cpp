// List-ahead over the in-memory host: a directory listed ahead is seen as it
// was when it was listed; one not begun, failed, too large or short of memory
// is listed by the comparison as without list-ahead; its threads start at the
// first hint and stop at the end of the run; and whole group compares give the
// same reports, with every directory the walk comes to hinted ahead of it.
#include "dos/list_ahead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dos/dos.h"
#include "dos/host_fake.h"
#include "dos/readahead.h"
#include "fake_tree.h"

namespace {

// The names of a listing, in the order the host gave them, and its outcome.
std::string namesOf(dos::Host& host, const std::string& dir) {
  std::vector<dos::HostEntry> entries;
  bool isRoot = false;
  const dos::Outcome outcome = host.list(dir, entries, isRoot);
  std::string names = std::to_string(static_cast<int>(outcome)) + ":";
  for (const dos::HostEntry& e : entries) {
    names += " " + e.name;
    if (e.kind == dos::Kind::directory) names += "/";
    if (e.hidden) names += "(h)";
  }
  return names;
}

void build(dos::FakeHost& h) {
  h.dir("/w");
  h.chdir("/w");
  for (const char* d : {"a", "a/x", "a/y", "b"}) h.dir(d);
  for (const char* f : {"a/1", "a/.h", "a/x/2", "a/y/3", "b/4"}) h.file(f, "t\n");
  h.special("a/fifo");
}

TEST(ListAhead, GivesWhatTheHostListsAndListsEachHintOnce) {
  dos::FakeHost plain, fake;
  build(plain);
  build(fake);
  dos::ListAhead ahead(fake, dos::ListAhead::kThreads);
  const char* const dirs[] = {"a\\", "a\\x\\", "a\\y\\", "b\\", "none\\", "a\\1\\"};
  for (const char* d : dirs) ahead.willList(d);
  EXPECT_EQ(ahead.threadsStarted(), dos::ListAhead::kThreads);
  ahead.settle();
  const std::size_t listedAhead = fake.calls.listings;
  EXPECT_EQ(listedAhead, 6u);
  for (const char* d : dirs) EXPECT_EQ(namesOf(ahead, d), namesOf(plain, d)) << d;
  // Each was handed over: the comparison listed none itself, and a listing
  // taken is not there any more.
  EXPECT_EQ(fake.calls.listings, listedAhead);
  EXPECT_EQ(ahead.listingsTaken(), 6u);
  EXPECT_EQ(namesOf(ahead, "a\\"), namesOf(plain, "a\\"));
  EXPECT_EQ(fake.calls.listings, listedAhead + 1);
  // A hint again for a directory hinted and not yet taken lists it once.
  ahead.willList("a\\");
  ahead.willList("a\\");
  ahead.settle();
  EXPECT_EQ(fake.calls.listings, listedAhead + 2);
  ahead.endRun();
}

TEST(ListAhead, SeesADirectoryAsItWasWhenItWasListed) {
  dos::FakeHost fake;
  build(fake);
  dos::ListAhead ahead(fake, dos::ListAhead::kThreads);
  ahead.willList("a\\x\\");
  ahead.settle();
  fake.file("a/x/late", "l\n");
  fake.remove("a/x/2");
  fake.file("a/y/late", "l\n");
  EXPECT_EQ(namesOf(ahead, "a\\x\\"), "0: 2");
  // Not hinted: listed as it is now.
  EXPECT_EQ(namesOf(ahead, "a\\y\\"), "0: 3 late");
  // Taken: the next listing is afresh.
  EXPECT_EQ(namesOf(ahead, "a\\x\\"), "0: late");
  ahead.endRun();
}

TEST(ListAhead, TellsTheStatusOfADirectoryAsItsListingFoundIt) {
  dos::FakeHost fake;
  build(fake);
  fake.dir("a/.hid");
  dos::DirId xId, hidId;
  ASSERT_TRUE(fake.dirId("a/x", xId));
  ASSERT_TRUE(fake.dirId("a/.hid", hidId));
  dos::ListAhead ahead(fake, dos::ListAhead::kThreads);
  for (const char* d : {"a\\x\\", "a\\.hid\\", "gone\\"}) ahead.willList(d);
  ahead.settle();
  // Taken or not yet, each listing tells what its directory was: under
  // either spelling, and whatever became of it since.
  EXPECT_EQ(namesOf(ahead, "a\\x\\"), "0: 2");
  fake.remove("a/x");
  fake.dir("gone");
  const std::size_t asked = fake.calls.statuses;
  const dos::HostStatus x = ahead.status("a/x"), hid = ahead.status("a\\.hid"),
                        gone = ahead.status("gone");
  EXPECT_EQ(x.kind, dos::Kind::directory);
  EXPECT_FALSE(x.hidden);
  EXPECT_EQ(hid.kind, dos::Kind::directory);
  EXPECT_TRUE(hid.hidden);
  EXPECT_EQ(gone.kind, dos::Kind::absent);
  dos::DirId id;
  EXPECT_TRUE(ahead.dirId("a\\x\\", id));
  EXPECT_EQ(id, xId);
  EXPECT_TRUE(ahead.dirId("a\\.hid", id));
  EXPECT_EQ(id, hidId);
  EXPECT_FALSE(ahead.dirId("gone", id));
  EXPECT_EQ(fake.calls.statuses, asked);
  // Anything else is the host's, and so is everything once the run is over.
  EXPECT_EQ(ahead.status("a/y").kind, dos::Kind::directory);
  EXPECT_EQ(fake.calls.statuses, asked + 1);
  ahead.endRun();
  EXPECT_EQ(ahead.status("a/x").kind, dos::Kind::absent);
  EXPECT_EQ(ahead.status("gone").kind, dos::Kind::directory);
}

TEST(ListAhead, LeavesToTheComparisonWhatItCannotListAhead) {
  struct Case {
    const char* what;
    void (*prepare)(dos::FakeHost&);
    std::size_t listings;  // by the host, ahead and by the comparison
  };
  const Case cases[] = {
      // Listed ahead: its failure is what the comparison gets.
      {"unlistable", [](dos::FakeHost& h) { h.unlistable("a/x"); }, 1},
      // Short of memory ahead: the comparison lists it and meets the shortage
      // itself.
      {"no memory", [](dos::FakeHost& h) { h.unlistable("a/x", dos::Outcome::noMemory); }, 2},
      // More than a place holds.
      {"too large",
       [](dos::FakeHost& h) {
         const std::string stem(100, 'n');
         for (int k = 0; k < 1000; ++k) h.file("a/x/" + stem + std::to_string(k), "");
       },
       2},
      // A short name cannot be packed: the comparison lists it, aliases and all.
      {"short names", [](dos::FakeHost& h) { h.alias("a/x/2", "TWO~1"); }, 2},
  };
  for (const Case& c : cases) {
    dos::FakeHost plain, fake;
    build(plain);
    build(fake);
    c.prepare(plain);
    c.prepare(fake);
    dos::ListAhead ahead(fake, dos::ListAhead::kThreads);
    ahead.willList("a\\x\\");
    ahead.settle();
    std::vector<dos::HostEntry> got, want;
    bool rootGot = true, rootWant = true;
    EXPECT_EQ(ahead.list("a\\x\\", got, rootGot), plain.list("a\\x\\", want, rootWant)) << c.what;
    ASSERT_EQ(got.size(), want.size()) << c.what;
    for (std::size_t k = 0; k < got.size(); ++k) {
      EXPECT_EQ(got[k].name, want[k].name) << c.what;
      EXPECT_EQ(got[k].shortName, want[k].shortName) << c.what;
    }
    EXPECT_EQ(fake.calls.listings, c.listings) << c.what;
    ahead.endRun();
  }
}

TEST(ListAhead, MakesRoomForNewHintsAndStopsAtTheEndOfTheRun) {
  dos::FakeHost plain, fake;
  build(plain);
  build(fake);
  for (int k = 0; k < 20; ++k) {
    plain.dir("a/d" + std::to_string(k));
    fake.dir("a/d" + std::to_string(k));
    fake.file("a/d" + std::to_string(k) + "/f", "");
    plain.file("a/d" + std::to_string(k) + "/f", "");
  }
  dos::ListAhead ahead(fake, dos::ListAhead::kThreads);
  for (int run = 0; run < 2; ++run) {
    // More hints than places: the oldest give way, and every listing is
    // still the host's, ahead or not.
    for (int k = 0; k < 20; ++k) ahead.willList("a\\d" + std::to_string(k) + "\\");
    for (int k = 19; k >= 0; --k) {
      const std::string d = "a\\d" + std::to_string(k) + "\\";
      EXPECT_EQ(namesOf(ahead, d), namesOf(plain, d)) << d;
    }
    ahead.endRun();
    EXPECT_EQ(ahead.threadsStarted(), (run + 1) * dos::ListAhead::kThreads);
  }
  // One core: a plain pass-through.
  dos::FakeHost single, reference;
  build(single);
  build(reference);
  dos::ListAhead none(single, 0);
  none.willList("a\\");
  EXPECT_EQ(namesOf(none, "a\\"), namesOf(reference, "a\\"));
  EXPECT_EQ(none.threadsStarted(), 0u);
  EXPECT_EQ(none.listingsTaken(), 0u);
  EXPECT_EQ(single.listHinted, (std::vector<std::string>{"a\\"}));
}

// Whole group compares over the fake host, listed ahead and not.
class ListAheadRun : public faketest::FakeTree {
 protected:
  // Two trees of nested folders: some on one side only, one spelt in another
  // case under path B, one holding more than a place, pairs in most.
  static void trees(dos::FakeHost& h, bool large = true) {
    h.dir("/w");
    h.chdir("/w");
    const char* const dirs[] = {"a", "b", "a/p", "b/p", "a/p/q", "b/p/q", "a/p/q/r", "a/s",
                                "b/S", "a/s/t", "b/S/t", "a/u", "b/v", "a/w", "b/w"};
    for (const char* d : dirs) h.dir(d);
    for (const char* d : dirs) {
      const std::string dir(d);
      for (int k = 0; k < 5; ++k) h.file(dir + "/f" + std::to_string(k), dir + "\n");
    }
    const std::string stem(100, 'n');
    for (int k = 0; k < (large ? 800 : 0); ++k) {
      h.file("a/w/" + stem + std::to_string(k), "w\n");
      if (k % 3 != 0) h.file("b/w/" + stem + std::to_string(k), "w\n");
    }
  }
};

TEST_F(ListAheadRun, GivesTheSameReportsAndHintsTheFoldersAfterTheNext) {
  const std::vector<std::vector<const char*>> runs = {
      {"/S", "/Q3", "a", "b"},
      {"/S", "/C3", "a\\f1", "*.x", "b"},
      {"/S", "/2", "/Q1", "a", "b"},
  };
  for (const auto& args : runs) {
    dos::FakeHost plainFake, aheadFake;
    trees(plainFake);
    trees(aheadFake);
    dos::setHost(&plainFake);
    const faketest::Pass plain = run(args);
    dos::ListAhead lister(aheadFake, dos::ListAhead::kThreads);
    dos::ReadAhead reader(lister, dos::ReadAhead::Limits{});
    dos::setHost(&reader);
    const faketest::Pass ahead = run(args);
    dos::setHost(&fake);
    const std::string what = std::string(args[0]) + " " + args[1];
    EXPECT_EQ(ahead.result, plain.result) << what;
    EXPECT_EQ(ahead.out, plain.out) << what;
    EXPECT_EQ(ahead.err, plain.err) << what;
    EXPECT_FALSE(aheadFake.listHinted.empty()) << what;
    // A listing made ahead for nothing costs one more: never more than one
    // for each directory hinted.
    EXPECT_LE(aheadFake.calls.listings, plainFake.calls.listings + aheadFake.listHinted.size())
        << what;
  }
}

TEST_F(ListAheadRun, TakesTheListingsMadeAheadWhileFilesComeFromTheDisk) {
  // Each read waits for the disk: the threads have the time to list every
  // folder after the next before the walk comes to it.
  dos::FakeHost plainFake, aheadFake;
  trees(plainFake, false);
  trees(aheadFake, false);
  aheadFake.cold = true;
  dos::setHost(&plainFake);
  const faketest::Pass plain = run({"/S", "/Q3", "a", "b"});
  dos::ListAhead lister(aheadFake, dos::ListAhead::kThreads);
  dos::setHost(&lister);
  const faketest::Pass ahead = run({"/S", "/Q3", "a", "b"});
  dos::setHost(&fake);
  EXPECT_EQ(ahead.out, plain.out);
  EXPECT_EQ(ahead.err, plain.err);
  EXPECT_GT(lister.listingsTaken(), 0u);
  EXPECT_EQ(lister.threadsStarted(), dos::ListAhead::kThreads);
}

TEST_F(ListAheadRun, HintsEachFolderAfterTheNextInTheOrderOfTheWalk) {
  // The walk goes a, a\x, a\x\y, a\z. When a's pairs are announced with
  // those of a\x, the folders after a\x are hinted as far as the listings
  // tell (a\x\y, its first subdirectory, and a\z, on the frontier); at a\x,
  // a\z again, now known to come after a\x\y; a\x\y and a\z have none after
  // them.
  for (const char* top : {"a", "b"}) {
    fake.dir(top);
    for (const char* d : {"/x", "/x/y", "/z"}) fake.dir(std::string(top) + d);
    for (const char* d : {"", "/x", "/x/y", "/z"}) fake.file(std::string(top) + d + "/1", "s\n");
  }
  const faketest::Pass pass = run({"/S", "/Q3", "a", "b"});
  EXPECT_EQ(pass.err, "\n** summary: 4 pairs compared -- same 4, different 0, missing 0\n");
  EXPECT_EQ(fake.listHinted, (std::vector<std::string>{"a\\x\\y\\", "b\\x\\y\\", "a\\z\\", "b\\z\\",
                                                        "a\\z\\", "b\\z\\"}));
}

}  // namespace

namespace {

TEST(ListAhead, ListsOnlyOnCoresThatNoReaderHas) {
  const unsigned cores[] = {1, 2, 4, 9, 10, 11, 15, 64};
  const std::size_t listers[] = {0, 0, 0, 0, 1, 2, 2, 2};
  for (std::size_t k = 0; k < sizeof cores / sizeof cores[0]; ++k) {
    EXPECT_EQ(dos::listersFor(cores[k]), listers[k]) << cores[k];
    EXPECT_LE(dos::listersFor(cores[k]) + dos::readersFor(cores[k]) + 1,
              std::max<std::size_t>(cores[k], 1))
        << cores[k];
  }
}

}  // namespace
