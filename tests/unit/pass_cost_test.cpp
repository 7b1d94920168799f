// The cost of a group compare, counted in host calls over the in-memory host:
// it grows with the entries of the trees, never with their product. Each
// directory is listed once, every name is looked up in its listing in memory,
// and a file is opened only when its listing shows it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fake_tree.h"

namespace {

using faketest::FakeTree;
using faketest::Pass;

class PassCost : public FakeTree {
 protected:
  static std::string nth(const char* stem, int k) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%05d.txt", stem, k);
    return name;
  }

  // Folders of `n` entries on each side: half of them under both paths (one
  // in eight of those spelt in another case under path B), half on one side
  // only; a folder spelt in another case under path B, and one under path A
  // only. Returns the number of entries of both trees.
  std::size_t releasePair(int n) {
    fake.dir("a");
    fake.dir("b");
    std::size_t entries = 0;
    const char* const folders[][2] = {{"a", "b"}, {"a/common", "b/common"}, {"a/Mixed", "b/mixed"}};
    for (const auto& f : folders) {
      if (std::string(f[0]) != "a") {
        fake.dir(f[0]);
        fake.dir(f[1]);
        entries += 2;
      }
      for (int k = 0; k < n / 2; ++k) {
        fake.file(std::string(f[0]) + "/" + nth("f", k), "same\n");
        fake.file(std::string(f[1]) + "/" + nth(k % 8 == 0 ? "F" : "f", k), "same\n");
        fake.file(std::string(f[0]) + "/" + nth("a", k), "a\n");
        fake.file(std::string(f[1]) + "/" + nth("b", k), "b\n");
      }
      entries += 2 * static_cast<std::size_t>(n);
    }
    fake.dir("a/only");
    for (int k = 0; k < n; ++k) fake.file("a/only/" + nth("o", k), "o\n");
    return entries + 1 + static_cast<std::size_t>(n);
  }

  struct Cost {
    dos::FakeHost::Calls calls;
    std::size_t entries;
  };

  Cost measure(int n) {
    fake.remove("a");
    fake.remove("b");
    const std::size_t entries = releasePair(n);
    fake.calls = {};
    const Pass pass = run({"/S", "/Q3", "/C3", "a", "b"});
    // Three folders of n/2 pairs and n/2 files without a counterpart, and the
    // folder with no counterpart at all.
    const int missing = 3 * (n / 2) + n;
    EXPECT_EQ(pass.err, "\n** summary: " + std::to_string(3 * n + n) + " pairs compared -- same " +
                            std::to_string(3 * (n / 2)) + ", different 0, missing " +
                            std::to_string(missing) + "\n");
    return Cost{fake.calls, entries};
  }

  // What one pass may cost at most: each of the 7 directories listed once
  // (and the current directory, where the paths begin), each entry delivered
  // once by those listings, a few status calls for each directory and none
  // for a file, two opens for a pair and none for a file without a
  // counterpart, and a file read in two calls (its bytes, then its end).
  static void expectBounded(const Cost& c, int n) {
    const std::size_t dirs = 7, pairs = 3 * (static_cast<std::size_t>(n) / 2);
    EXPECT_LE(c.calls.listings, dirs + 1) << n;
    EXPECT_LE(c.calls.listed, c.entries + 2) << n;
    EXPECT_LE(c.calls.statuses, 4 * dirs) << n;
    EXPECT_LE(c.calls.opens, 2 * pairs) << n;
    EXPECT_LE(c.calls.reads, 2 * c.calls.opens) << n;
  }
};

TEST_F(PassCost, GrowsWithTheEntriesNotWithTheirProduct) {
  const Cost small = measure(200);
  const Cost large = measure(2000);
  expectBounded(small, 200);
  expectBounded(large, 2000);
  // Ten times the entries cost ten times the calls, give or take the few
  // calls of each directory.
  EXPECT_LE(large.calls.total(), 10 * small.calls.total() + 100);
  EXPECT_GE(large.calls.total(), 9 * small.calls.total());
}

TEST_F(PassCost, ListsEachDirectoryOnceForItsFilesAndSubdirectories) {
  // Several specs and a walk over the same directories: each directory is
  // still listed once, for every search of the specs, for the lookups of the
  // counterparts and for the subdirectories of the walk.
  // Before the walk the analysis of the specs lists the current directory and
  // path A; the walk's first pass, over path A, goes on from that listing.
  // Each directory is announced while the one before it is compared, from
  // the listings its own pass then works from.
  releasePair(20);
  fake.calls = {};
  const Pass pass = run({"/S", "/Q3", "a\\f*.txt", "*.txt", "a*", "b"});
  EXPECT_EQ(pass.err, "\n** summary: 142 pairs compared -- same 60, different 0, missing 82\n");
  EXPECT_EQ(fake.calls.listings, 2u + 6u);
}

}  // namespace
