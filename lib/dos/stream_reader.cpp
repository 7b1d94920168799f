// Stream reader (see stream_reader.h). Requests wait in a small fixed table,
// so that asking for a read takes no memory; the thread reads the oldest one
// with the inner host's readFile. While the comparison waits for a request, it
// reads one that the thread has not begun itself: waiting would leave its core
// idle while the other one copies, and the copy is most of the cost.
#include "dos/stream_reader.h"

#include <chrono>
#include <new>

#include "dos/quiet_thread.h"

namespace dos {

namespace {

// The comparison asks for the next block, and the thread ends a read, a few
// tens of microseconds after the other: looking again for that long, yielding
// the core between looks, spares most sleeps and the wakes they cost, which
// on a virtual machine cost as much as the copy of a block.
constexpr std::chrono::microseconds kLinger{200};

// Looks at `ready` until it holds or the linger is over; its last answer.
template <class Ready>
bool linger(Ready ready) {
  const auto until = std::chrono::steady_clock::now() + kLinger;
  while (!ready()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::yield();
  }
  return true;
}

}  // namespace

StreamReader::StreamReader(Host& inner, bool threaded) : ForwardingHost(inner), threaded_(threaded) {}

StreamReader::~StreamReader() { stop(); }

void StreamReader::endRun() {
  stop();
  refused_ = false;
  inner_.endRun();
}

// Starts the thread with every signal blocked, so that signals (a closed pipe,
// Ctrl-C) stay with the comparing thread. False when it cannot start.
bool StreamReader::start() {
  if (!startQuietThread(thread_, [this] { run(); })) return false;
  ++spawned_;
  return true;
}

// Joins the thread once the read it is doing is done. Requests it had not
// begun stay queued: their readWait reads them.
void StreamReader::stop() {
  if (!started_) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    stopping_ = true;
  }
  work_.notify_one();
  thread_.join();
  stopping_ = false;
  started_ = false;
}

std::size_t StreamReader::readsPending() {
  std::lock_guard<std::mutex> hold(lock_);
  std::size_t n = 0;
  for (const Request& r : requests_) n += r.stage != Stage::none ? 1 : 0;
  return n;
}

StreamReader::Request* StreamReader::oldestQueued() {
  Request* oldest = nullptr;
  for (Request& r : requests_)
    if (r.stage == Stage::queued && (oldest == nullptr || r.order < oldest->order)) oldest = &r;
  return oldest;
}

StreamReader::Request* StreamReader::requestOf(int handle) {
  for (Request& r : requests_)
    if (r.stage != Stage::none && r.handle == handle) return &r;
  return nullptr;
}

// Called with the lock held, which it lets go while it reads: performs the
// queued request `r`.
void StreamReader::perform(Request& r, std::unique_lock<std::mutex>& hold) {
  r.stage = Stage::reading;
  queued_.fetch_sub(1);
  hold.unlock();
  const std::int64_t n = inner_.readFile(r.handle, r.buf, r.size);
  hold.lock();
  r.result = n;
  r.stage = Stage::done;
}

// Looks for work a moment without the lock, before the thread sleeps.
bool StreamReader::lingerForWork(std::unique_lock<std::mutex>& hold) {
  hold.unlock();
  const bool found = linger([this] { return queued_.load() > 0 || stopping_.load(); });
  hold.lock();
  return found;
}

void StreamReader::run() {
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    Request* r = oldestQueued();
    if (r == nullptr && !stopping_ && lingerForWork(hold)) continue;
    while (!stopping_ && (r = oldestQueued()) == nullptr) {
      idle_ = true;
      work_.wait(hold);
      idle_ = false;
    }
    if (stopping_) return;
    perform(*r, hold);
    if (waiting_) done_.notify_one();
  }
}

bool StreamReader::readLater(int handle, void* buf, std::size_t size) {
  if (!threaded_ || refused_) return false;
  if (!started_) {
    started_ = start();
    refused_ = !started_;
    if (!started_) return false;
  }
  std::lock_guard<std::mutex> hold(lock_);
  for (Request& r : requests_) {
    if (r.stage != Stage::none) continue;
    r.handle = handle;
    r.buf = buf;
    r.size = size;
    r.order = asked_++;
    r.stage = Stage::queued;
    queued_.fetch_add(1);
    if (idle_) work_.notify_one();
    return true;
  }
  return false;
}

// The comparison reads a queued request itself rather than wait: its own, when
// the thread has not begun it, or another while the thread reads this one.
std::int64_t StreamReader::readWait(int handle) {
  std::unique_lock<std::mutex> hold(lock_);
  Request* r = requestOf(handle);
  if (r == nullptr) return -1;
  bool lingered = false;
  while (r->stage != Stage::done) {
    Request* own = r->stage == Stage::queued ? r : oldestQueued();
    if (own != nullptr) {
      perform(*own, hold);
      ++takenBack_;
    } else if (!lingered) {
      lingered = true;
      hold.unlock();
      linger([r] { return r->stage.load() == Stage::done; });
      hold.lock();
    } else {
      waiting_ = true;
      done_.wait(hold);
      waiting_ = false;
    }
  }
  r->stage = Stage::none;
  return r->result;
}

}  // namespace dos
