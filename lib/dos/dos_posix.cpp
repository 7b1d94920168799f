// The platform layer on a POSIX host. DOS paths are turned into host paths here
// and nowhere else; searches read a whole directory and deliver the matching
// entries in byte order of their names, so that every run over the same tree
// reports the same; only regular files and directories are ever delivered or
// opened, so the program is never handed a file that could block or never end.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "dos/dos.h"
#include "dos/dos_pattern.h"

struct DirCloser {
  void operator()(DIR* d) const { ::closedir(d); }
};

/// The entries of one wildcard search that are still to be delivered.
struct DosSearch {
  std::unique_ptr<DIR, DirCloser> stream;  ///< the directory, open until the search ends
  std::string dir;                 ///< host directory of the entries, ending in "/"
  /// A name that matches the pattern, with its type as the listing gave it.
  struct Entry {
    std::string name;
    unsigned char type;
    bool operator<(const Entry& o) const { return name < o.name; }
  };
  std::vector<Entry> names;        ///< ascending byte order of names
  std::size_t next = 0;            ///< index of the next name to look at
  unsigned attrib = 0;             ///< search attributes given at the start
  ~DosSearch();
};

find_t::find_t() = default;
find_t::~find_t() = default;

namespace {

// Status codes as a DOS search reports them; callers only tell zero from nonzero.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kNoMoreFiles = 18;

bool hostStat(const std::string& path, struct stat& st) { return ::stat(path.c_str(), &st) == 0; }

// What is known of an entry: its kind, from the directory listing or from its
// status (links followed), and, when the status was read, its size and whether
// the owner may write.
struct EntryInfo {
  bool regular = false;
  bool directory = false;
  bool statusRead = false;
  bool writable = true;
  unsigned long long size = 0;
};

EntryInfo fromStatus(const struct stat& st) {
  EntryInfo info;
  info.regular = S_ISREG(st.st_mode);
  info.directory = S_ISDIR(st.st_mode);
  info.statusRead = true;
  info.writable = (st.st_mode & S_IWUSR) != 0;
  info.size = static_cast<unsigned long long>(st.st_size);
  return info;
}

// The regular file that a search delivered last, as its search saw it. Opening
// that file right after the search (as a comparison of the files found does)
// needs no second look at it, and while its search is open the file is opened
// from the search's directory, without walking its whole path again.
struct FoundFile {
  std::string path;            ///< host path; empty when none
  unsigned long long size = 0;
  const DosSearch* search = nullptr;  ///< the search that found it, if still open
  std::string name;            ///< its name in the search's directory
};
FoundFile lastFound;

void forgetFound() {
  lastFound.search = nullptr;
  lastFound.path.clear();
}

// Remembers the entry `name` of the host directory `dir` (the whole path when
// `name` is empty), found by `search` if that is still open.
void rememberFound(const std::string& dir, const std::string& name, const EntryInfo& info,
                   const DosSearch* search = nullptr) {
  forgetFound();
  if (!info.regular) return;
  lastFound.path.assign(dir).append(name);
  // An unknown size (0) only means the reader reads once more to see the end.
  lastFound.size = info.statusRead ? info.size : 0;
  lastFound.search = search;
  lastFound.name.assign(name);
}

// Opens the file that a search just found.
int openFound() {
  const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  if (lastFound.search == nullptr) return ::open(lastFound.path.c_str(), flags);
  return ::openat(::dirfd(lastFound.search->stream.get()), lastFound.name.c_str(), flags);
}

bool isDotEntry(const std::string& name) { return name == "." || name == ".."; }

// The attribute byte of the entry `name`. False for anything but a regular file
// or a directory: such an entry is as if absent.
bool entryAttrib(const EntryInfo& info, const std::string& name, unsigned char& attrib) {
  if (!info.regular && !info.directory) return false;
  attrib = _A_NORMAL;
  if (info.directory) attrib |= _A_SUBDIR;
  if (!name.empty() && name[0] == '.' && !isDotEntry(name)) attrib |= _A_HIDDEN;
  if (!info.writable) attrib |= _A_RDONLY;
  return true;
}

// Ordinary and read-only entries are always found; hidden and system entries and
// directories only when the search asks for each of their bits.
bool admitted(unsigned char entry, unsigned searchAttrib) {
  const unsigned special = entry & (_A_HIDDEN | _A_SYSTEM | _A_SUBDIR);
  return (special & ~searchAttrib) == 0;
}

// The root's ".." is the root itself: that tells the root from every other
// directory without spelling its path.
bool isHostRoot(int dirFd) {
  struct stat self, parent;
  return ::fstat(dirFd, &self) == 0 && ::fstatat(dirFd, "..", &parent, 0) == 0 &&
         self.st_dev == parent.st_dev && self.st_ino == parent.st_ino;
}

// The name a directory has in its parent: the last component of its resolved
// path. False for the root, which has no entry of its own.
bool ownName(const std::string& hostDir, std::string& name) {
  char* real = ::realpath(hostDir.c_str(), nullptr);
  if (real == nullptr) return false;
  const std::string resolved(real);
  std::free(real);
  const std::size_t slash = resolved.find_last_of('/');
  if (slash == std::string::npos || slash + 1 == resolved.size()) return false;
  name = resolved.substr(slash + 1);
  return true;
}

// The names in `hostDir` that match `pattern`, sorted. Only matches are kept, so
// the memory follows their number, not the directory's size. The root has no "."
// and "..", as on DOS. False when the directory cannot be read. The directory
// stays open in the search, so that each entry is looked up from it directly.
bool readMatches(const std::string& hostDir, const std::string& pattern, DosSearch& search) {
  search.stream.reset(::opendir(hostDir.c_str()));
  DIR* dir = search.stream.get();
  if (dir == nullptr) return false;
  std::vector<DosSearch::Entry>& names = search.names;
  const bool root = isHostRoot(::dirfd(dir));
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    const std::string_view name(entry->d_name);
    if (root && (name == "." || name == "..")) continue;
    if (dos_namematch(pattern, name)) names.push_back({std::string(name), entry->d_type});
  }
  if (errno != 0) return false;
  std::sort(names.begin(), names.end());
  return true;
}

