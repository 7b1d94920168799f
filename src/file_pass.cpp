// The comparison pass: the one pair of a single compare, or every file found
// for the specs in path A (and below it with /S) against its namesake under
// path B, with the counts of a summary.
#include "file_pass.h"

#include <cstdio>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "compare_pair.h"
#include "dos/dos.h"
#include "dos/dos_pattern.h"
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

// The names that one search found, in its order. The search works from the
// listing of its directory, so that taking all its names first finds what
// taking them one by one would; the host is then told of the pairs ahead of
// the comparison. The strings are reused from search to search.
std::vector<std::string> foundNames;

// The names that `pattern` finds, into `names` from index `count` on; the
// count after them.
std::size_t collectFound(const std::string& pattern, std::vector<std::string>& names,
                         std::size_t count = 0) {
  // Static, so that the name of each entry found goes into a string whose room
  // is kept, and taking the names costs no allocation for each pair.
  static dos::find_t found;
  qel_handle handle = nullptr;
  for (int status = qel_findfirst(pattern.c_str(), kFileAttrib, &found, &handle); status == 0;
       status = qel_findnext(kFileAttrib, &found, handle)) {
    if (count == names.size()) names.emplace_back();
    names[count++].assign(found.name);
  }
  qel_findclose(handle);
  return count;
}

// Names of a folder whose pairs are still to be told to the host, in the
// order they are compared: the file of each under `name1`'s directory and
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
// This folder's untold pairs, then those of the folder after it.
Untold untold[2];
// The pairs told and not yet compared.
std::size_t told = 0;

// Tells the host of the next untold pair. A name that cannot be spelt in a
// path is no pair to read.
void tellOne(Untold& u) {
  const std::string& name = (*u.names)[u.next++];
  ++told;
  if (!dos_spellable(name)) return;
  u.name1.replace(u.pos1, std::string::npos, name);
  u.name2.replace(u.pos2, std::string::npos, name);
  dos::willcompare(u.name1.c_str(), u.name2.c_str());
}

// Tells the host of untold pairs, in their order, until kPairsToldAhead are
// told and not compared. Memory refused while telling them only leaves the rest
// untold: the pass opens them all the same, and meets the shortage, or not,
// on its own.
void tellAhead() {
  for (Untold& u : untold) {
    try {
      while (!u.empty() && told < kPairsToldAhead) tellOne(u);
    } catch (const std::bad_alloc&) {
      u.clear();
    }
    if (!u.empty()) return;
  }
}

// A pair of this folder was compared.
void comparedOne() {
  if (told > 0) --told;
  tellAhead();
}

// The directory whose pairs were announced while the pass over the one
// before it compared its own: its pass announces them no more.
std::string announcedAhead;
// The names found in it, for every spec in turn: two sets, for the folder
// after this one and (still being told) for this one.
std::vector<std::string> aheadNames[2];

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

// The folders after the next one whose directories are listed ahead: the
// next one's are listed as this one's pairs are compared, and the ones after
// it while the pass goes on.
constexpr std::size_t kListAhead = 3;

// The searches of every spec in the next directory, and their pairs to be
// told; then the two directories of each of the folders after it, to be
// listed meanwhile.
void announceNextDir() {
  // Static: the strings keep their room from one directory to the next.
  static std::string next, name1, name2;
  if (!qel_sweepnext(next)) return;
  pairDirs(next.c_str(), name1, name2);
  const std::size_t pos1 = name1.size(), pos2 = name2.size();
  // The set this folder's pairs are not told from.
  std::vector<std::string>& names = aheadNames[untold[0].names == &aheadNames[0] ? 1 : 0];
  std::size_t count = 0;
  for (int k = 0; k < specCount(); ++k) {
    name1.replace(pos1, std::string::npos, specAt(k));
    count = collectFound(name1, names, count);
  }
  untold[1].set(names, count, name1, pos1, name2, pos2);
  tellAhead();
  announcedAhead = next;
  // Memory refused here only leaves them to be listed when the walk comes.
  try {
    static std::vector<std::string> after;
    const std::size_t count = qel_sweepafter(after, kListAhead);
    for (std::size_t k = 0; k < count; ++k) {
      pairDirs(after[k].c_str(), name1, name2);
      dos::willlist(name1.c_str());
      dos::willlist(name2.c_str());
    }
  } catch (const std::bad_alloc&) {
    // Nothing is lost: the walk lists them when it comes to them.
  }
}

