// File selection, the directory pass and the tree walk over tables of trees in
// the in-memory host: link loops, FIFOs and devices, directories that cannot be
// listed, files replaced between the search and the open, names that differ only
// in case, and paths far deeper than any host takes in one call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "dos/host_fake.h"
#include "dos/work_ahead.h"
#include "fake_tree.h"
#include "file_pass.h"
#include "forwarding_host.h"
#include "qel_path.h"

namespace {

using faketest::FakeTree;
using faketest::Pass;

TEST_F(FakeTree, ComparesWhatTheWalkFindsInByteOrder) {
  twins({"b.txt", "a.txt", "B.txt"});
  fake.dir("a/sub");
  fake.dir("b/sub");
  fake.file("a/sub/x", "1\n");
  fake.file("b/sub/x", "2\n");
  const Pass pass = run({"/S", "/Q3", "a", "b"});
  EXPECT_EQ(pass.result, 1);
  EXPECT_EQ(pass.out,
            "identical: a\\B.txt and b\\B.txt\n"
            "identical: a\\a.txt and b\\a.txt\n"
            "identical: a\\b.txt and b\\b.txt\n"
            "different: a\\sub\\x and b\\sub\\x\n");
  EXPECT_EQ(pass.err, "\n** summary: 4 pairs compared -- same 3, different 1, missing 0\n");
  EXPECT_EQ(fake.openHandles(), 0u);
}

TEST_F(FakeTree, WalksALinkLoopOnce) {
  twins({"f"});
  for (const char* top : {"a", "b"}) {
    fake.dir(std::string(top) + "/sub");
    fake.file(std::string(top) + "/sub/g", "g\n");
  }
  fake.link("..", "a/sub/up");
  fake.link(".", "a/self");
  const Pass pass = run({"/S", "/Q3", "a", "b"});
  EXPECT_EQ(pass.out,
            "identical: a\\f and b\\f\n"
            "identical: a\\sub\\g and b\\sub\\g\n");
}

TEST_F(FakeTree, SkipsWhatIsNoRegularFile) {
  // A FIFO or a device under path A is as if absent; under path B its name has
  // no counterpart to compare.
  twins({"f"});
  fake.special("a/fifo");
  fake.special("a/dev");
  fake.file("a/g", "g\n");
  fake.special("b/g");
  fake.link("nowhere", "a/dangling");
  const Pass pass = run({"/Q3", "/C2", "a", "b"});
  EXPECT_EQ(pass.out, "identical: a\\f and b\\f\nnot found: b\\g\n");
  EXPECT_EQ(pass.err, "\n** summary: 2 pairs compared -- same 1, different 0, missing 1\n");
}

TEST_F(FakeTree, TakesADirectoryThatCannotBeListedAsEmpty) {
  twins({"f"});
  for (const char* top : {"a", "b"}) {
    fake.dir(std::string(top) + "/locked");
    fake.file(std::string(top) + "/locked/g", "g\n");
  }
  fake.unlistable("a/locked");
  const Pass pass = run({"/S", "/Q3", "a", "b"});
  EXPECT_EQ(pass.out, "identical: a\\f and b\\f\n");
  EXPECT_EQ(pass.err, "\n** summary: 2 pairs compared -- same 1, different 0, missing 1\n");
}

TEST_F(FakeTree, EndsAsOutOfMemoryWhenADirectoryCannotBeListedForLackOfIt) {
  // Such a directory is no empty directory: its pairs would be left out, so the
  // walk says so and the run ends as out of memory, never with a result.
  twins({"f"});
  for (const char* top : {"a", "b"}) {
    fake.dir(std::string(top) + "/sub");
    fake.file(std::string(top) + "/sub/g", "g\n");
  }
  fake.unlistable("a/sub", dos::Outcome::noMemory);
  // The message names the source line where memory ran out.
  const std::string noMemory =
      "zarn: insufficient memory in zarn at line [0-9]+\ncan't allocate memory\n";
  Pass pass = run({"/S", "/Q3", "a", "b"});
  EXPECT_EQ(pass.result, QEL_EXIT_NOMEMORY);
  EXPECT_EQ(pass.out, "identical: a\\f and b\\f\n");
  EXPECT_TRUE(std::regex_match(pass.err, std::regex("out of memory in sweeper\\(\\)\n" + noMemory)))
      << pass.err;
  fake.unlistable("a/sub", dos::Outcome::ok);
  fake.unlistable("b", dos::Outcome::noMemory);
  // Looking for a name in another case needs the listing too.
  pass = run({"/Q3", "a\\F", "b\\F"});
  EXPECT_EQ(pass.result, QEL_EXIT_NOMEMORY);
  EXPECT_TRUE(std::regex_match(pass.err, std::regex(noMemory))) << pass.err;
}

TEST_F(FakeTree, CountsAFileReplacedBeforeItsOpenAsMissing) {
  // Between the search that found a\f and its open, something else takes its
  // place: never a read error, never an empty file, but a file not found.
  struct Case {
    const char* what;
    std::function<void(dos::FakeHost&)> replace;
  };
  const Case cases[] = {
      {"directory",
       [](dos::FakeHost& h) {
         h.remove("a/f");
         h.dir("a/f");
       }},
      {"fifo",
       [](dos::FakeHost& h) {
         h.remove("a/f");
         h.special("a/f");
       }},
      {"nothing", [](dos::FakeHost& h) { h.remove("a/f"); }},
  };
  for (const Case& c : cases) {
    fake.remove("a");
    fake.remove("b");
    twins({"f", "g"});
    fake.beforeOpen = [&](const std::string& path) {
      if (path == "a\\f") {
        c.replace(fake);
        fake.beforeOpen = nullptr;
      }
    };
    const Pass pass = run({"/Q2", "a", "b"});
    EXPECT_EQ(pass.result, 0) << c.what;
    EXPECT_EQ(pass.err,
              "zarn warning: file 'a\\f' not found for comparison\n"
              "\n** comparing (1) a\\g and (2) b\\g\n"
              "** The files are identical.\n"
              "\n** summary: 2 pairs compared -- same 1, different 0, missing 1\n")
        << c.what;
    EXPECT_EQ(fake.openHandles(), 0u) << c.what;
  }
}

TEST_F(FakeTree, FindsANameThatDiffersOnlyInCase) {
  // An exact name wins; without one, the first in byte order of those that
  // differ only in case.
  fake.dir("a");
  fake.dir("b");
  fake.file("a/README", "r\n");
  fake.file("a/Notes.txt", "n\n");
  fake.file("a/Both", "x\n");
  fake.file("b/readme", "r\n");
  fake.file("b/notes.TXT", "other\n");
  fake.file("b/Both", "x\n");
  fake.file("b/BOTH", "y\n");
  const Pass pass = run({"/Q3", "a", "b"});
  EXPECT_EQ(pass.out,
            "identical: a\\Both and b\\Both\n"
            "different: a\\Notes.txt and b\\Notes.txt\n"
            "identical: a\\README and b\\README\n");

  fake.remove("b/Both");
  EXPECT_EQ(run({"/Q3", "a\\both", "b\\both"}).out, "different: a\\both and b\\both\n");
}

// The fake lists a directory in byte order of its names; this host lists the
// names that a test gives first, in its order, as a host whose listings keep
// no order does, and is the fake in everything else.
class ListedInOrder final : public dos::ForwardingHost {
 public:
  ListedInOrder(dos::FakeHost& fake, std::vector<std::string> first)
      : ForwardingHost(fake), first_(std::move(first)) {}

