// The directory-tree walk: calls back for a start directory and the directories
// below it, parents before their subdirectories, each subtree finished before
// its next sibling.
#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "qel.h"
#include "qel_path.h"
#include "dos/dos_pattern.h"

namespace {

// Subdirectories are looked for among every kind of entry, hidden and system ones
// included.
constexpr unsigned kAnyEntry = DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR;

using Callback = void (*)(const char* dir);

// The directories from the start of the walk down to the one being walked. A
// directory that is already on it is reached again through a link, and entering
// it would walk the same subtree for ever.
using Ancestors = std::vector<dos::DirId>;

// The walk under way, for qel_sweepnext: the directory being called back for
// (where its subdirectories are named from, and whether they are walked), and
// for each directory above it the subdirectories it has still to walk.
struct Level {
  std::string parent;               ///< subdirectory paths are built from it
  std::vector<std::string> names;   ///< its subdirectories, in search order
  std::size_t next = 0;             ///< the first of them not yet walked
  int childDepth = 0;               ///< the depth the walk gives them
};
// The subdirectories of a directory, as its listing in the pass tells them:
// found once, for the looks ahead and then for the walk itself.
struct Subdirs {
  std::string dir;
  std::vector<std::string> names;
  bool known = false;
};
struct Walk {
  std::vector<Level*> levels;
  const std::string* visiting = nullptr;  ///< the parent of its subdirectories
  int depth = 0;  ///< the depth left below it (negative: no end)
  Subdirs ofVisiting;  ///< of the directory being called back for
  Subdirs ofNext;      ///< of the one the walk comes to next
};
Walk* walk = nullptr;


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

// The subdirectories of `dir` into `into`, from what a look ahead found in
// the same listing when it looked at the same directory.
const std::vector<std::string>& subdirsOf(const std::string& dir, Subdirs& into) {
  if (walk != nullptr && walk->ofNext.known && walk->ofNext.dir == dir && &into != &walk->ofNext) {
    into.names.swap(walk->ofNext.names);
    walk->ofNext.known = false;
  } else if (!into.known || into.dir != dir) {
    into.names.clear();
    subdirectories(dir, into.names);
  }
  into.dir = dir;
  into.known = true;
  return into.names;
}

int sweepLevel(const char* start, int depth, Callback callback, Ancestors& chain) {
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
  if (walk != nullptr) {
    walk->visiting = &parent;
    walk->depth = depth;
    walk->ofVisiting.known = false;
  }
  if (callback != nullptr) callback(path.c_str());
  if (walk != nullptr) walk->visiting = nullptr;
  if (depth == 0) return 0;

  AncestorEntry ancestor(chain);
  if (known) ancestor.push(id);
  const int childDepth = depth > 0 ? depth - 1 : depth;
  // The subdirectories, named first: the search works from one listing
  // whatever happens below them, and the walk can tell which comes next.
  Level level;
  level.parent = parent;
  level.childDepth = childDepth;
  if (walk != nullptr) {
    subdirsOf(parent, walk->ofVisiting);
    level.names.swap(walk->ofVisiting.names);
    walk->ofVisiting.known = false;
  } else {
    subdirectories(parent, level.names);
  }
  if (walk != nullptr) walk->levels.push_back(&level);
  std::string child;
  for (; level.next < level.names.size();) {
    const std::string& name = level.names[level.next++];
    child.assign(parent).append(1, '\\').append(name);
    // A name that holds a backslash cannot be spelt in a path: the path of
    // the child would name another directory. It is not entered, and the
    // user is told.
    if (!dos_spellable(name)) {
      qel_warn(2, "file '%s' not found for comparison", child.c_str());
      continue;
    }
    sweepLevel(child.c_str(), childDepth, callback, chain);
  }
  if (walk != nullptr) walk->levels.pop_back();
  return 0;
}

}  // namespace

int sweeper(const char* start, int depth, void (*callback)(const char* dir)) {
  Walk state;
  Walk* const outer = walk;
  walk = &state;
  // A walk that ran out of memory has lost part of the tree: it says so, and
  // the run ends as out of memory rather than with the pairs it could reach.
  try {
    Ancestors chain;
    const int result = sweepLevel(start != nullptr ? start : "", depth, callback, chain);
    walk = outer;
    return result;
  } catch (const std::bad_alloc&) {
    walk = outer;
    qel_fputs("out of memory in sweeper()\n", stderr);
    throw;
  }
}

namespace {

// The depth the walk gives the subdirectories of a directory at `depth`.
int depthBelow(int depth) { return depth > 0 ? depth - 1 : depth; }

// The walk's frontier, in the order the walk comes to it: the subdirectories
// of the directory being called back for (when they are walked), then, level
// by level up the tree, those its ancestors have still to walk. Each one's
// subtree comes between it and the next. Calls `take(path, depth)` for each
// until it returns false.
template <class Take>
void frontier(Take take) {
  std::string path;
  if (walk->depth != 0) {
    for (const std::string& name : subdirsOf(*walk->visiting, walk->ofVisiting)) {
      if (!dos_spellable(name)) continue;
      path.assign(*walk->visiting).append(1, '\\').append(name);
      if (!take(path, depthBelow(walk->depth))) return;
    }
  }
  for (auto level = walk->levels.rbegin(); level != walk->levels.rend(); ++level) {
    const std::vector<std::string>& names = (*level)->names;
    for (std::size_t at = (*level)->next; at < names.size(); ++at) {
      if (!dos_spellable(names[at])) continue;
      path.assign((*level)->parent).append(1, '\\').append(names[at]);
      if (!take(path, (*level)->childDepth)) return;
    }
  }
}

}  // namespace

bool qel_sweepnext(std::string& next) {
  if (walk == nullptr || walk->visiting == nullptr) return false;
  bool found = false;
  frontier([&](const std::string& path, int) {
    next = path;
    found = true;
    return false;
  });
  return found;
}

std::size_t qel_sweepafter(std::vector<std::string>& after, std::size_t most) {
  std::size_t count = 0;
  if (walk == nullptr || walk->visiting == nullptr || most == 0) return 0;
  const auto put = [&](const std::string& path) {
    if (count == after.size()) after.emplace_back();
    after[count++] = path;
    return count < most;
  };
  // The next directory's subdirectories, then the rest of the frontier.
  bool first = true;
  std::string path;
  frontier([&](const std::string& next, int depth) {
    if (!first) return put(next);
    first = false;
    if (depth == 0) return true;
    for (const std::string& name : subdirsOf(next, walk->ofNext)) {
      if (!dos_spellable(name)) continue;
      path.assign(next).append(1, '\\').append(name);
      if (!put(path)) return false;
    }
    return true;
  });
  return count;
}
