// The comparison pass: the one pair of a single compare, or every file found
// for the specs in path A (and below it with /S) against its namesake under
// path B, with the counts of a summary.
#include "file_pass.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "compare_pair.h"
#include "dos/dos.h"
#include "dos/dos_pattern.h"
#include "dos/work_ahead.h"
#include "file_specs.h"
#include "option_settings.h"
#include "qel.h"
#include "qel_path.h"
#include "report.h"

namespace {

// The files of a group compare: ordinary, read-only, hidden and system files,
// never directories.
constexpr unsigned kFileAttrib = DOS_A_RDONLY | DOS_A_HIDDEN | DOS_A_SYSTEM;

qel_count pairsSame = 0;
qel_count pairsDifferent = 0;
qel_count pairsMissing = 0;

void countResult(int result) {
  if (result > 0)
    ++pairsDifferent;
  else if (result == 0)
    ++pairsSame;
  else
    ++pairsMissing;
}

// A file whose name holds a backslash cannot be spelt in a path: every path
// built with its name reads that backslash as a separator and names another
// file. It is never opened by such a path, but counted and told as missing,
// as a file that cannot be opened is.
int unspellable(const std::string& name1, const std::string& name2) {
  qel_debug("CF: comparing '%s' and '%s'", name1.c_str(), name2.c_str());
  qel_warn(2, "file '%s' not found for comparison", name1.c_str());
  return -1;
}

// Names of a folder whose pairs are still to be told to the work ahead, in
// the order they are compared: the file of each under `name1`'s directory and
// its namesake under `name2`'s (both paths end in a separator at `pos1` and
// `pos2`).
struct Untold {
  const std::vector<std::string>* names = nullptr;
  std::size_t next = 0, count = 0;
  std::string name1, name2;
  std::size_t pos1 = 0, pos2 = 0;

  bool empty() const { return next >= count; }
  void clear() {
    names = nullptr;
    next = count = 0;
  }
  void set(const std::vector<std::string>& of, std::size_t n, const std::string& dir1,
           std::size_t at1, const std::string& dir2, std::size_t at2) {
    names = &of;
    next = 0;
    count = n;
    // The strings keep their room from one folder to the next.
    name1.assign(dir1, 0, at1);
    name2.assign(dir2, 0, at2);
    pos1 = at1;
    pos2 = at2;
  }
};

// A folder that the walk comes to later, whose pairs were told while the ones
// before it were compared: its directory, the names that its specs find in
// turn, and those still to be told.
struct Folder {
  std::string dir;
  std::vector<std::string> names;
  Untold untold;
};

// Folders told ahead at most: the next one, or, while the work ahead waits
// for the disk, as many as keep it busy through folders of a few files.
constexpr std::size_t kFoldersAhead = 8;

// What the pass of a group compare keeps from one directory to the next: the
// work ahead and what it was told, and strings that keep their room, so that
// a pair costs no allocation once the run is warm.
struct GroupPass {
  explicit GroupPass(dos::WorkAhead& w) : work(w), folders(kFoldersAhead + 2) {}

  /// The `k`th folder told ahead, in the walk's order.
  Folder& ahead(std::size_t k) { return folders[(first + k) % folders.size()]; }

