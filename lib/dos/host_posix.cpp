// The POSIX host. DOS paths become host paths here and nowhere else: "\" turns
// into "/", a drive prefix names the one file system ("d:\x" is "/x", "d:x" is
// "x"). A path longer than the host takes in one call is reached from the handle
// of a directory on its way, so that no depth is too deep. Files are opened,
// read and closed from any thread, so that the work ahead of the comparison
// (work_ahead.cpp) opens and reads them on other cores.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <alloca.h>
#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <thread>

#include "dos/dos_host.h"
#include "dos/dos_pattern.h"
#include "dos/dos_resolve.h"
#include "dos/posix_dirlist.h"

namespace dos {
namespace {

#ifdef O_PATH
constexpr int kDirWalkFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;  // search right suffices
#else
constexpr int kDirWalkFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif

// The longest path handed to one call: below the host's limit, with room to spare.
constexpr std::size_t kOneCall = PATH_MAX / 2;
// A file at least this long is told to the kernel as read in sequence.
constexpr std::uint64_t kLongFile = 1 << 20;
// The bytes of a file opened to be read soon that the kernel is asked for.
constexpr std::uint64_t kSoonBytes = std::uint64_t{64} << 10;

// A descriptor closed when it goes out of scope.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { reset(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  int get() const { return fd_; }

 private:
  int fd_ = -1;
};

// Where a host call starts: a directory handle (or the current directory) and
// the rest of the path, short enough for one call.
class At {
 public:
  /// Reaches `dos`; false when a directory on the way cannot be opened.
  bool reach(const std::string& dos) {
    dos_slashpath(dos, path_);
    dir_.reset();
    from_ = 0;
    while (path_.size() - from_ >= kOneCall) {
      // The longest run of whole components that one call can take.
      const std::size_t cut = path_.rfind('/', from_ + kOneCall - 1);
      if (cut == std::string::npos || cut < from_) {
        errno = ENAMETOOLONG;
        return false;
      }
      const std::string part = cut == from_ ? std::string("/") : path_.substr(from_, cut - from_);
      const int fd = ::openat(base(), part.c_str(), kDirWalkFlags);
      if (fd < 0) return false;
      dir_.reset(fd);
      from_ = cut + 1;
      while (from_ < path_.size() && path_[from_] == '/') ++from_;
      if (from_ == path_.size()) path_ += '.';
    }
    return true;
  }
  int base() const { return dir_.get() >= 0 ? dir_.get() : AT_FDCWD; }
  const char* leaf() const { return path_.c_str() + from_; }
  /// The last component of the path as given ("" for a path ending in "/").
  std::string lastName() const {
    const std::size_t slash = path_.find_last_of('/');
    return path_.substr(slash == std::string::npos ? 0 : slash + 1);
  }

