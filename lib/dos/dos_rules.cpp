// The DOS rules of the platform layer, written once over the host in use: which
// entries a search delivers and in what order, "." and "..", hidden entries and
// directories by the search attributes, the root that is never found by name,
// and names found without regard to case when the exact name is not there.
#include <algorithm>
#include <cerrno>
#include <new>
#include <cstdlib>

#include "dos/dos.h"
#include "dos/dos_pattern.h"

namespace dos {

/// The entries of one wildcard search that are still to be delivered.
struct Search {
  struct Entry {
    std::string name;
    Kind kind;
    bool hidden;
    bool readOnly;
    bool operator<(const Entry& o) const { return name < o.name; }
  };
  Search() = default;
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  std::string dir;             ///< the pattern's directory part, DOS spelling
  std::vector<Entry> entries;  ///< ascending byte order of names
  std::size_t next = 0;        ///< index of the next entry to look at
  unsigned attrib = 0;         ///< search attributes given at the start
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

bool deliverable(Kind kind) { return kind == Kind::regular || kind == Kind::directory; }

// Ordinary and read-only entries are always found; hidden and system entries and
// directories only when the search asks for each of their bits.
bool admitted(unsigned char entry, unsigned searchAttrib) {
  const unsigned special = entry & (DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR);
  return (special & ~searchAttrib) == 0;
}

// A directory that cannot be listed for lack of memory is no empty directory:
// the run ends as out of memory, as for every allocation that fails.
void checkMemory(Outcome outcome) {
  if (outcome == Outcome::noMemory) throw std::bad_alloc();
}

// The name of the entry of `dir` that equals `name` without regard to case, the
// first in byte order when several do. Asked only when the exact name is absent,
// as a DOS user expects "readme" to find "README".
bool findFolded(const std::string& dir, const std::string& name, std::string& found) {
  std::vector<HostEntry> entries;
  if (name.empty() || dos_isdotentry(name)) return false;
  const Outcome outcome = host().listNames(dir, entries);
  checkMemory(outcome);
  if (outcome != Outcome::ok) return false;
  const HostEntry* best = nullptr;
  for (const HostEntry& e : entries)
    if (dos_namematch(name, e.name) && (best == nullptr || e.name < best->name)) best = &e;
  if (best == nullptr) return false;
  found = best->name;
  return true;
}

// `path` with its last component spelt as the directory holds it, when only a
// spelling in another case is there. False when neither exists.
bool foldLastName(const std::string& path, std::string& folded) {
  const DosSplit split = dos_splitpath(path);
  if (dos_haswild(split.name) || !findFolded(split.dir, split.name, folded)) return false;
  folded.insert(0, split.dir);
  return true;
}

// The status of `path`; when it is absent, of the entry whose name differs
// only in case, whose path goes to `resolved`.
HostStatus statusByName(const std::string& path, std::string& resolved) {
  resolved = path;
  HostStatus st = host().status(path);
  if (st.kind == Kind::absent && foldLastName(path, resolved)) st = host().status(resolved);
  return st;
}

// A pattern without wildcards names one entry. A path that names a directory
// through ".", "..", a bare drive or a trailing separator finds the directory's
// own entry under its own name; a root has none.
int findByName(const std::string& pattern, const std::string& last, unsigned attrib, find_t* rec) {
  if (pattern.empty()) return kFileNotFound;
  std::string resolved;
  const HostStatus st = statusByName(pattern, resolved);
  if (!deliverable(st.kind)) return kFileNotFound;
  std::string name = dos_splitpath(resolved).name;
  if (last.empty() || dos_isdotentry(last)) {
    if (st.kind != Kind::directory || !host().ownName(pattern, name)) return kFileNotFound;
  }
  const unsigned char entry = attribOf(st.kind, st.hidden, st.readOnly);
  if (!admitted(entry, attrib)) return kFileNotFound;
  rec->name = name;
  rec->attrib = entry;
  return 0;
}

// The entries of `dir` that match `pattern`, in byte order of their names, with
// "." and ".." as every directory but a root has them.
int listMatches(const std::string& dir, const std::string& pattern, Search& search) {
  std::vector<HostEntry> listed;
  bool isRoot = false;
  const Outcome outcome = host().list(dir, listed, isRoot);
  checkMemory(outcome);
  if (outcome != Outcome::ok) return kPathNotFound;
  for (HostEntry& e : listed)
    if (dos_namematch(pattern, e.name))
      search.entries.push_back({std::move(e.name), e.kind, e.hidden, e.readOnly});
  if (!isRoot) {
    for (const char* dot : {".", ".."})
      if (dos_namematch(pattern, dot)) search.entries.push_back({dot, Kind::directory, false, false});
  }
  std::sort(search.entries.begin(), search.entries.end());
  return 0;
}

// One reusable buffer per kind of call keeps a comparison of a pair, which
// opens and asks about its files, free of allocation once the run is warm.
const std::string& inBuffer(std::string& buffer, const char* path) {
  buffer.assign(path != nullptr ? path : "");
  return buffer;
}

}  // namespace

Host& host() { return installedHost != nullptr ? *installedHost : nativeHost(); }

void setHost(Host* h) { installedHost = h; }

int _dos_findfirst(const char* pattern, unsigned attrib, find_t* rec) {
  if (rec == nullptr) return kFileNotFound;
  _dos_findclose(rec);
  if (pattern == nullptr) return kFileNotFound;
  const std::string pat(pattern);
  DosSplit split = dos_splitpath(pat);
  if (!dos_haswild(split.name)) return findByName(pat, split.name, attrib, rec);

  auto search = std::make_unique<Search>();
  search->attrib = attrib;
  const int status = listMatches(split.dir, split.name, *search);
  if (status != 0) return status;
  search->dir = std::move(split.dir);
  rec->search = std::move(search);
  return _dos_findnext(rec);
}

int _dos_findnext(find_t* rec) {
  if (rec == nullptr || !rec->search) return kNoMoreFiles;
  Search& s = *rec->search;
  std::string path;
  // The listing tells plain files and directories by itself; only an entry it
  // cannot type (a link to follow) needs its status, when its turn comes.
  while (s.next < s.entries.size()) {
    Search::Entry& e = s.entries[s.next++];
    if (e.kind == Kind::unknown) {
      path.assign(s.dir).append(e.name);
      const HostStatus st = host().status(path);
      e.kind = st.kind;
      e.readOnly = st.readOnly;
    }
    if (!deliverable(e.kind)) continue;
    const unsigned char entry = attribOf(e.kind, e.hidden, e.readOnly);
    if (!admitted(entry, s.attrib)) continue;
    rec->name = e.name;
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
  static std::string buffer, resolved;
  const HostStatus hs = statusByName(inBuffer(buffer, path), resolved);
  if (hs.kind == Kind::absent) return -1;
  if (st != nullptr) st->mtime = hs.mtime;
  return 0;
}

bool dirid(const char* path, DirId& id) {
  static std::string buffer;
  return host().dirId(inBuffer(buffer, path), id);
}

long clockms() { return host().clockMs(); }

bool isterminal(int fd) { return host().isTerminal(fd); }

void abnormalexit() {
  std::fflush(stdout);
  std::fputs("\r\nabnormal program termination\r\n", stderr);
  std::fflush(stderr);
  if (abnormalEnd != nullptr) abnormalEnd(3);
  std::_Exit(3);
}

void setabnormalend(void (*end)(int exitCode)) { abnormalEnd = end; }

bool isstream(const char* path) {
  static std::string buffer;
  return host().status(inBuffer(buffer, path)).kind == Kind::other;
}

Outcome openread(const char* path, OpenMode mode, OpenFile& file) {
  static std::string buffer, folded;
  const std::string& name = inBuffer(buffer, path);
  Outcome outcome = host().openFile(name, mode, file);
  if (outcome == Outcome::absent && foldLastName(name, folded))
    outcome = host().openFile(folded, mode, file);
  checkMemory(outcome);
  return outcome;
}

void willcompare(const char* file1, const char* file2) {
  static std::string buffer, resolved[2];
  bool regular[2];
  const char* files[2] = {file1, file2};
  for (int k = 0; k < 2; ++k)
    regular[k] = statusByName(inBuffer(buffer, files[k]), resolved[k]).kind == Kind::regular;
  for (int k = 0; k < 2; ++k)
    if (regular[k]) host().willRead(resolved[k]);
}

long readfile(int handle, void* buf, std::size_t size) { return host().readFile(handle, buf, size); }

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
