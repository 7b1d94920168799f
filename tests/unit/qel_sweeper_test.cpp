// The directory-tree walk on a real scratch tree: which directories it visits,
// in which order, and how it spells them.
#include "qel_path.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "scratch_tree.h"

namespace {

using Visits = std::vector<std::string>;

Visits visits;

void record(const char* dir) { visits.push_back(dir); }

// The directories a walk visits, in order, and its result.
struct Walk {
  int result;
  Visits visited;
  bool operator==(const Walk& o) const { return result == o.result && visited == o.visited; }
};

std::ostream& operator<<(std::ostream& os, const Walk& w) {
  os << w.result << " [";
  for (const std::string& v : w.visited) os << " " << v;
  return os << " ]";
}

Walk walk(const std::string& start, int depth) {
  visits.clear();
  const int result = sweeper(start.c_str(), depth, record);
  return Walk{result, visits};
}

// top/.h, top/a/x/deep, top/b/y, and a file top/f beside them.
void makeTree(const ScratchTree& tree) {
  for (const char* d : {"top", "top/b", "top/b/y", "top/a", "top/a/x", "top/a/x/deep", "top/.h"})
    tree.dir(d);
  tree.file("top/f");
  tree.file("top/a/x/g");
}

TEST(Sweeper, VisitsParentsFirstAndSiblingsInByteOrder) {
  ScratchTree tree;
  makeTree(tree);
  struct Case {
    int depth;
    Visits visited;
  };
  const Case cases[] = {
      {0, {"top"}},
      {1, {"top", "top\\.h", "top\\a", "top\\b"}},
      {2, {"top", "top\\.h", "top\\a", "top\\a\\x", "top\\b", "top\\b\\y"}},
      {-1, {"top", "top\\.h", "top\\a", "top\\a\\x", "top\\a\\x\\deep", "top\\b", "top\\b\\y"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(walk("top", c.depth), (Walk{0, c.visited})) << "depth " << c.depth;
}

TEST(Sweeper, SpellsTheStartAsGivenAndEachChildBelowIt) {
  ScratchTree tree;
  tree.dir("top");
  tree.dir("top/sub");
  const std::string abs = tree.dosRoot() + "\\top";
  struct Case {
    std::string start;
    Visits visited;
  };
  const Case cases[] = {
      {"top", {"top", "top\\sub"}},
      {"top\\", {"top", "top\\sub"}},
      {"top\\\\", {"top\\", "top\\\\sub"}},
      {"top/", {"top/", "top/\\sub"}},
      {"d:top", {"d:top", "d:top\\sub"}},
      {"d:", {"d:.", "d:.\\top", "d:.\\top\\sub"}},
      {".", {".", ".\\top", ".\\top\\sub"}},
      {"top\\sub\\..", {"top\\sub\\..", "top\\sub\\..\\sub"}},
      {abs, {abs, abs + "\\sub"}},
  };
  for (const Case& c : cases) EXPECT_EQ(walk(c.start, -1), (Walk{0, c.visited})) << c.start;
}

TEST(Sweeper, KeepsTheBackslashOfARoot) {
  EXPECT_EQ(walk("\\", 0), (Walk{0, {"\\"}}));
  EXPECT_EQ(walk("d:\\", 0), (Walk{0, {"d:\\"}}));
  for (const std::string root : {"\\", "d:\\"}) {
    const Walk w = walk(root, 1);
    ASSERT_GT(w.visited.size(), 1u) << root;
    EXPECT_EQ(w.visited.front(), root);
    bool sawTmp = false;
    for (std::size_t i = 1; i < w.visited.size(); ++i) {
      const std::string& child = w.visited[i];
      EXPECT_EQ(child.compare(0, root.size(), root), 0) << child;
      EXPECT_NE(child[root.size()], '\\') << child;
      sawTmp = sawTmp || child == root + "tmp";
    }
    EXPECT_TRUE(sawTmp) << root;
  }
}

TEST(Sweeper, StartsOnlyAtADirectory) {
  ScratchTree tree;
  tree.file("file");
  tree.dir("empty");
  for (const char* start : {"file", "missing", "missing\\", "*", "e*", ""}) {
    EXPECT_EQ(walk(start, -1), (Walk{-1, {}})) << start;
  }
  for (int depth : {0, 1, -1}) EXPECT_EQ(walk("empty", depth), (Walk{0, {"empty"}})) << depth;
}

TEST(Sweeper, WalksALinkLoopOnce) {
  ScratchTree tree;
  tree.dir("dir");
  tree.dir("dir/sub");
  tree.link("..", "dir/sub/loop");
  tree.link(".", "dir/self");
  tree.link("sub", "dir/alias");
  // A link back up to an ancestor is not entered; a link across to a directory
  // that is not an ancestor is walked like any other directory.
  EXPECT_EQ(walk("dir", -1), (Walk{0, {"dir", "dir\\alias", "dir\\sub"}}));
}

// The result and visits of a walk of `start`, run in a child process as a user
// that file permissions hold back even when the tests run with privileges.
std::string walkUnprivileged(const std::string& start) {
  if (::geteuid() != 0) {
    const Walk w = walk(start, -1);
    std::string text = std::to_string(w.result);
    for (const std::string& v : w.visited) text += " " + v;
    return text;
  }
  int fds[2];
  if (::pipe(fds) != 0) return "pipe failed";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    std::string text = "cannot drop privileges";
    if (::setgid(65534) == 0 && ::setuid(65534) == 0) {
      visits.clear();
      text = std::to_string(sweeper(start.c_str(), -1, record));
      for (const std::string& v : visits) text += " " + v;
    }
    if (::write(fds[1], text.data(), text.size()) < 0) ::_exit(1);
    ::_exit(0);
  }
  ::close(fds[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return text;
}

TEST(Sweeper, GivesAnUnreadableDirectoryNoChildren) {
  ScratchTree tree;
  tree.mode(".", 0755);
  tree.dir("top");
  tree.dir("top/locked");
  tree.dir("top/locked/inner");
  tree.dir("top/open");
  tree.mode("top/locked", 0311);
  const std::string seen = walkUnprivileged("top");
  tree.mode("top/locked", 0755);
  EXPECT_EQ(seen, "0 top top\\locked top\\open");
}

}  // namespace

namespace {

TEST(Sweeper, TellsItsCallbackTheDirectoriesStillToCome) {
  // In every callback, next and upcoming name the directories the walk comes
  // to after this one, in its order, at every depth limit: the work ahead
  // tells their pairs before the walk is there.
  ScratchTree tree;
  makeTree(tree);
  tree.dir("top/a/x/deep/er");
  tree.dir("top/b/z");
  for (int depth : {-1, 1, 2, 3}) {
    std::vector<Visits> toldAt;
    std::vector<std::string> firstAt;
    Visits visited;
    const int result = sweeper("top", depth, [&](const char* dir, const qel_walk& walk) {
      visited.push_back(dir);
      std::vector<std::string> dirs;
      dirs.resize(walk.upcoming(dirs, 100));
      toldAt.push_back(dirs);
      std::string next;
      firstAt.push_back(walk.next(next) ? next : "");
    });
    ASSERT_EQ(result, 0) << depth;
    for (std::size_t k = 0; k < visited.size(); ++k) {
      const Visits rest(visited.begin() + static_cast<std::ptrdiff_t>(k) + 1, visited.end());
      EXPECT_EQ(toldAt[k], rest) << "depth " << depth << " at " << visited[k];
      EXPECT_EQ(firstAt[k], rest.empty() ? "" : rest.front()) << "depth " << depth;
    }
    std::vector<std::string> two;
    sweeper("top", depth, [&](const char*, const qel_walk& walk) {
      if (two.empty()) two.resize(walk.upcoming(two, 2));
    });
    EXPECT_EQ(two, Visits(visited.begin() + 1, visited.begin() + 3)) << depth;
  }
}

}  // namespace