// A pattern without wildcards names one entry. A path that names a directory
// through ".", "..", a bare drive or a trailing separator finds the directory's own
// entry under its own name.
int findByName(const std::string& pattern, const std::string& last, unsigned attrib, find_t* rec) {
  const std::string host = dos_hostpath(pattern.c_str());
  struct stat st;
  if (host.empty() || !hostStat(host, st)) return kFileNotFound;
  std::string name = last;
  if (last.empty() || isDotEntry(last)) {
    if (!S_ISDIR(st.st_mode) || !ownName(host, name)) return kFileNotFound;
  }
  const EntryInfo info = fromStatus(st);
  unsigned char entry = 0;
  if (!entryAttrib(info, name, entry) || !admitted(entry, attrib)) return kFileNotFound;
  rec->name = name;
  rec->attrib = entry;
  rememberFound(host, {}, info);
  return 0;
}

bool currentDir(std::string& cwd) {
  std::string buf(256, '\0');
  for (;;) {
    if (::getcwd(&buf[0], buf.size()) != nullptr) {
      cwd.assign(buf.c_str());
      return true;
    }
    if (errno != ERANGE) return false;
    buf.resize(buf.size() * 2);
  }
}

std::chrono::steady_clock::time_point programStart() {
  static const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}

// Takes the start time while the program starts, not at the first reading.
[[maybe_unused]] const std::chrono::steady_clock::time_point startTaken = programStart();

}  // namespace

DosSearch::~DosSearch() {
  // A file found by this search can no longer be opened from its directory.
  if (lastFound.search == this) lastFound.search = nullptr;
}

int _dos_findfirst(const char* pattern, unsigned attrib, find_t* rec) {
  if (rec == nullptr) return kFileNotFound;
  dos_findclose(rec);
  if (pattern == nullptr) return kFileNotFound;
  const std::string pat(pattern);
  const DosSplit split = dos_splitpath(pat);
  if (!dos_haswild(split.name)) return findByName(pat, split.name, attrib, rec);

  auto search = std::make_unique<DosSearch>();
  search->attrib = attrib;
  std::string host = dos_hostpath(split.dir.c_str());
  if (host.empty()) host = ".";
  if (!readMatches(host, split.name, *search)) return kPathNotFound;
  search->dir = host.back() == '/' ? host : host + '/';
  rec->search = std::move(search);
  return _dos_findnext(rec);
}