  dos::Outcome list(const std::string& dir, std::vector<dos::HostEntry>& entries,
                    bool& isRoot) override {
    const dos::Outcome outcome = inner_.list(dir, entries, isRoot);
    std::stable_sort(entries.begin(), entries.end(),
                     [this](const dos::HostEntry& x, const dos::HostEntry& y) {
                       return rank(x.name) < rank(y.name);
                     });
    return outcome;
  }

 private:
  std::size_t rank(const std::string& name) const {
    const auto at = std::find(first_.begin(), first_.end(), name);
    return static_cast<std::size_t>(at - first_.begin());
  }
  std::vector<std::string> first_;
};

TEST_F(FakeTree, TakesTheFirstInByteOrderOfSeveralNamesInOtherCases) {
  // Listed neither first nor last, README comes first in byte order.
  fake.dir("a");
  fake.dir("b");
  fake.file("a/readme", "r\n");
  fake.file("b/Readme", "other\n");
  fake.file("b/README", "r\n");
  fake.file("b/rEADME", "other\n");
  ListedInOrder shuffled(fake, {"Readme", "README", "rEADME"});
  dos::setHost(&shuffled);
  EXPECT_EQ(run({"/Q3", "a", "b"}).out, "identical: a\\readme and b\\readme\n");
  EXPECT_EQ(run({"/Q3", "a\\readme", "b\\readme"}).out, "identical: a\\readme and b\\readme\n");
  EXPECT_EQ(run({"/Q3", "b\\readme", "a\\readme"}).out, "identical: b\\readme and a\\readme\n");
  EXPECT_EQ(fake.opened.back(), "a\\readme");
  EXPECT_EQ(fake.opened[fake.opened.size() - 2], "b\\README");
}

TEST_F(FakeTree, FoldsTheLettersAtBothEndsOfTheAlphabetInPlainNames) {
  // a, z, A and Z are letters; "@" and "`", "[" and "{" beside them are not.
  fake.dir("a");
  fake.dir("b");
  for (const char* name : {"alpha.a", "zulu.z", "AZ", "x@", "x["})
    fake.file(std::string("a/") + name, "1\n");
  for (const char* name : {"ALPHA.A", "ZULU.Z", "az", "x`", "x{"})
    fake.file(std::string("b/") + name, "1\n");
  const Pass pass = run({"/Q3", "/C2", "a", "b"});
  EXPECT_EQ(pass.out,
            "identical: a\\AZ and b\\AZ\n"
            "identical: a\\alpha.a and b\\alpha.a\n"
            "not found: b\\x@\n"
            "not found: b\\x[\n"
            "identical: a\\zulu.z and b\\zulu.z\n");
  EXPECT_EQ(run({"/Q3", "b\\az", "a\\az"}).out, "identical: b\\az and a\\az\n");
  EXPECT_EQ(run({"/Q3", "a\\ZULU.Z", "b\\zulu.z"}).out, "identical: a\\ZULU.Z and b\\zulu.z\n");
}

TEST_F(FakeTree, ReachesAnyDepth) {
  const std::string name(200, 'd');
  std::string path[2] = {"a", "b"};
  for (int t = 0; t < 2; ++t) {
    fake.dir(path[t]);
    for (int level = 0; level < 40; ++level) {
      path[t] += "/" + name;
      fake.dir(path[t]);
    }
    fake.file(path[t] + "/f", t == 0 ? "same\n" : "other\n");
  }
  const Pass pass = run({"/S", "/Q3", "/C1", "a", "b"});
  EXPECT_EQ(pass.result, 1);
  EXPECT_EQ(pass.err.substr(pass.err.find("** summary")),
            "** summary: 41 pairs compared -- same 0, different 1, missing 40\n");
  EXPECT_NE(pass.out.find("different: a\\" + name), std::string::npos);
}

TEST_F(FakeTree, ReadsAFileOnlyToItsSizeAtTheOpen) {
  // A file that grows while it is compared (a live log) ends where it ended
  // when it was opened.
  fake.dir("a");
  fake.dir("b");
  fake.file("a/log", "1\n2\n");
  fake.file("b/log", "1\n2\n");
  fake.beforeOpen = [&](const std::string& path) {
    if (path == "b\\log") fake.append("a/log", "3\n");
  };
  EXPECT_EQ(run({"/Q3", "a\\log", "b\\log"}).out, "identical: a\\log and b\\log\n");
}

TEST_F(FakeTree, WalkVisitsAndSpellsTheFakeTree) {
  fake.dir("top");
  fake.dir("top/.h");
  fake.dir("top/a");
  fake.dir("top/a/x");
  fake.file("top/f");
  fake.special("top/fifo");
  static std::vector<std::string> visited;
  visited.clear();
  EXPECT_EQ(sweeper("top", -1, [](const char* dir) { visited.push_back(dir); }), 0);
  EXPECT_EQ(visited, (std::vector<std::string>{"top", "top\\.h", "top\\a", "top\\a\\x"}));
  visited.clear();
  EXPECT_EQ(sweeper("top\\f", -1, [](const char* dir) { visited.push_back(dir); }), -1);
  EXPECT_EQ(sweeper("top\\fifo", -1, [](const char* dir) { visited.push_back(dir); }), -1);
  EXPECT_TRUE(visited.empty());
  EXPECT_EQ(qel_pathtype("TOP"), -1);
  EXPECT_EQ(qel_pathtype("top\\F"), 1);
  EXPECT_EQ(qel_pathtype("top\\fifo"), 0);
  EXPECT_EQ(qel_pathtype("\\"), -1);
}

// Work ahead: the pass tells the work ahead of the group compare the pairs of
// a search, in the order it compares them, a part ahead of the comparison;
// only the files that are regular files are told. On one core nothing is
// done with them, and they never change what the pass compares.
class FakeReadAhead : public FakeTree {
 protected:
  void SetUp() override {
    FakeTree::SetUp();
    dos::WorkAhead::recordTold(&told_);
  }
  void TearDown() override {
    dos::WorkAhead::recordTold(nullptr);
    FakeTree::TearDown();
  }

