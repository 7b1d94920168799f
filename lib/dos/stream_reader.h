// Stream reader: a host that decorates another one and performs readLater on a
// thread of its own, so that the next block of a long file is copied on
// another core while the comparison works on the block before it. Every other
// call goes to the inner host unchanged.
//
// Its one thread starts at the first readLater of a run, is woken by work
// (a read asked for, the stop), never by a clock, runs with every signal
// blocked, and is stopped and joined by endRun() and by its destructor. It
// and the comparison each look again for a moment, yielding the core between
// looks, before they sleep. Every call but the thread's own comes from one
// thread, the comparison's.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "dos/host_forward.h"

namespace dos {

class StreamReader final : public ForwardingHost {
 public:
  /// Decorates `inner`, whose readFile must allow calls from another thread
  /// beside its other calls; `threaded` false: it never reads later (one core).
  StreamReader(Host& inner, bool threaded);
  ~StreamReader() override;
  StreamReader(const StreamReader&) = delete;
  StreamReader& operator=(const StreamReader&) = delete;

  /// The threads started so far, over every run: for tests.
  std::size_t threadsStarted() const { return spawned_; }
  /// The reads that the comparison took back and did itself: for tests.
  std::size_t readsTakenBack() const { return takenBack_; }
  /// The reads begun and not yet waited for: for tests.
  std::size_t readsPending();

  bool readLater(int handle, void* buf, std::size_t size) override;
  std::int64_t readWait(int handle) override;
  void endRun() override;


 private:
  enum class Stage : unsigned char { none, queued, reading, done };
  struct Request {
    int handle = -1;
    void* buf = nullptr;
    std::size_t size = 0;
    /// Changed under the lock; read without it while one waits a moment.
    std::atomic<Stage> stage{Stage::none};
    std::uint64_t order = 0;  ///< requests are read in the order they came
    std::int64_t result = 0;
  };
  /// Requests at a time: one per file being compared, with room to spare.
  static constexpr std::size_t kRequests = 4;

  bool start();
  void perform(Request& r, std::unique_lock<std::mutex>& hold);
  bool lingerForWork(std::unique_lock<std::mutex>& hold);
  void stop();
  void run();
  Request* oldestQueued();
  Request* requestOf(int handle);

  const bool threaded_;
  std::mutex lock_;
  std::condition_variable work_;  ///< the thread: a request, or the stop
  std::condition_variable done_;  ///< the comparison: a request is done
  Request requests_[kRequests];
  std::uint64_t asked_ = 0;  ///< requests so far, for their order
  std::atomic<unsigned> queued_{0};  ///< requests no one has begun, changed under the lock
  bool idle_ = false;        ///< the thread waits for work
  bool waiting_ = false;     ///< the comparison waits for a request
  std::atomic<bool> stopping_{false};  ///< changed under the lock
  std::thread thread_;
  bool started_ = false;  ///< the thread of this run runs
  bool refused_ = false;  ///< it could not start: this run reads in place
  std::size_t spawned_ = 0;
  std::size_t takenBack_ = 0;
};

}  // namespace dos
