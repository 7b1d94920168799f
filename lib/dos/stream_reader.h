// Stream reader: a host that decorates another one and performs readLater on
// threads of its own, so that the next blocks of a long pair are copied on
// other cores while the comparison works on the blocks before them. Every
// other call goes to the inner host unchanged.
//
// A read asked for is cut into pieces, one per thread, each read at its own
// offset with the inner host's readFileAt, so that several cores share the
// copy of one block. Its threads start at the first readLater of a run, are
// woken by work (a read asked for, the stop), never by a clock, run with
// every signal blocked, and are stopped and joined by endRun() and by its
// destructor. They and the comparison each look again for a moment, yielding
// the core between looks, before they sleep. Every call but the threads' own
// comes from one thread, the comparison's.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

#include "dos/host_forward.h"

namespace dos {

class StreamReader final : public ForwardingHost {
 public:
  /// Decorates `inner`, whose readFileAt must allow calls from other threads
  /// beside its other calls, with up to `threads` threads (at most kThreads);
  /// with none it never reads later (one core).
  StreamReader(Host& inner, unsigned threads);
  ~StreamReader() override;
  StreamReader(const StreamReader&) = delete;
  StreamReader& operator=(const StreamReader&) = delete;

  /// The threads started so far, over every run: for tests.
  std::size_t threadsStarted() const { return spawned_; }
  /// The pieces asked for and not yet waited for: for tests.
  std::size_t readsPending();

  bool readLater(int handle, void* buf, std::size_t size, std::uint64_t at) override;
  std::int64_t readWait(int handle) override;
  void endRun() override;

  /// Threads at most.
  static constexpr unsigned kThreads = 4;
  /// A read is cut into pieces of at least this size.
  static constexpr std::size_t kLeastPiece = std::size_t{128} << 10;

 private:
  enum class Stage : unsigned char { none, queued, reading, done };
  struct Piece {
    int handle = -1;
    unsigned char* buf = nullptr;
    std::size_t size = 0;
    std::uint64_t at = 0;
    /// Changed under the lock; read without it while one waits a moment.
    std::atomic<Stage> stage{Stage::none};
    std::uint64_t order = 0;  ///< pieces are read in the order they came
    std::int64_t result = 0;
  };
  /// Pieces at a time: those of a read of each file being compared, with
  /// room to spare.
  static constexpr std::size_t kPieces = std::size_t{4} * kThreads;

  bool start();
  void perform(Piece& p, std::unique_lock<std::mutex>& hold);
  bool lingerForWork(std::unique_lock<std::mutex>& hold);
  void stop();
  void run();
  Piece* oldestQueued();
  /// A piece of `handle` at `stage`, or null.
  Piece* pieceOf(int handle, Stage stage);
  bool hasPieces(int handle);
  /// Gathers the pieces of `handle`, all done: what one read would give.
  std::int64_t gather(int handle);

  const unsigned threads_;
  std::mutex lock_;
  std::condition_variable work_;  ///< the threads: a piece, or the stop
  std::condition_variable done_;  ///< the comparison: a piece is done
  Piece pieces_[kPieces];
  std::uint64_t asked_ = 0;            ///< pieces so far, for their order
  std::atomic<unsigned> queued_{0};    ///< pieces no one has begun, changed under the lock
  unsigned idle_ = 0;                  ///< threads that wait for work
  unsigned busy_ = 0;                  ///< threads that are reading
  bool waiting_ = false;               ///< the comparison waits for a piece
  std::atomic<bool> stopping_{false};  ///< changed under the lock
  std::thread thread_[kThreads];
  unsigned running_ = 0;  ///< the threads of this run that run
  bool started_ = false;  ///< this run has its threads
  bool refused_ = false;  ///< they could not start: this run reads in place
  std::size_t spawned_ = 0;
};

/// The stream threads for a process that may run on `cores` cores, on cores
/// beside the comparison's: none on one core.
unsigned streamThreadsFor(unsigned cores);

}  // namespace dos