  static std::string nth(int k) {
    char name[16];
    std::snprintf(name, sizeof name, "f%03d", k);
    return name;
  }

  // "a" and "b" with `n` files f000... each and a hidden file, a link to f000
  // and a subdirectory; "a" has a FIFO too. Without /S that makes n + 2 pairs.
  void bigTwins(int n) {
    std::vector<std::string> files{".hidden"};
    for (int k = 0; k < n; ++k) files.push_back(nth(k));
    twins(files);
    for (const char* top : {"a", "b"}) {
      fake.link("f000", std::string(top) + "/link");
      fake.dir(std::string(top) + "/sub");
      fake.file(std::string(top) + "/sub/inner", "x\n");
    }
    fake.special("a/fifo");
  }

  // The opens of a pass over bigTwins(n), in the order of the search.
  static std::vector<std::string> pairOrder(int n) {
    std::vector<std::string> order{"a\\.hidden", "b\\.hidden"};
    for (int k = 0; k < n; ++k) {
      order.push_back("a\\" + nth(k));
      order.push_back("b\\" + nth(k));
    }
    order.insert(order.end(), {"a\\link", "b\\link"});
    return order;
  }

  static bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  }

  // Records what had been hinted when the first file was opened.
  void watchFirstOpen() {
    atFirstOpen_.clear();
    fake.beforeOpen = [this](const std::string&) {
      if (atFirstOpen_.empty()) atFirstOpen_ = told_;
    };
  }

