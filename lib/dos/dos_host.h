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
#include "dos/packed_listing.h"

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
  /// The name that the directory `dir` has in its parent, links resolved; false
  /// for a root, which has no entry of its own, or when `dir` is no directory.
  virtual bool ownName(const std::string& dir, std::string& name) = 0;
  /// The identity of directory `dir`; false when it is no directory.
  virtual bool dirId(const std::string& dir, DirId& id) = 0;
  /// Opens `path` for untranslated reading; its kind is checked on the opened
  /// handle, never by name beforehand.
  virtual Outcome openFile(const std::string& path, OpenMode mode, OpenFile& file) = 0;
  /// Reads up to `size` bytes: the count read, 0 at the end, -1 on an error.
  virtual std::int64_t readFile(int handle, void* buf, std::size_t size) = 0;
  /// The rest of `handle` when this host holds all of it already: its bytes,
  /// valid and unchanged until the handle is closed, and their count; the
  /// reads after it find the end. False when it does not.
  virtual bool heldWhole(int /*handle*/, const unsigned char*& /*bytes*/, std::size_t& /*size*/) {
    return false;
  }
  /// Reads up to `size` bytes from offset `at` on, leaving the position of
  /// `handle` where it was: the count read, 0 at the end, -1 on an error or
  /// where this host cannot. Calls from several threads may overlap.
  virtual std::int64_t readFileAt(int /*handle*/, void* /*buf*/, std::size_t /*size*/,
                                  std::uint64_t /*at*/) {
    return -1;
  }
  /// Begins to read up to `size` bytes of `handle` from offset `at` on into
  /// `buf` on other threads, as readFileAt would, while the caller goes on;
  /// readWait gives the count. Until then the caller leaves `buf` and the
  /// handle alone, and each readLater is followed by its readWait. False when
  /// this host cannot: the caller reads itself.
  virtual bool readLater(int /*handle*/, void* /*buf*/, std::size_t /*size*/,
                         std::uint64_t /*at*/) {
    return false;
  }
  /// Waits for the read that readLater began on `handle`: what readFileAt
  /// would have returned; -1 when no read was begun.
  virtual std::int64_t readWait(int /*handle*/) { return -1; }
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
  /// A hint that `path`, a regular file of a pair that the pass will compare,
  /// will be read soon, after the files hinted before it; a host that cannot
  /// read ahead ignores it.
  virtual void willRead(const std::string& /*path*/) {}
  /// A hint that directory `dir`, spelt as list will be given it, will be
  /// listed soon; a host that cannot list ahead ignores it.
  virtual void willList(const std::string& /*dir*/) {}
  /// Lists `dir` as list does, into `packed`, taking no memory and throwing
  /// nothing, from any thread: for a thread that lists ahead. False when this
  /// host cannot, or the entries do not fit: list is for those.
  virtual bool listPacked(const std::string& /*dir*/, PackedListing& /*packed*/) { return false; }
  /// The run is over: a host that reads ahead stops its readers, joins them
  /// and lets go of every file it read ahead and no one opened.
  virtual void endRun() {}
};

/// The host in use: the build's own, or the one a test installed.
Host& host();
/// Installs `h` as the host (null: the build's own again); for tests.
void setHost(Host* h);
/// The build's own host.
Host& nativeHost();

}  // namespace dos
