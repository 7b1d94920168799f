// List-ahead: a host that decorates another one and lists, on threads of its
// own, the directories it is told will be listed next (willList), while the
// comparison works on the folders before them. Listing a directory that was
// listed ahead hands the comparison those entries; one that a thread is on is
// waited for, and one that no thread has begun, that failed for lack of
// memory, that does not fit in a place or that the host cannot list so is
// listed by the comparison as without list-ahead, so that no result depends
// on it. A directory listed ahead is seen as it was when it was listed: its
// listing is the snapshot the pass works from, and so are its status and its
// identity, as its listing tells them, while the pass comes to it.
//
// The threads take no memory: each listing goes into the bytes of one of a
// few places, had at the first hint of a run (the host's listPacked). A hint
// that finds no place free takes that of the oldest hint no one took, or is
// dropped while the threads work on every place. The threads start at the
// first hint of a run, are woken by work, never by a clock, run with every
// signal blocked, and are stopped and joined by endRun() and by the
// destructor. Every call but the threads' own comes from one thread, the
// comparison's.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "dos/host_forward.h"

namespace dos {

class ListAhead final : public ForwardingHost {
 public:
  /// Listings held at a time, hinted and not yet taken.
  static constexpr std::size_t kPlaces = 8;
  /// The bytes of each listing: the entries of a folder of some thousand
  /// files; a larger one is listed by the comparison.
  static constexpr std::size_t kRoom = std::size_t(64) * 1024;
  /// Directories whose listings were taken last, whose status and identity
  /// are still told from them: the walk asks them just after.
  static constexpr std::size_t kRecent = 4;
  /// The most threads that list: the two directories of a folder at once.
  static constexpr std::size_t kThreads = 2;

  /// Decorates `inner`, whose listPacked must allow calls from other threads
  /// beside its other calls, with up to `threads` threads (at most kThreads);
  /// none: it never lists ahead (one core).
  ListAhead(Host& inner, std::size_t threads);
  ~ListAhead() override;
  ListAhead(const ListAhead&) = delete;
  ListAhead& operator=(const ListAhead&) = delete;

  /// Waits until the thread has no hint left to begin: for tests that change
  /// a directory after its listing ahead.
  void settle();
  /// The threads started so far, over every run: for tests.
  std::size_t threadsStarted() const;
  /// The listings handed over from a listing ahead, over every run: for tests.
  std::size_t listingsTaken() const;

  Outcome list(const std::string& dir, std::vector<HostEntry>& entries, bool& isRoot) override;
  /// Of a directory listed ahead, what its listing told of it, as of then.
  HostStatus status(const std::string& path) override;
  bool dirId(const std::string& dir, DirId& id) override;
  void willList(const std::string& dir) override;
  void endRun() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The threads that list ahead on a machine of `cores` cores: as many as the
/// cores that neither the comparison nor the readers of the files have (a
/// thread that looks for work a while before it sleeps takes a core), so
/// none below ten cores.
std::size_t listersFor(unsigned cores);

}  // namespace dos