  // A compare of bigTwins(n), with /S too: before file 1 of pair k is opened,
  // the work ahead was told of the pairs up to k + kPairsToldAhead, and of no
  // more; those of the subdirectory follow those of the folder above it.
  void checkToldAhead(int n, bool walk) {
    bigTwins(n);
    std::vector<std::string> order = pairOrder(n);
    if (walk) order.insert(order.end(), {"a\\sub\\inner", "b\\sub\\inner"});
    const std::size_t pairs = order.size() / 2;
    std::size_t opens = 0;
    std::vector<std::string> wrong;
    fake.beforeOpen = [&](const std::string& path) {
      if (opens % 2 == 0) {
        const std::size_t told = std::min(pairs, opens / 2 + kPairsToldAhead);
        if (told_.size() != 2 * told || path != order[opens])
          wrong.push_back(path + " with " + std::to_string(told_.size()) + " told");
      }
      ++opens;
    };
    const Pass pass = walk ? run({"/S", "/Q3", "a", "b"}) : run({"/Q3", "a", "b"});
    EXPECT_EQ(pass.result, 0);
    EXPECT_EQ(pass.err, "\n** summary: " + std::to_string(pairs) + " pairs compared -- same " +
                            std::to_string(pairs) + ", different 0, missing 0\n");
    EXPECT_EQ(wrong, std::vector<std::string>());
    EXPECT_EQ(fake.opened, order);
    EXPECT_EQ(told_, order);
  }

  std::vector<std::string> told_;
  std::vector<std::string> atFirstOpen_;
};

// A folder of fewer pairs than are told ahead is told whole before its first
// pair is compared; a larger one is told that many pairs ahead of the one
// compared, as the comparison goes. Either way the compare opens every pair in
// the order of the search, and the host was told of each once, in that order,
// before it was opened. A link to a file is a regular file; the FIFO and the
// directory are no pair.
TEST_F(FakeReadAhead, TellsASmallFolderWholeBeforeComparingItsFirstPair) {
  checkToldAhead(100, false);
}

