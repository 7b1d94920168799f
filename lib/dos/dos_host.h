// The host interface of the platform layer: the few calls that each operating
// system answers in its own way. The DOS rules (which entries a search admits,
// "." and "..", hidden names, the root, the order of entries, names matched
// without regard to case) are written once over it, in dos_rules.cpp; a host
// file (host_posix.cpp, host_win32.cpp) or the in-memory fake of the tests
// implements it. Paths cross this interface in DOS spelling (optional drive,
// "\" or "/" separators, no wildcards); each host turns them into its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "dos/dos_types.h"

namespace dos {

/// What an entry is, after following links.
enum class Kind : unsigned char {
  absent,     ///< nothing of that name (or a dangling link)
  regular,    ///< a regular file
  directory,  ///< a directory
  other,      ///< a FIFO, socket or device: never delivered, never opened
  unknown,    ///< the listing cannot tell: ask the entry's status
};

/// One entry of a directory listing.
struct HostEntry {
  std::string name;       ///< no directory part; never "." or ".."
  std::string shortName;  ///< the host's short alias (8.3 on Windows); empty where none
  Kind kind = Kind::unknown;
  bool hidden = false;    ///< the host hides it (a leading "." on POSIX)
  bool readOnly = false;  ///< the owner may not write, where the listing tells
};

/// The status of one entry, links followed.
struct HostStatus {
  Kind kind = Kind::absent;
  bool hidden = false;
  bool readOnly = false;
  std::time_t mtime = 0;  ///< last modification, in seconds
};

// (Member names avoid read, close and stat: some run-times define them as macros.)
class Host {
 public:
  virtual ~Host() = default;

  /// The entries of directory `dir` other than "." and ".."; `isRoot` tells
  /// whether `dir` is the root of its file system.
  virtual Outcome list(const std::string& dir, std::vector<HostEntry>& entries, bool& isRoot) = 0;
  /// The status of `path` (links followed); kind absent when there is none.
  virtual HostStatus status(const std::string& path) = 0;
  /// The status of the entry `name` of directory `dir` (as a listing names
  /// its directory: ending in a separator or a drive colon, or empty for the
  /// current one), links followed. `name` is one component, taken whole: a
  /// backslash in it is part of the name, as a POSIX name may hold one.
  virtual HostStatus statusIn(const std::string& dir, const std::string& name) = 0;
  /// The name that the directory `dir` has in its parent, links resolved; false
  /// for a root, which has no entry of its own, or when `dir` is no directory.
  virtual bool ownName(const std::string& dir, std::string& name) = 0;
  /// The identity of directory `dir`; false when it is no directory.
  virtual bool dirId(const std::string& dir, DirId& id) = 0;
  /// Opens `path` for untranslated reading; its kind is checked on the opened
  /// handle, never by name beforehand.
  virtual Outcome openFile(const std::string& path, OpenMode mode, OpenFile& file) = 0;
  /// Reads up to `size` bytes: the count read, 0 at the end, -1 on an error.
  /// Calls on different handles may come from several threads at once, beside
  /// the other calls; so may openFile and closeFile.
  virtual std::int64_t readFile(int handle, void* buf, std::size_t size) = 0;
  virtual void closeFile(int handle) = 0;
  /// Opens `path` to append text (the debug log); null when it cannot.
  virtual std::FILE* openAppend(const std::string& path) = 0;
  /// The absolute DOS form of `path` (drive, "\" separators, "." and ".."
  /// resolved); false when it cannot be formed.
  virtual bool fullPath(const std::string& path, std::string& full) = 0;
  /// True when descriptor `fd` (1 standard output, 2 standard error) is a terminal.
  virtual bool isTerminal(int fd) = 0;
  /// Milliseconds since the program started, from a monotonic clock.
  virtual long clockMs() = 0;
  /// The cores this process may run on.
  virtual unsigned cores() { return 1; }
};

/// The host in use: the build's own, or the one a test installed.
Host& host();
/// Installs `h` as the host (null: the build's own again); for tests.
void setHost(Host* h);
/// The build's own host.
Host& nativeHost();

}  // namespace dos
