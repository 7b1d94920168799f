// Work ahead of the comparison: a few threads that open the files of the
// pairs the pass will compare next and read their first block (willOpen),
// while the comparison works on the pairs before them. It is a client of the
// host, as the DOS rules are: every open and read is the host's own
// synchronous call, so what a thread opened is what the comparison would
// have opened.
//
// The group compare owns it: nothing runs before there is work, a thread
// with nothing to do sleeps until work comes, a thread is woken only for
// work that no awake thread will take, and stop() (the destructor, or
// endrun() on a run that ends early) stops and joins them all. A file that no
// thread has begun is opened by the comparison itself, and so is one that a
// thread is still on after a moment: the comparison never sleeps for a
// thread. Anything that failed ahead, or did not fit, is done again by the
// comparison, so that no result depends on the work ahead. Every call but
// the threads' own comes from one thread, the comparison's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dos/dos_types.h"

namespace dos {

class Host;

/// A file opened ahead, as the comparison takes it over.
struct OpenedAhead {
  OpenFile file;                         ///< handle -1 when read whole and closed
  const unsigned char* bytes = nullptr;  ///< its first bytes, valid until released
  std::size_t size = 0;                  ///< their count
  bool whole = false;                    ///< they are all of it: nothing more to read
  std::uint64_t ticket = 0;              ///< for release()
};

class WorkAhead {
 public:
  /// Files opened ahead at a time, each with a buffer for its first block.
  static constexpr std::size_t kFiles = 64;
  /// The first block of a file: a small file is read whole and closed at once.
  static constexpr std::size_t kBlock = std::size_t{64} << 10;
  /// Files told and not yet taken that it keeps; more are not opened ahead.
  static constexpr std::size_t kHints = 1024;
  /// Files waiting for each awake thread before another is woken: a wake costs
  /// about as much as opening and reading a few small files, and threads
  /// that open files from memory at once contend in the kernel for more CPU
  /// time than they save beyond two.
  static constexpr std::size_t kPerThread = 32;
  /// The same once the threads are seen to wait for the disk, where more of
  /// them keep more requests in flight for it.
  static constexpr std::size_t kPerThreadFromDisk = 4;
  /// The files just past the oldest one not done with are left to the
  /// comparison: where it is about to open them (at the start of a folder),
  /// it is there before a thread would be.
  static constexpr std::size_t kLeftToComparison = 8;

  /// Works through `host` on up to `threads` threads (none: it never works
  /// ahead, and every call is a plain refusal).
  WorkAhead(Host& host, unsigned threads);
  /// Works through the host in use, on the threads that suit its cores.
  WorkAhead();
  ~WorkAhead();
  WorkAhead(const WorkAhead&) = delete;
  WorkAhead& operator=(const WorkAhead&) = delete;

  /// Stops and joins the threads and closes every file opened ahead and not
  /// taken; it works ahead no more.
  void stop();

  /// `path`, in the host's spelling as openFile takes it, is opened next after
  /// the files told before it.
  void willOpen(const std::string& path);
  /// The comparison's open of `path`: true, with the open file and its first
  /// bytes, when a thread opened it ahead. False when none did (the files told
  /// before it are given up): the comparison opens it itself.
  bool take(const std::string& path, OpenedAhead& opened);
  /// The comparison is done with the bytes of a file it took (it closes the
  /// handle itself).
  void release(std::uint64_t ticket);

  /// The threads are seen to wait for the disk: where telling them more
  /// files at once keeps more requests in flight for it.
  bool waitsForDisk() const;

  /// For tests: threads started, and times a sleeping thread was woken.
  std::size_t threadsStarted() const;
  std::size_t wakes() const;
  /// For tests: waits until no thread has work it can take.
  void settle();
  /// For tests: no thread is at work now.
  bool idle() const;
  /// For tests: every path told to any WorkAhead from now on is appended to
  /// `into`, in order (null: no more).
  static void recordTold(std::vector<std::string>* into);

 private:
  friend void stopWorkAhead();
  struct State;
  std::unique_ptr<State> state_;
};

/// Stops every WorkAhead that runs: a run that ends early joins their threads.
void stopWorkAhead();

/// The threads that suit a process that may run on `cores` cores: one fewer,
/// so that the comparison keeps a core, and none on one core.
unsigned workThreadsFor(unsigned cores);

}  // namespace dos