TEST_F(FakeReadAhead, TellsALargeFolderAPartAheadOfTheComparison) { checkToldAhead(1000, false); }

TEST_F(FakeReadAhead, TellsTheNextFolderAfterTheLastPairsOfALargeOne) {
  checkToldAhead(1000, true);
}

TEST_F(FakeReadAhead, TellsOnlyThePairsOfTwoRegularFiles) {
  // A pair whose counterpart is missing, a directory or a FIFO is not told,
  // and its file 1 is never opened: the pair is missing before it is read.
  // With /2 the pair is told in the pass's order all the same.
  bigTwins(4);
  fake.remove("b/f001");
  fake.remove("b/f002");
  fake.dir("b/f002");
  fake.remove("b/f003");
  fake.special("b/f003");
  for (int k = 0; k < 4; ++k) fake.file("a/" + nth(k), nth(k) + "\n", 100);
  const Pass pass = run({"/Q3", "/2", "/C2", "a", "b"});
  EXPECT_EQ(pass.out,
            "identical: a\\.hidden and b\\.hidden\n"
            "identical: b\\f000 and a\\f000\n"
            "not found: b\\f001\n"
            "not found: b\\f003\n"
            "identical: b\\link and a\\link\n");
  EXPECT_EQ(pass.err, "\n** summary: 6 pairs compared -- same 3, different 0, missing 3\n");
  const std::vector<std::string> told{"a\\.hidden", "b\\.hidden", "a\\f000",
                                      "b\\f000",    "a\\link",    "b\\link"};
  EXPECT_EQ(told_, told);
  // The directory b\f002 is the newer file of its pair, so /2 makes it file
  // 1: it is no file to open, and the pair is missing with the warning that
  // /Q3 keeps off the screen.
  EXPECT_EQ(fake.opened, (std::vector<std::string>{"a\\.hidden", "b\\.hidden", "b\\f000", "a\\f000",
                                                   "b\\link", "a\\link"}));
}

TEST_F(FakeReadAhead, TellsNothingInASingleCompareAndEachSearchOfTheWalkInOrder) {
  // A compare of one pair sets up no work ahead: a long pair reads its own
  // blocks ahead.
  bigTwins(40);
  run({"/Q3", "a\\f001", "b\\f001"});
  EXPECT_EQ(told_, std::vector<std::string>());
  // With /S the pairs of the directory that comes next are told with the
  // pairs of this one, before the first of them is compared: they follow
  // them, in the order they are compared, and each pair is told once.
  fake.opened.clear();
  watchFirstOpen();
  const Pass pass = run({"/S", "/Q3", "a", "b"});
  EXPECT_EQ(atFirstOpen_.size(), 86u);
  EXPECT_EQ(atFirstOpen_.back(), "b\\sub\\inner");
  EXPECT_EQ(pass.err, "\n** summary: 43 pairs compared -- same 43, different 0, missing 0\n");
  EXPECT_EQ(told_, fake.opened);
}

TEST_F(FakeReadAhead, TellsTheNextDirectoryOfTheWalkWhereverItIs) {
  // The walk goes a, a\x, a\x\y, a\z: the next directory is a
  // subdirectory, then one below it, then the sibling of a directory above.
  // When a directory's first pair is compared, the next one's are told; the
  // last one has no next. Each pair is told once, in the order compared.
  const char* const dirs[] = {"", "/x", "/x/y", "/z"};
  for (const char* top : {"a", "b"}) {
    fake.dir(top);
    for (const char* d : dirs) {
      if (*d != '\0') fake.dir(std::string(top) + d);
      for (const char* f : {"/1", "/2"}) fake.file(std::string(top) + d + f, "same\n");
    }
  }
  std::vector<std::size_t> toldAtFirst;
  fake.beforeOpen = [&](const std::string& path) {
    if (path.size() > 2 && path.compare(path.size() - 2, 2, "\\1") == 0 && path[0] == 'a')
      toldAtFirst.push_back(told_.size());
  };
  const Pass pass = run({"/S", "/Q3", "a", "b"});
  EXPECT_EQ(pass.err, "\n** summary: 8 pairs compared -- same 8, different 0, missing 0\n");
  EXPECT_EQ(toldAtFirst, (std::vector<std::size_t>{8, 12, 16, 16}));
  EXPECT_EQ(told_, fake.opened);
  EXPECT_EQ(told_[12], "a\\z\\1");
}

