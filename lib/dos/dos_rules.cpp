// The DOS rules of the platform layer, written once over the host in use: which
// entries a search delivers and in what order, "." and "..", hidden entries and
// directories by the search attributes, the root that is never found by name,
// and names found by the name rule on every component (dos_resolve.h).
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>

#include "dos/dos.h"
#include "dos/dos_host.h"
#include "dos/dos_pattern.h"
#include "dos/dos_resolve.h"
#include "dos/dos_streams.h"
#include "dos/work_ahead.h"

namespace dos {

/// The entries of one wildcard search that are still to be delivered.
struct Search {
  static constexpr std::size_t kDot = Listing::npos - 1;     ///< the entry "."
  static constexpr std::size_t kDotDot = Listing::npos - 2;  ///< the entry ".."
  Search() = default;
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  std::string_view nameOf(std::size_t item) const {
    return item == kDot      ? "."
           : item == kDotDot ? ".."
                             : std::string_view(listing->entry(item).name);
  }

  std::shared_ptr<Listing> listing;  ///< of the pattern's directory
  std::vector<std::size_t> items;    ///< matching entries, kDot and kDotDot, in byte order
  std::size_t next = 0;              ///< index of the next item to look at
  unsigned attrib = 0;               ///< search attributes given at the start
};

find_t::find_t() = default;
find_t::~find_t() = default;

namespace {

Host* installedHost = nullptr;
void (*abnormalEnd)(int) = nullptr;

unsigned char attribOf(Kind kind, bool hidden, bool readOnly) {
  unsigned char attrib = DOS_A_NORMAL;
  if (kind == Kind::directory) attrib |= DOS_A_SUBDIR;
  if (hidden) attrib |= DOS_A_HIDDEN;
  if (readOnly) attrib |= DOS_A_RDONLY;
  return attrib;
}

// Ordinary and read-only entries are always found; hidden and system entries and
// directories only when the search asks for each of their bits.
bool admitted(unsigned char entry, unsigned searchAttrib) {
  const unsigned special = entry & (DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR);
  return (special & ~searchAttrib) == 0;
}

// A file that cannot be opened for lack of memory ends the run as out of
// memory, as every allocation that fails does.
void checkMemory(Outcome outcome) {
  if (outcome == Outcome::noMemory) throw std::bad_alloc();
}

// A path that names a directory through ".", "..", a bare drive or a trailing
// separator finds the directory's own entry under its own name; a root has
// none.
int findOwnEntry(const std::string& pattern, unsigned attrib, find_t* rec) {
  std::string key, dir, buffer, name;
  dirkey(pattern, key);
  if (!resolvedir(key, dir)) return kFileNotFound;
  const std::string& path = hostdir(dir, buffer);
  const HostStatus st = host().status(path);
  if (st.kind != Kind::directory || !host().ownName(path, name)) return kFileNotFound;
  const unsigned char entry = attribOf(st.kind, st.hidden, st.readOnly);
  if (!admitted(entry, attrib)) return kFileNotFound;
  rec->name = name;
  rec->attrib = entry;
  return 0;
}

// The entries that a search with the attributes `attrib` may deliver.
Candidates candidatesOf(unsigned attrib) {
  return Candidates{true, (attrib & DOS_A_SUBDIR) != 0, (attrib & DOS_A_HIDDEN) != 0};
}

// A pattern without wildcards names one entry, found by the name rule among
// those the search delivers.
int findByName(const std::string& pattern, const std::string& last, unsigned attrib, find_t* rec) {
  if (pattern.empty()) return kFileNotFound;
  if (last.empty() || dos_isdotentry(last)) return findOwnEntry(pattern, attrib, rec);
  Resolved found;
  if (!resolvefile(pattern, found, candidatesOf(attrib))) return kFileNotFound;
  // The entry's status gives what a listing may not tell, the read-only bit.
  std::string path;
  found.pathOf(path);
  const HostStatus st = host().status(path);
  if (st.kind != Kind::regular && st.kind != Kind::directory) return kFileNotFound;
  const unsigned char entry =
      attribOf(st.kind, found.listing->entry(found.index).hidden, st.readOnly);
  if (!admitted(entry, attrib)) return kFileNotFound;
  rec->name = found.listing->entry(found.index).name;
  rec->attrib = entry;
  return 0;
}

// The entries of `dir` that match `pattern`, in byte order of their names, with
// "." and ".." as every directory but a root has them.
int listMatches(const std::string& dir, const std::string& pattern, Search& search) {
  // Static: every directory is searched, and the strings keep their room.
  static std::string key, resolved;
  dirkey(dir, key);
  if (!resolvedir(key, resolved)) return kPathNotFound;
  search.listing = listingof(resolved);
  const Listing& listing = *search.listing;
  if (listing.outcome() != Outcome::ok) return kPathNotFound;
  search.items.reserve(listing.size() + 2);
  for (std::size_t k = 0; k < listing.size(); ++k)
    if (dos_namematch(pattern, listing.entry(k).name)) search.items.push_back(k);
  if (listing.isRoot()) return 0;
  for (const std::size_t dot : {Search::kDot, Search::kDotDot}) {
    const std::string_view name = dot == Search::kDot ? "." : "..";
    if (!dos_namematch(pattern, name)) continue;
    const auto at = std::lower_bound(
        search.items.begin(), search.items.end(), name,
        [&search](std::size_t k, std::string_view n) { return search.nameOf(k) < n; });
    search.items.insert(at, dot);
  }
  return 0;
}

// The resolved path of `path` when its listing shows a regular file there.
bool regularFile(const std::string& path, std::string& resolved) {
  Resolved found;
  if (!resolvefile(path, found) || found.listing->kind(found.index) != Kind::regular) return false;
  found.pathOf(resolved);
  return true;
}

// True when `path`, which leads to no regular file, names something all the
// same: a directory of that name in any case, or an entry of its exact name
// that is no file to compare (a FIFO, a device, a dangling link), as its
// listing shows.
bool namesSomething(const std::string& path, const Resolved& found) {
  if (found.index != Listing::npos) return true;
  const std::string_view last = lastname(path);
  if (found.listing)
    return found.listing->find(last, kEntries) != Listing::npos || found.listing->has(last);
  if (!last.empty() && !dos_isdotentry(last)) return false;
  std::string key, dir;
  dirkey(path, key);
  return resolvedir(key, dir);
}

// One reusable buffer per kind of call keeps a comparison of a pair, which
// opens and asks about its files, free of allocation once the run is warm.
const std::string& inBuffer(std::string& buffer, const char* path) {
  buffer.assign(path != nullptr ? path : "");
  return buffer;
}

}  // namespace

Host& host() { return installedHost != nullptr ? *installedHost : nativeHost(); }

void setHost(Host* h) {
  // What another host listed is nothing this one holds.
  endpass();
  installedHost = h;
}

int _dos_findfirst(const char* pattern, unsigned attrib, find_t* rec) {
  if (rec == nullptr) return kFileNotFound;
  _dos_findclose(rec);
  if (pattern == nullptr) return kFileNotFound;
  const std::string pat(pattern);
  const DosSplit split = dos_splitpath(pat);
  if (!dos_haswild(split.name)) return findByName(pat, split.name, attrib, rec);

  auto search = std::make_unique<Search>();
  search->attrib = attrib;
  const int status = listMatches(split.dir, split.name, *search);
  if (status != 0) return status;
  rec->search = std::move(search);
  return _dos_findnext(rec);
}

int _dos_findnext(find_t* rec) {
  if (rec == nullptr || !rec->search) return kNoMoreFiles;
  Search& s = *rec->search;
  Listing& listing = *s.listing;
  // The listing tells plain files and directories by itself; only an entry it
  // cannot type (a link to follow) needs its status, when its turn comes.
  while (s.next < s.items.size()) {
    const std::size_t k = s.items[s.next++];
    unsigned char entry = DOS_A_SUBDIR;
    if (k != Search::kDot && k != Search::kDotDot) {
      if (!listing.deliverable(k)) continue;
      const HostEntry& e = listing.entry(k);
      entry = attribOf(listing.kind(k), e.hidden, e.readOnly);
    }
    if (!admitted(entry, s.attrib)) continue;
    rec->name = s.nameOf(k);
    rec->attrib = entry;
    return 0;
  }
  return kNoMoreFiles;
}

void _dos_findclose(find_t* rec) {
  if (rec != nullptr) rec->search.reset();
}

bool fullpath(const char* path, std::string& out) {
  return path != nullptr && host().fullPath(path, out);
}

int _dos_stat(const char* path, stat_t* st) {
  // Static: the strings keep their room, so that the times of a pair (/2) cost
  // no allocation.
  static std::string buffer, resolved, key, dir;
  const std::string& name = inBuffer(buffer, path);
  const std::string_view last = lastname(name);
  HostStatus hs;
  if (last.empty() || dos_isdotentry(last)) {
    dirkey(name, key);
    if (resolvedir(key, dir)) hs = host().status(hostdir(dir, resolved));
  } else {
    // The time of the file that a compare opens, else of a folder so named.
    Resolved found;
    if (resolvefile(name, found) || resolvefile(name, found, kEntries)) {
      found.pathOf(resolved);
      hs = host().status(resolved);
    }
  }
  if (hs.kind == Kind::absent) return -1;
  if (st != nullptr) st->mtime = hs.mtime;
  return 0;
}

bool dirid(const char* path, DirId& id) {
  // Static: the walk asks it of every directory, and the strings keep their
  // room.
  static std::string buffer, key, dir;
  dirkey(inBuffer(buffer, path), key);
  return resolvedir(key, dir) && host().dirId(hostdir(dir, buffer), id);
}

long clockms() { return host().clockMs(); }

bool isterminal(int fd) { return host().isTerminal(fd); }

void abnormalexit() {
  std::fflush(stdout);
  writeuntranslated(stderr, "\r\nabnormal program termination\r\n");
  if (abnormalEnd != nullptr) abnormalEnd(3);
  finishstreams();  // _Exit runs no exit handler that would
  std::_Exit(3);
}

void setabnormalend(void (*end)(int exitCode)) { abnormalEnd = end; }

bool isstream(const char* path) {
  std::string buffer;
  return host().status(inBuffer(buffer, path)).kind == Kind::other;
}

Outcome openread(const char* path, OpenMode mode, OpenFile& file, WorkAhead* ahead,
                 OpenedAhead* opened) {
  // Static: the strings keep their room, so that opening the files of a pair
  // costs no allocation.
  static std::string buffer, resolved;
  const std::string& name = inBuffer(buffer, path);
  // A file named on the command line may be a pipe or a device, which no
  // listing shows as a file: it is opened as it is spelt, when it is there.
  if (mode == OpenMode::stream) {
    const Outcome outcome = host().openFile(name, mode, file);
    checkMemory(outcome);
    if (outcome != Outcome::absent) return outcome;
  }
  Resolved found;
  if (!resolvefile(name, found) || found.listing->kind(found.index) != Kind::regular)
    return namesSomething(name, found) ? Outcome::wrongKind : Outcome::absent;
  found.pathOf(resolved);
  if (ahead != nullptr && opened != nullptr && ahead->take(resolved, *opened)) {
    file = opened->file;
    return Outcome::ok;
  }
  const Outcome outcome = host().openFile(resolved, mode, file);
  checkMemory(outcome);
  return outcome;
}

bool listedfile(const char* path) {
  // Static: the strings keep their room, so that looking up the files of a pair
  // costs no allocation.
  static std::string buffer, resolved;
  return regularFile(inBuffer(buffer, path), resolved);
}

void willcompare(const char* file1, const char* file2, WorkAhead& ahead) {
  // Static: the strings keep their room, so that announcing a pair costs no
  // allocation.
  static std::string resolved[2];
  Resolved found[2];
  announcepair(file1 != nullptr ? file1 : "", file2 != nullptr ? file2 : "", found);
  for (int k = 0; k < 2; ++k) {
    if (found[k].index == Listing::npos || found[k].listing->kind(found[k].index) != Kind::regular)
      return;
    found[k].pathOf(resolved[k]);
  }
  for (const std::string& path : resolved) ahead.willOpen(path);
}

unsigned cores() { return host().cores(); }

std::int64_t readfile(int handle, void* buf, std::size_t size) {
  return host().readFile(handle, buf, size);
}

void closefile(int handle) {
  if (handle >= 0) host().closeFile(handle);
}

std::FILE* openappend(const char* path) {
  if (path == nullptr) return nullptr;
  errno = 0;
  std::FILE* stream = host().openAppend(path);
  if (stream == nullptr && errno == ENOMEM) throw std::bad_alloc();
  return stream;
}

}  // namespace dos