  dos::WorkAhead& work;
  dos::find_t found;               ///< the search of the spec at hand
  std::vector<std::string> names;  ///< the names one search found, in its order
  std::string name1, name2;        ///< the pair's paths under path A and path B
  Untold current;                  ///< this folder's pairs still to be told
  /// The folders told ahead, `aheadCount` of them from `first` on, in a ring
  /// with room besides for the one whose names `current` may still tell.
  std::vector<Folder> folders;
  std::size_t first = 0, aheadCount = 0;
  std::size_t told = 0;               ///< pairs told and not yet compared
  std::vector<std::string> upcoming;  ///< the directories the walk comes to next
  std::string next1, next2;           ///< the paths of a folder told ahead
};

// The names that `pattern` finds, in its order, into `names` from index
// `count` on; the count after them. The search works from the listing of its
// directory, so that taking all its names first finds what taking them one
// by one would.
std::size_t collectFound(GroupPass& pass, const std::string& pattern,
                         std::vector<std::string>& names, std::size_t count = 0) {
  qel_handle handle = nullptr;
  for (int status = qel_findfirst(pattern.c_str(), kFileAttrib, &pass.found, &handle); status == 0;
       status = qel_findnext(kFileAttrib, &pass.found, handle)) {
    if (count == names.size()) names.emplace_back();
    names[count++].assign(pass.found.name);
  }
  qel_findclose(handle);
  return count;
}

// Tells the work ahead of the next untold pair. A name that cannot be spelt
// in a path is no pair to read.
void tellOne(GroupPass& pass, Untold& u) {
  const std::string& name = (*u.names)[u.next++];
  ++pass.told;
  if (!dos_spellable(name)) return;
  u.name1.replace(u.pos1, std::string::npos, name);
  u.name2.replace(u.pos2, std::string::npos, name);
  dos::willcompare(u.name1.c_str(), u.name2.c_str(), pass.work);
}

// Tells the work ahead of untold pairs, in their order, until kPairsToldAhead
// are told and not compared. Memory refused while telling them only leaves
// the rest untold: the pass opens them all the same, and meets the shortage,
// or not, on its own.
void tellAhead(GroupPass& pass) {
  for (std::size_t k = 0; k <= pass.aheadCount; ++k) {
    Untold& u = k == 0 ? pass.current : pass.ahead(k - 1).untold;
    try {
      while (!u.empty() && pass.told < kPairsToldAhead) tellOne(pass, u);
    } catch (const std::bad_alloc&) {
      u.clear();
    }
    if (!u.empty()) return;
  }
}

// A pair of this folder was compared.
void comparedOne(GroupPass& pass) {
  if (pass.told > 0) --pass.told;
  tellAhead(pass);
}

// The paths of the walk's directory `dir` under path A and under path B,
// each ending in a separator, where the names of their files go.
void pairDirs(const char* dir, std::string& name1, std::string& name2) {
  name1 = dir;
  if (name1.empty() || !dos_issep(name1.back())) name1 += '\\';
  // The walk builds every directory below path A from path A itself.
  const std::size_t lenA = dirA().size();
  name2 = dirB();
  if (name1.size() > lenA) name2.append(name1, lenA, std::string::npos);
}

// The names of the folder `dir` that every spec finds in turn, into the
// folder that is told ahead next.
void announceFolder(GroupPass& pass, const std::string& dir) {
  Folder& folder = pass.ahead(pass.aheadCount);
  pairDirs(dir.c_str(), pass.next1, pass.next2);
  const std::size_t pos1 = pass.next1.size(), pos2 = pass.next2.size();
  std::size_t count = 0;
  for (int k = 0; k < specCount(); ++k) {
    pass.next1.replace(pos1, std::string::npos, specAt(k));
    count = collectFound(pass, pass.next1, folder.names, count);
  }
  folder.untold.set(folder.names, count, pass.next1, pos1, pass.next2, pos2);
  folder.dir = dir;
  ++pass.aheadCount;
}

// The pairs of the directories that the walk comes to next follow the last
// of this one's, so that the work ahead opens their first files while this
// one's are compared, and a directory does not begin with opens that nothing
// overlapped: those of the next folder, or of the next few while the work
// ahead waits for the disk. The searches are the ones their passes will
// make, from the same listings (the next one's the pass keeps), and say
// nothing: what they find is compared only when the pass comes there. The
// folders told before that the walk still comes to in that order stay told.
// Memory refused here only leaves the folders after untold; their passes
// meet the shortage themselves.
void announceNext(GroupPass& pass, const qel_walk& walk) {
  try {
    const std::size_t want = pass.work.waitsForDisk() ? kFoldersAhead : 1;
    // The walk lists the folders on its way to tell them: while half of
    // them are still told ahead, they do.
    if (want > 1 && pass.aheadCount > want / 2) {
      tellAhead(pass);
      return;
    }
    const std::size_t count = walk.upcoming(pass.upcoming, want);
    std::size_t keep = 0;
    while (keep < pass.aheadCount && keep < count && pass.ahead(keep).dir == pass.upcoming[keep])
      ++keep;
    pass.aheadCount = keep;
    for (std::size_t k = keep; k < count; ++k) announceFolder(pass, pass.upcoming[k]);
  } catch (const std::bad_alloc&) {
    // What was told stays; the folders after it are told when they come.
  }
  tellAhead(pass);
}

// Every file that `spec` finds in the directory of `pass.name1` is compared
// with its namesake in the directory of `pass.name2`. The pairs of a folder
// told ahead are told no more; after the last spec's, the next folder's.
void compareSpec(GroupPass& pass, std::size_t pos1, std::size_t pos2, const char* spec,
                 const char* dir, const qel_walk& walk, bool tell, bool last) {
  pass.name1.replace(pos1, std::string::npos, spec);
  qel_debug("CF: check files matching %s ...", pass.name1.c_str());
  const std::size_t count = collectFound(pass, pass.name1, pass.names);
  if (tell) {
    pass.current.set(pass.names, count, pass.name1, pos1, pass.name2, pos2);
    pass.told = 0;
    tellAhead(pass);
  }
  if (last) announceNext(pass, walk);
  if (count == 0) {
    qel_debug("CF:     no matching files");
    if (op.complain & 1) complainMissing("no files match %s", pass.name1.c_str());
    ++pairsMissing;
    return;
  }
  for (std::size_t k = 0; k < count; ++k) {
    const std::string& name = pass.names[k];
    qel_debug("CF: -------------------------------------");
    qel_debug("CF:     found %s in %s", name.c_str(), dir);
    pass.name1.replace(pos1, std::string::npos, name);
    pass.name2.replace(pos2, std::string::npos, name);
    if (dos_spellable(name))
      countResult(comparePair(FilePair{pass.name1.c_str(), pass.name2.c_str(), 0, &pass.work}));
    else
      countResult(unspellable(pass.name1, pass.name2));
    comparedOne(pass);
  }
}

void compareOneDir(GroupPass& pass, const char* dir, const qel_walk& walk) {
  qel_debug("CF: entering compareOneDir(%s) ...", dir);
  pairDirs(dir, pass.name1, pass.name2);
  const std::size_t pos1 = pass.name1.size(), pos2 = pass.name2.size();
  qel_debug("CF:     other directory is %s", pass.name2.c_str());
  // Each of the two directories is listed once for the pass over it, for its
  // files and (by the walk) its subdirectories.
  dos::beginpass(pass.name1.c_str(), pass.name2.c_str());
  // What was told of the first folder ahead is this one's, if it is this one;
  // else nothing told stays.
  const bool announced = pass.aheadCount > 0 && pass.ahead(0).dir == dir;
  pass.current.clear();
  if (announced) {
    pass.current = pass.ahead(0).untold;
    pass.first = (pass.first + 1) % pass.folders.size();
    --pass.aheadCount;
  } else {
    pass.aheadCount = 0;
  }
  pass.told = pass.current.next;
  for (std::size_t k = 0; k < pass.aheadCount; ++k) pass.told += pass.ahead(k).untold.next;
  for (int k = 0; k < specCount(); ++k)
    compareSpec(pass, pos1, pos2, specAt(k), dir, walk, !announced, k + 1 == specCount());
  qel_debug("CF: ===========================================================");
}

int compareSingle() {
  for (int k = 0; k < 2; ++k)
    if (qel_pathtype(specAt(k)) != 1 && !dos::isstream(specAt(k)))
      qel_fail(QEL_USER_ALERT, QEL_EXIT_FILE, "file '%s' does not exist", specAt(k));
  return comparePair(FilePair{specAt(0), specAt(1), 1, nullptr}) > 0 ? 1 : 0;
}

int compareMultiple() {
  // The work ahead of the whole walk: it opens the next pairs' files while the
  // comparison works on those before them, and stops when the walk is over.
  dos::WorkAhead work;
  GroupPass pass(work);
  const int walked =
      sweeper(dirA().c_str(), walksSubdirs() ? -1 : 0,
              [&pass](const char* dir, const qel_walk& walk) { compareOneDir(pass, dir, walk); });
  work.stop();
  if (walked != 0)
    qel_fail(QEL_USER_ALERT, QEL_EXIT_FILE, "path %s does not exist", dirA().c_str());
  const qel_count total = pairsSame + pairsMissing + pairsDifferent;
  if (total > 1)
    qel_fprintf(stderr,
                "\n** summary: %" PRIu64 " pairs compared -- same %" PRIu64 ", different %" PRIu64
                ", missing %" PRIu64 "\n",
                total, pairsSame, pairsDifferent, pairsMissing);
  return pairsDifferent != 0 ? 1 : 0;
}

}  // namespace

int compareFiles() {
  pairsSame = pairsDifferent = pairsMissing = 0;
  const int result = isSingleCompare() ? compareSingle() : compareMultiple();
  dos::endpass();
  return result;
}