 private:
  std::string path_;
  std::size_t from_ = 0;
  Fd dir_;
};

Outcome failureOf(int err) {
  if (err == ENOMEM) return Outcome::noMemory;
  if (err == ENOENT || err == ENOTDIR || err == ELOOP) return Outcome::absent;
  return Outcome::failed;
}

Kind kindOf(mode_t mode) {
  if (S_ISREG(mode)) return Kind::regular;
  if (S_ISDIR(mode)) return Kind::directory;
  return Kind::other;
}

// What the status `st` of an entry tells, but whether it is hidden.
HostStatus statusOf(const struct stat& st) {
  HostStatus hs;
  hs.kind = kindOf(st.st_mode);
  hs.readOnly = (st.st_mode & S_IWUSR) == 0;
  hs.mtime = st.st_mtime;
  return hs;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Only the root of the process's tree is its own parent (".." of a mount's
// root leads up to where it is mounted), so a directory is a root when it is
// that one, whose identity is asked once.
bool isTreeRoot(const struct stat& dir) {
  static struct stat root;
  static const bool known = ::stat("/", &root) == 0;
  return known && sameFile(dir, root);
}

// Opens the file `dos` names for another thread than the comparing one (one
// that works ahead of it) without taking memory: with none left, a reader
// must not throw, for when even the exception cannot be made the run-time ends
// the process from that thread. The host path lives on the stack, sized to
// it; a path longer than one call takes is the comparison's to open.
int openOnStack(const std::string& dos, int flags) {
  const std::string_view rest = std::string_view(dos).substr(dos_drivelen(dos));
  if (rest.size() >= kOneCall) {
    errno = ENAMETOOLONG;
    return -1;
  }
  char* host = static_cast<char*>(alloca(rest.size() + 2));
  std::size_t n = 0;
  for (const char c : rest) host[n++] = c == '\\' ? '/' : c;
  if (n == 0) host[n++] = '.';
  host[n] = '\0';
  return ::openat(AT_FDCWD, host, flags);
}

// Opens the directory `dos` names.
int openDir(const std::string& dos) {
  At at;
  if (!at.reach(dos)) return -1;
  return ::openat(at.base(), at.leaf(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The name under which `parent` holds the directory `self`. Links are resolved
// by the handles: the name is the directory's own, not that of a link to it.
bool nameIn(int parent, const struct stat& self, std::string& name) {
  const int fd = ::dup(parent);
  if (fd < 0) return false;
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    ::close(fd);
    return false;
  }
  bool found = false;
  while (const dirent* e = ::readdir(dir)) {
    if (dos_isdotentry(e->d_name)) continue;
    struct stat st;
    if (::fstatat(parent, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(st, self)) {
      name = e->d_name;
      found = true;
      break;
    }
  }
  ::closedir(dir);
  return found;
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

std::chrono::steady_clock::time_point programStart() noexcept {
  static const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}

// Takes the start time while the program starts, not at the first reading.
[[maybe_unused]] const std::chrono::steady_clock::time_point startTaken = programStart();

// A standard stream that the run was started without (">&-") is held by a
// descriptor that refuses the stream's use, so that no file the run opens takes
// its number: a report to a closed standard output fails as a write error
// instead of going into another file.
bool holdStandardStreams() noexcept {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = ::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    if (held >= 0 && held != fd) {
      ::dup2(held, fd);
      ::close(held);
    }
  }
  return true;
}
[[maybe_unused]] const bool streamsHeld = holdStandardStreams();

class PosixHost final : public Host {
 public:
  Outcome list(const std::string& dirPath, std::vector<HostEntry>& entries, bool& isRoot) override {
    known_.valid = false;
    return readEntries(dirPath, entries, &isRoot);
  }

  HostStatus status(const std::string& path) override {
    HostStatus hs;
    struct stat st;
    known_.valid = false;
    if (!at_.reach(path) || ::fstatat(at_.base(), at_.leaf(), &st, 0) != 0) return hs;
    if (S_ISDIR(st.st_mode)) known_.take(path, st);
    hs = statusOf(st);
    std::string name = at_.lastName();
    if (name.empty() || dos_isdotentry(name)) ownName(path, name);
    hs.hidden = posixHiddenName(name);
    return hs;
  }

  HostStatus statusIn(const std::string& dir, const std::string& name) override {
    HostStatus hs;
    struct stat st;
    known_.valid = false;
    if (!at_.reach(dir)) return hs;
    // The name follows the directory as it is: a backslash in it is no
    // separator here.
    inDir_.assign(at_.leaf());
    if (inDir_.back() != '/') inDir_ += '/';
    inDir_ += name;
    if (::fstatat(at_.base(), inDir_.c_str(), &st, 0) != 0) return hs;
    hs = statusOf(st);
    hs.hidden = posixHiddenName(name);
    return hs;
  }

  bool ownName(const std::string& dirPath, std::string& name) override {
    Fd self(openDir(dirPath));
    if (self.get() < 0) return false;
    Fd parent(::openat(self.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat selfSt, parentSt;
    if (parent.get() < 0 || ::fstat(self.get(), &selfSt) != 0 ||
        ::fstat(parent.get(), &parentSt) != 0 || sameFile(selfSt, parentSt))
      return false;
    return nameIn(parent.get(), selfSt, name);
  }

  bool dirId(const std::string& dirPath, DirId& id) override {
    if (known_.valid && known_.path == dirPath) {
      known_.valid = false;
      id = known_.id;
      return true;
    }
    struct stat st;
    if (!at_.reach(dirPath) || ::fstatat(at_.base(), at_.leaf(), &st, 0) != 0 ||
        !S_ISDIR(st.st_mode))
      return false;
    id.volume = static_cast<std::uint64_t>(st.st_dev);
    id.node = static_cast<std::uint64_t>(st.st_ino);
    return true;
  }

  Outcome openFile(const std::string& path, OpenMode mode, OpenFile& file) override {
    // Without a stream the open must not wait for a FIFO's writer.
    const int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC | (mode == OpenMode::stream ? 0 : O_NONBLOCK);
    // The comparing thread reuses its way to the file, so that opening the
    // files of a pair takes no memory.
    Fd fd;
    if (std::this_thread::get_id() != owner_) {
      fd.reset(openOnStack(path, flags));
    } else if (at_.reach(path)) {
      fd.reset(::openat(at_.base(), at_.leaf(), flags));
    }
    if (fd.get() < 0) return failureOf(errno);
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) return failureOf(errno);
    const bool streamKind = S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode);
    if (!S_ISREG(st.st_mode) && !(mode == OpenMode::stream && streamKind))
      return Outcome::wrongKind;
    file.sized = S_ISREG(st.st_mode);
    file.size = file.sized ? static_cast<std::uint64_t>(st.st_size) : 0;
    file.handle = fd.release();
#ifdef POSIX_FADV_SEQUENTIAL
    // A long file is read from start to end: the kernel may read further ahead.
    if (file.size >= kLongFile) ::posix_fadvise(file.handle, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
#ifdef POSIX_FADV_WILLNEED
    // The kernel begins to read the first bytes from the disk while the files
    // opened after this one are opened: more requests in flight at once.
    if (mode == OpenMode::regularSoon && file.size > 0) {
      const std::uint64_t soon = std::min<std::uint64_t>(file.size, kSoonBytes);
      ::posix_fadvise(file.handle, 0, static_cast<off_t>(soon), POSIX_FADV_WILLNEED);
    }
#endif
    return Outcome::ok;
  }

  std::int64_t readFile(int handle, void* buf, std::size_t size) override {
    const std::size_t chunk = std::min<std::size_t>(size, SSIZE_MAX);
    for (;;) {
      const ssize_t n = ::read(handle, buf, chunk);
      if (n >= 0) return static_cast<std::int64_t>(n);
      if (errno != EINTR) return -1;
    }
  }

  void closeFile(int handle) override { ::close(handle); }

  std::FILE* openAppend(const std::string& path) override {
    if (!at_.reach(path)) return nullptr;
    const int fd =
        ::openat(at_.base(), at_.leaf(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    std::FILE* stream = ::fdopen(fd, "a");
    if (stream == nullptr) ::close(fd);
    return stream;
  }

  bool fullPath(const std::string& path, std::string& full) override {
    std::string cwd;
    if (!dos_isabsolute(path) && !currentDir(cwd)) return false;
    full = dos_absolutepath(path, cwd);
    return true;
  }

  bool isTerminal(int fd) override { return ::isatty(fd) != 0; }

  long clockMs() override {
    const auto elapsed = std::chrono::steady_clock::now() - programStart();
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  }

  unsigned cores() override {
#ifdef CPU_COUNT
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
      return static_cast<unsigned>(CPU_COUNT(&set));
#endif
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
  }

 private:
  // The entries of `dirPath`; whether it is a root too, when asked.
  Outcome readEntries(const std::string& dirPath, std::vector<HostEntry>& entries, bool* isRoot) {
    const int fd = openDir(dirPath);
    if (fd < 0) return failureOf(errno);
    struct stat self;
    if (isRoot != nullptr) *isRoot = ::fstat(fd, &self) == 0 && isTreeRoot(self);
    const int err = posixListDir(fd, entries);
    return err != 0 ? failureOf(err) : Outcome::ok;
  }

  // The identity of the directory whose status was asked last, until another
  // status or listing: the tree walk asks each folder's status and then its
  // identity, which the one system call answers both.
  struct KnownDir {
    std::string path;
    DirId id;
    bool valid = false;
    void take(const std::string& p, const struct stat& st) {
      path.assign(p);
      id.volume = static_cast<std::uint64_t>(st.st_dev);
      id.node = static_cast<std::uint64_t>(st.st_ino);
      valid = true;
    }
  };

  // Reused, so that asking about the files of a pair takes no memory; the
  // comparing thread's alone, the thread that made the host.
  At at_;
  std::string inDir_;  ///< the path of an entry from at_, for statusIn
  KnownDir known_;
  const std::thread::id owner_ = std::this_thread::get_id();
};

}  // namespace

Host& nativeHost() {
  static PosixHost host;
  return host;
}

}  // namespace dos
