// The directory-tree walk: calls back for a start directory and the directories
// below it, parents before their subdirectories, each subtree finished before
// its next sibling.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "dos/dos_pattern.h"
#include "qel.h"
#include "qel_path.h"

namespace {

// Subdirectories are looked for among every kind of entry, hidden and system ones
// included.
constexpr unsigned kAnyEntry = DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR;

using Callback = std::function<void(const char* dir, const qel_walk& walk)>;

// The directories from the start of the walk down to the one being walked. A
// directory that is already on it is reached again through a link, and entering
// it would walk the same subtree for ever.
using Ancestors = std::vector<dos::DirId>;

// A directory whose subdirectories are walked: those still to walk.
struct Level {
  std::string parent;              ///< subdirectory paths are built from it
  std::vector<std::string> names;  ///< its subdirectories, in search order
  std::size_t next = 0;            ///< the first of them not yet walked
  int childDepth = 0;              ///< the depth the walk gives them
};

// The depth the walk gives the subdirectories of a directory at `depth`.
int depthBelow(int depth) { return depth > 0 ? depth - 1 : depth; }

// Keeps a directory on the chain of ancestors while its subdirectories are walked.
class AncestorEntry {
 public:
  explicit AncestorEntry(Ancestors& chain) : chain_(chain) {}
  ~AncestorEntry() {
    if (pushed_) chain_.pop_back();
  }
  AncestorEntry(const AncestorEntry&) = delete;
  AncestorEntry& operator=(const AncestorEntry&) = delete;
  void push(const dos::DirId& id) {
    chain_.push_back(id);
    pushed_ = true;
  }

 private:
  Ancestors& chain_;
  bool pushed_ = false;
};

// A path that ends in a backslash is a root when it is "\" or "d:\": a root is
// named only with its backslash, while "dir\" is the directory "dir".
bool isRootSpelling(const std::string& path) {
  return path == "\\" || (path.size() == 3 && dos_isbaredrive(std::string_view(path).substr(0, 2)));
}

// The subdirectories of `parent` ("" for the root), in search order. A
// directory that cannot be searched simply has none.
void subdirectories(const std::string& parent, std::vector<std::string>& names) {
  dos::find_t rec;
  qel_handle handle = nullptr;
  for (int status = qel_findfirst((parent + "\\*.*").c_str(), kAnyEntry, &rec, &handle);
       status == 0; status = qel_findnext(kAnyEntry, &rec, handle))
    if ((rec.attrib & DOS_A_SUBDIR) != 0 && !dos_isdotentry(rec.name)) names.emplace_back(rec.name);
  qel_findclose(handle);
}

}  // namespace

// The walk under way, as its callback sees it: the directory being called
// back for and, for each directory above it, the subdirectories it has still
// to walk.
class qel_walk::Walk {
 public:
  Walk(const qel_walk& outer, const Callback& callback) : outer_(outer), callback_(callback) {}

  int level(const char* start, int depth, Ancestors& chain);
  bool next(std::string& dir) const;
  std::size_t upcoming(std::vector<std::string>& dirs, std::size_t most) const;

 private:
  const std::vector<std::string>& subdirsOfVisiting() const;

  const qel_walk& outer_;
  const Callback& callback_;
  std::vector<Level*> levels_;
  const std::string* visiting_ = nullptr;  ///< the parent of its subdirectories
  int depth_ = 0;                          ///< the depth left below it (negative: no end)
  // The subdirectories of the directory being called back for, when its
  // callback asked for the next directory: found once, in the same listing,
  // for that and for the walk.
  mutable std::vector<std::string> ofVisiting_;
  mutable bool known_ = false;
};

int qel_walk::Walk::level(const char* start, int depth, Ancestors& chain) {
  std::string path(start);
  if (dos_isbaredrive(path)) path += '.';
  // Subdirectory paths are built from `end` on: a root keeps its backslash in
  // the callback's spelling but shares it with the names below it.
  std::size_t end = path.size();
  if (!path.empty() && path.back() == '\\') {
    end = path.size() - 1;
    if (!isRootSpelling(path)) path.erase(end);
  }
  if (qel_pathtype(path.c_str()) >= 0) return -1;

  dos::DirId id;
  const bool known = dos::dirid(path.c_str(), id);
  if (known && std::find(chain.begin(), chain.end(), id) != chain.end()) return 0;
  const std::string parent = path.substr(0, end);
  visiting_ = &parent;
  depth_ = depth;
  known_ = false;
  if (callback_) callback_(path.c_str(), outer_);
  visiting_ = nullptr;
  if (depth == 0) return 0;

  AncestorEntry ancestor(chain);
  if (known) ancestor.push(id);
  const int childDepth = depthBelow(depth);
  // The subdirectories, named first: the search works from one listing
  // whatever happens below them, and the walk can tell which comes next.
  Level here;
  here.parent = parent;
  here.childDepth = childDepth;
  if (known_)
    here.names.swap(ofVisiting_);
  else
    subdirectories(parent, here.names);
  known_ = false;
  levels_.push_back(&here);
  std::string child;
  while (here.next < here.names.size()) {
    const std::string& name = here.names[here.next++];
    child.assign(parent).append(1, '\\').append(name);
    // A name that holds a backslash cannot be spelt in a path: the path of
    // the child would name another directory. It is not entered, and the
    // user is told.
    if (!dos_spellable(name)) {
      qel_warn(2, "file '%s' not found for comparison", child.c_str());
      continue;
    }
    level(child.c_str(), childDepth, chain);
  }
  levels_.pop_back();
  return 0;
}