TEST_F(FakeReadAhead, ComparesWhatIsThereAtTheOpenNotWhatWasTold) {
  // Every pair has been told before the compare reaches f010. What happens
  // to a file after that is what the compare finds.
  struct Case {
    const char* what;
    std::function<void(dos::FakeHost&)> change;
    const char* line;  // the report line of the changed pair
    const char* summary;
  };
  const Case cases[] = {
      {"changed in a", [](dos::FakeHost& h) { h.file("a/f020", "new\n"); },
       "different: a\\f020 and b\\f020\n", "same 101, different 1, missing 0"},
      {"grown in b", [](dos::FakeHost& h) { h.append("b/f020", "more\n"); },
       "different: a\\f020 and b\\f020\n", "same 101, different 1, missing 0"},
      {"gone from b", [](dos::FakeHost& h) { h.remove("b/f020"); }, "not found: b\\f020\n",
       "same 101, different 0, missing 1"},
      {"a directory in b",
       [](dos::FakeHost& h) {
         h.remove("b/f020");
         h.dir("b/f020");
       },
       "not found: b\\f020\n", "same 101, different 0, missing 1"},
      {"a FIFO in b",
       [](dos::FakeHost& h) {
         h.remove("b/f020");
         h.special("b/f020");
       },
       "not found: b\\f020\n", "same 101, different 0, missing 1"},
      {"made equal",
       [](dos::FakeHost& h) {
         h.file("a/f020", "same\n");
         h.file("b/f020", "same\n");
       },
       "identical: a\\f020 and b\\f020\n", "same 102, different 0, missing 0"},
  };
  for (const Case& c : cases) {
    fake.remove("a");
    fake.remove("b");
    bigTwins(100);
    told_.clear();
    fake.opened.clear();
    bool changed = false;
    fake.beforeOpen = [&](const std::string& path) {
      if (path != "a\\f010" || changed) return;
      EXPECT_TRUE(has(told_, "b\\f020")) << c.what;
      c.change(fake);
      changed = true;
    };
    const Pass pass = run({"/Q3", "/C2", "a", "b"});
    EXPECT_TRUE(changed) << c.what;
    EXPECT_NE(pass.out.find(c.line), std::string::npos) << c.what;
    EXPECT_EQ(pass.err, std::string("\n** summary: 102 pairs compared -- ") + c.summary + "\n")
        << c.what;
    EXPECT_EQ(fake.opened, pairOrder(100)) << c.what;
    EXPECT_EQ(fake.openHandles(), 0u) << c.what;
  }
}

TEST_F(FakeReadAhead, ComparesTheSameWithThreadsOverASlowDisk) {
  // With threads that wait for the disk, the pass tells several folders
  // ahead, and the threads open files while the comparison is far behind;
  // the report is the one of a single core, where nothing is done ahead.
  for (const char* top : {"a", "b"}) {
    fake.dir(top);
    for (int d = 0; d < 4; ++d) {
      const std::string dir = std::string(top) + "/d" + std::to_string(d);
      fake.dir(dir);
      for (int s = 0; s < 3; ++s) {
        fake.dir(dir + "/s" + std::to_string(s));
        for (int k = 0; k < 6; ++k) {
          const std::string name = dir + "/s" + std::to_string(s) + "/" + nth(k);
          const bool differs = top[0] == 'b' && (d + s + k) % 5 == 0;
          if (top[0] == 'b' && (d * 3 + s + k) % 7 == 0) continue;
          fake.file(name, differs ? "other\n" : nth(k) + "\n");
        }
      }
    }
  }
  const Pass alone = run({"/S", "/Q2", "/C2", "a", "b"});
  fake.coreCount = 4;
  fake.cold = true;
  told_.clear();
  fake.opened.clear();
  const Pass ahead = run({"/S", "/Q2", "/C2", "a", "b"});
  EXPECT_EQ(ahead.out, alone.out);
  EXPECT_EQ(ahead.err, alone.err);
  EXPECT_EQ(ahead.result, alone.result);
  EXPECT_EQ(fake.openHandles(), 0u);
  for (const std::string& path : fake.opened) EXPECT_TRUE(has(told_, path)) << path;
}

}  // namespace