int _dos_findnext(find_t* rec) {
  if (rec == nullptr || !rec->search) return kNoMoreFiles;
  DosSearch& s = *rec->search;
  // The listing tells plain files and directories by itself; only a link (to be
  // followed) or an entry of unknown type needs its status read, when its turn
  // comes. Anything else (FIFO, socket, device) is as if absent.
  while (s.next < s.names.size()) {
    const DosSearch::Entry& e = s.names[s.next++];
    EntryInfo info;
    if (e.type == DT_REG || e.type == DT_DIR) {
      info.regular = e.type == DT_REG;
      info.directory = e.type == DT_DIR;
    } else if (e.type == DT_LNK || e.type == DT_UNKNOWN) {
      struct stat st;
      if (::fstatat(::dirfd(s.stream.get()), e.name.c_str(), &st, 0) != 0) continue;
      info = fromStatus(st);
    }
    unsigned char entry = 0;
    if (entryAttrib(info, e.name, entry) && admitted(entry, s.attrib)) {
      rec->name = e.name;
      rec->attrib = entry;
      rememberFound(s.dir, e.name, info, &s);
      return 0;
    }
  }
  return kNoMoreFiles;
}

void dos_findclose(find_t* rec) {
  if (rec != nullptr) rec->search.reset();
}

bool dos_fullpath(const char* path, std::string& out) {
  if (path == nullptr) return false;
  std::string cwd;
  if (!dos_isabsolute(path) && !currentDir(cwd)) return false;
  out = dos_absolutepath(path, cwd);
  return true;
}

namespace {

void toHostPath(const char* path, std::string& host) {
  const std::string_view dos = path != nullptr ? path : "";
  const std::size_t drive = dos_drivelen(dos);
  host.assign(dos.substr(drive));
  std::replace(host.begin(), host.end(), '\\', '/');
  // A bare drive is its current directory, which the host calls ".".
  if (host.empty() && drive > 0) host = ".";
}

// The host spelling of the file a comparison opens or asks about, in one buffer
// for the run: comparing a pair takes no memory.
const std::string& pairHostPath(const char* path) {
  static std::string host;
  toHostPath(path, host);
  return host;
}

}  // namespace

std::string dos_hostpath(const char* path) {
  std::string host;
  toHostPath(path, host);
  return host;
}

int _dos_stat(const char* path, dos_stat_t* st) {
  struct stat hs;
  if (path == nullptr || !hostStat(pairHostPath(path), hs)) return -1;
  if (st != nullptr) st->mtime = hs.st_mtime;
  return 0;
}

bool dos_dirid(const char* path, DosDirId& id) {
  struct stat st;
  if (path == nullptr || !hostStat(dos_hostpath(path), st) || !S_ISDIR(st.st_mode)) return false;
  id.dev = static_cast<unsigned long long>(st.st_dev);
  id.ino = static_cast<unsigned long long>(st.st_ino);
  return true;
}

long dos_clock() {
  const auto elapsed = std::chrono::steady_clock::now() - programStart();
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

bool dos_isatty(int fd) { return ::isatty(fd) != 0; }

void dos_abort() {
  std::fflush(stdout);
  std::fputs("\r\nabnormal program termination\r\n", stderr);
  std::fflush(stderr);
  std::_Exit(3);
}

bool dos_pathfits(const char* path) {
  return path != nullptr && dos_hostpath(path).size() < static_cast<std::size_t>(PATH_MAX);
}

int dos_openread(const char* path, unsigned long long* size) {
  if (path == nullptr) return -1;
  const std::string& host = pairHostPath(path);
  if (host.empty() || host != lastFound.path) {
    struct stat st;
    if (!hostStat(host, st) || !S_ISREG(st.st_mode)) return -1;
    rememberFound(host, {}, fromStatus(st));
  }
  // Only a regular file gets this far, and the open does not block: a FIFO put
  // in its place meanwhile is neither waited on at the open nor at a read.
  const int fd = openFound();
  if (fd >= 0 && size != nullptr) *size = lastFound.size;
  forgetFound();
  return fd;
}

long dos_read(int handle, void* buf, std::size_t size) {
  const std::size_t chunk = std::min<std::size_t>(size, SSIZE_MAX);
  for (;;) {
    const ssize_t n = ::read(handle, buf, chunk);
    if (n >= 0) return static_cast<long>(n);
    if (errno != EINTR) return -1;
  }
}

void dos_close(int handle) {
  if (handle >= 0) ::close(handle);
}