// Announces the pairs of the directory that the walk comes to next, so that
// the host reads its first files while this one's are compared, and a
// directory does not begin with a read that nothing overlapped. The searches
// are the ones its pass will make, from the same listings (which the pass
// keeps for the next), and say nothing: what they find is compared, and told,
// only when the pass comes there. Memory refused here only leaves the next
// directory unannounced; its pass meets the shortage itself.
void announceNext() {
  try {
    announceNextDir();
  } catch (const std::bad_alloc&) {
    untold[1].clear();
    announcedAhead.clear();
  }
}

// Every file that `spec` finds in the directory of `name1` is compared with
// its namesake in the directory of `name2`.
void compareSpec(std::string& name1, std::size_t pos1, std::string& name2, std::size_t pos2,
                 const char* spec, const char* dir, bool announce, bool last) {
  name1.replace(pos1, std::string::npos, spec);
  qel_debug("CF: check files matching %s ...", name1.c_str());
  const std::size_t count = collectFound(name1, foundNames);
  if (announce) {
    untold[0].set(foundNames, count, name1, pos1, name2, pos2);
    told = 0;
    tellAhead();
  }
  // The next directory's pairs follow the last of this one's.
  if (last) announceNext();
  if (count == 0) {
    qel_debug("CF:     no matching files");
    if (op.complain & 1) complainMissing("no files match %s", name1.c_str());
    ++pairsMissing;
    return;
  }
  for (std::size_t k = 0; k < count; ++k) {
    qel_debug("CF: -------------------------------------");
    qel_debug("CF:     found %s in %s", foundNames[k].c_str(), dir);
    name1.replace(pos1, std::string::npos, foundNames[k]);
    name2.replace(pos2, std::string::npos, foundNames[k]);
    if (dos_spellable(foundNames[k]))
      countResult(comparePair(FilePair{name1.c_str(), name2.c_str(), 0}));
    else
      countResult(unspellable(name1, name2));
    comparedOne();
  }
}

void compareOneDir(const char* dir) {
  qel_debug("CF: entering compareOneDir(%s) ...", dir);
  // Static, so that the names of the pairs are built in strings whose room is
  // kept from directory to directory, and a pair costs no allocation.
  static std::string name1, name2;
  pairDirs(dir, name1, name2);
  const std::size_t pos1 = name1.size(), pos2 = name2.size();
  qel_debug("CF:     other directory is %s", name2.c_str());
  // Each of the two directories is listed once for the pass over it, for its
  // files and (by the walk) its subdirectories.
  dos::beginpass(name1.c_str(), name2.c_str());
  const bool announced = announcedAhead == dir;
  announcedAhead.clear();
  // What was told of the folder after the last one is this one's, if it is
  // this one; nothing else told stays.
  std::swap(untold[0], untold[1]);
  if (!announced) untold[0].clear();
  untold[1].clear();
  told = untold[0].next;
  for (int k = 0; k < specCount(); ++k)
    compareSpec(name1, pos1, name2, pos2, specAt(k), dir, !announced, k + 1 == specCount());
  qel_debug("CF: ===========================================================");
}

int compareSingle() {
  for (int k = 0; k < 2; ++k)
    if (qel_pathtype(specAt(k)) != 1 && !dos::isstream(specAt(k)))
      qel_fail(QEL_USER_ALERT, QEL_EXIT_FILE, "file '%s' does not exist", specAt(k));
  dos::willcompare(specAt(0), specAt(1));
  return comparePair(FilePair{specAt(0), specAt(1), 1}) > 0 ? 1 : 0;
}

int compareMultiple() {
  if (sweeper(dirA().c_str(), walksSubdirs() ? -1 : 0, compareOneDir) != 0)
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
