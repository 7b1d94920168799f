// An in-memory host for tests: a tree of directories, files, links and special
// files that a test builds, changes at any moment (also between a search and
// the open of what it found), and installs in the place of the real host. It
// behaves as a POSIX host with one tree: "/" separators, a drive prefix naming
// the one tree, links followed, names compared byte for byte. Every call may
// come from any thread: one lock keeps the tree, and a hook (beforeOpen) may
// change the tree from inside an open.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dos/dos_host.h"

namespace dos {

class FakeHost final : public Host {
 public:
  FakeHost();
  ~FakeHost() override;

  // Building and changing the tree. Paths are in host spelling, absolute or
  // relative to the current directory; the parent must exist.
  void dir(const std::string& path);
  void file(const std::string& path, const std::string& text = "", std::time_t mtime = 0);
  /// A FIFO, socket or device: there, but never a file to compare.
  void special(const std::string& path);
  void link(const std::string& target, const std::string& path);
  /// Removes the entry (a directory with everything below it).
  void remove(const std::string& path);
  /// Appends to a file, also while it is open.
  void append(const std::string& path, const std::string& text);
  /// Listing the directory fails (no permission), or fails for lack of memory.
  void unlistable(const std::string& path, Outcome why = Outcome::failed);
  /// Reading the file fails after `good` bytes.
  void readError(const std::string& path, std::uint64_t good = 0);
  /// Cuts the file to `size` bytes in place, also while it is open.
  void truncate(const std::string& path, std::size_t size);
  /// The next `count` opens of `path` fail with `why` (say, a passing lack of
  /// memory) before anything else is looked at.
  void failOpens(const std::string& path, int count, Outcome why);
  void chdir(const std::string& path);
  /// Gives the entry a short alias, as a Windows host lists one beside its name.
  void alias(const std::string& path, const std::string& shortName);

  /// The host calls made, by kind: the cost of a pass, as a test counts it.
  struct Calls {
    std::size_t listings = 0;  ///< list
    std::size_t listed = 0;    ///< entries that list delivered, all listings together
    std::size_t statuses = 0;  ///< status, statusIn, ownName and dirId
    std::size_t opens = 0;     ///< openFile
    std::size_t reads = 0;     ///< readFile
    std::size_t total() const { return listings + listed + statuses + opens + reads; }
  };
  Calls calls;

  /// Runs before every open, with the path as given: a test changes the tree
  /// there, as another process could between a search and the open.
  std::function<void(const std::string& path)> beforeOpen;
  /// Every path opened for reading, in order, as given.
  std::vector<std::string> opened;
  /// Those of them that did open.
  std::vector<std::string> openedOk;
  /// How often `path` did open so far, also while other threads open files.
  std::size_t timesOpened(const std::string& path) const;
  /// What cores answers.
  unsigned coreCount = 1;
  /// What isTerminal answers.
  bool terminal = false;
  /// Every read takes as long as a read from a disk (2 ms).
  bool cold = false;
  /// Handles open now.
  std::size_t openHandles() const {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    return handles_.size();
  }

  Outcome list(const std::string& dir, std::vector<HostEntry>& entries, bool& isRoot) override;
  HostStatus status(const std::string& path) override;
  HostStatus statusIn(const std::string& dir, const std::string& name) override;
  bool ownName(const std::string& dir, std::string& name) override;
  bool dirId(const std::string& dir, DirId& id) override;
  Outcome openFile(const std::string& path, OpenMode mode, OpenFile& file) override;
  std::int64_t readFile(int handle, void* buf, std::size_t size) override;
  void closeFile(int handle) override;
  std::FILE* openAppend(const std::string& path) override;
  bool fullPath(const std::string& path, std::string& full) override;
  bool isTerminal(int fd) override;
  long clockMs() override;
  unsigned cores() override;

 private:
  enum class Type { directory, regular, special, link };
  struct Node {
    Type type = Type::directory;
    std::shared_ptr<std::string> text;  ///< shared with open handles
    std::time_t mtime = 0;
    std::string target;                 ///< of a link
    std::string alias;                  ///< short name, "" for none
    Outcome listing = Outcome::ok;      ///< what listing the directory gives
    std::uint64_t goodBytes = UINT64_MAX;  ///< bytes readable before an error
    std::uint64_t id = 0;
  };
  struct Handle {
    std::shared_ptr<std::string> text;
    std::uint64_t pos = 0;
    std::uint64_t goodBytes = UINT64_MAX;
  };

  std::string absolute(const std::string& hostPath) const;
  /// The node's key after following links (the last one too when `followLast`);
  /// false when a component is missing or a link dangles.
  bool resolve(const std::string& dosPath, bool followLast, std::string& key) const;
  bool resolveKey(const std::string& abs, bool followLast, int depth, std::string& key) const;
  const Node* node(const std::string& key) const;
  /// The kind and time of a node that links do not lead on from.
  static HostStatus statusOf(const Node& n);
  Node& add(const std::string& path, Type type);

  mutable std::recursive_mutex lock_;
  std::map<std::string, int> failing_;  ///< opens still to fail, by path as given
  Outcome failWith_ = Outcome::failed;
  std::map<std::string, Node> nodes_;  ///< by absolute path; "/" is the root
  std::map<int, Handle> handles_;
  std::string cwd_ = "/";
  std::uint64_t nextId_ = 1;
  int nextHandle_ = 3;
};

}  // namespace dos