const std::vector<std::string>& qel_walk::Walk::subdirsOfVisiting() const {
  if (!known_) {
    ofVisiting_.clear();
    subdirectories(*visiting_, ofVisiting_);
    known_ = true;
  }
  return ofVisiting_;
}

// The first subdirectory of the directory being called back for, when they
// are walked; else the next sibling of it or of a directory above it.
bool qel_walk::Walk::next(std::string& dir) const {
  if (visiting_ == nullptr) return false;
  if (depth_ != 0) {
    for (const std::string& name : subdirsOfVisiting()) {
      if (!dos_spellable(name)) continue;
      dir.assign(*visiting_).append(1, '\\').append(name);
      return true;
    }
  }
  for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
    const std::vector<std::string>& names = (*level)->names;
    for (std::size_t at = (*level)->next; at < names.size(); ++at) {
      if (!dos_spellable(names[at])) continue;
      dir.assign((*level)->parent).append(1, '\\').append(names[at]);
      return true;
    }
  }
  return false;
}

// The walk's way on from the directory being called back for, as a stack
// whose top is the next directory: the subdirectories each level above has
// still to walk, then those of this one. Each directory taken from it puts
// its own subdirectories on top, as the walk goes down before it goes on.
std::size_t qel_walk::Walk::upcoming(std::vector<std::string>& dirs, std::size_t most) const {
  if (visiting_ == nullptr || most == 0) return 0;
  struct Way {
    std::string path;
    int depth;
  };
  std::vector<Way> stack;
  const auto push = [&stack](const std::string& parent, const std::vector<std::string>& names,
                             std::size_t from, int depth) {
    for (std::size_t at = names.size(); at-- > from;)
      if (dos_spellable(names[at])) stack.push_back({parent + '\\' + names[at], depth});
  };
  for (const Level* level : levels_)
    push(level->parent, level->names, level->next, level->childDepth);
  if (depth_ != 0) push(*visiting_, subdirsOfVisiting(), 0, depthBelow(depth_));
  std::size_t count = 0;
  std::vector<std::string> below;
  while (!stack.empty() && count < most) {
    const Way way = std::move(stack.back());
    stack.pop_back();
    if (count == dirs.size()) dirs.emplace_back();
    dirs[count++] = way.path;
    if (way.depth == 0 || count == most) continue;
    below.clear();
    subdirectories(way.path, below);
    push(way.path, below, 0, depthBelow(way.depth));
  }
  return count;
}

qel_walk::qel_walk(const Callback& callback) : walk_(std::make_unique<Walk>(*this, callback)) {}
qel_walk::~qel_walk() = default;

bool qel_walk::next(std::string& dir) const { return walk_->next(dir); }

std::size_t qel_walk::upcoming(std::vector<std::string>& dirs, std::size_t most) const {
  return walk_->upcoming(dirs, most);
}

int qel_walk::run(const char* start, int depth) {
  Ancestors chain;
  return walk_->level(start, depth, chain);
}

int sweeper(const char* start, int depth, const std::function<void(const char* dir)>& callback) {
  return sweeper(start, depth, [&callback](const char* dir, const qel_walk&) {
    if (callback) callback(dir);
  });
}

int sweeper(const char* start, int depth,
            const std::function<void(const char* dir, const qel_walk& walk)>& callback) {
  // A walk that ran out of memory has lost part of the tree: it says so, and
  // the run ends as out of memory rather than with the pairs it could reach.
  try {
    qel_walk walk(callback);
    return walk.run(start != nullptr ? start : "", depth);
  } catch (const std::bad_alloc&) {
    qel_fputs("out of memory in sweeper()\n", stderr);
    throw;
  }
}
