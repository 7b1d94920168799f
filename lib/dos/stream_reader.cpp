// Stream reader (see stream_reader.h). Pieces wait in a small fixed table, so
// that asking for a read takes no memory; each thread reads the oldest piece
// no one has begun with the inner host's readFileAt. While the comparison
// waits for a read, it reads a piece that no thread has begun itself: waiting
// would leave its core idle while the others copy, and the copy is most of
// the cost.
#include "dos/stream_reader.h"

#include <algorithm>
#include <chrono>
#include <new>

#include "dos/quiet_thread.h"

namespace dos {

namespace {

// The comparison asks for the next block, and a thread ends a read, a few
// tens of microseconds after the other: looking again for that long, yielding
// the core between looks, spares most sleeps and the wakes they cost, which
// on a virtual machine cost as much as the copy of a block.
constexpr std::chrono::microseconds kLinger{200};

// Pieces start on a page, where their part of the file does, so that each
// copy lands as the whole read would have.
constexpr std::size_t kPage = 4096;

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

unsigned streamThreadsFor(unsigned cores) {
  return cores <= 1 ? 0 : std::min(cores - 1, StreamReader::kThreads);
}

StreamReader::StreamReader(Host& inner, unsigned threads)
    : ForwardingHost(inner), threads_(threads < kThreads ? threads : kThreads) {}

StreamReader::~StreamReader() { stop(); }

void StreamReader::endRun() {
  stop();
  refused_ = false;
  inner_.endRun();
}

// Starts the threads with every signal blocked, so that signals (a closed
// pipe, Ctrl-C) stay with the comparing thread. False when none can start.
bool StreamReader::start() {
  while (running_ < threads_ && startQuietThread(thread_[running_], [this] { run(); })) {
    ++running_;
    ++spawned_;
  }
  return running_ > 0;
}

// Joins the threads once the pieces they are reading are done. Pieces they
// had not begun stay queued: their readWait reads them.
void StreamReader::stop() {
  if (!started_) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    stopping_ = true;
  }
  work_.notify_all();
  for (unsigned k = 0; k < running_; ++k) thread_[k].join();
  running_ = 0;
  stopping_ = false;
  started_ = false;
}

std::size_t StreamReader::readsPending() {
  std::lock_guard<std::mutex> hold(lock_);
  std::size_t n = 0;
  for (const Piece& p : pieces_) n += p.stage != Stage::none ? 1 : 0;
  return n;
}

StreamReader::Piece* StreamReader::oldestQueued() {
  Piece* oldest = nullptr;
  for (Piece& p : pieces_)
    if (p.stage == Stage::queued && (oldest == nullptr || p.order < oldest->order)) oldest = &p;
  return oldest;
}

StreamReader::Piece* StreamReader::pieceOf(int handle, Stage stage) {
  for (Piece& p : pieces_)
    if (p.handle == handle && p.stage == stage) return &p;
  return nullptr;
}

bool StreamReader::hasPieces(int handle) {
  for (const Piece& p : pieces_)
    if (p.handle == handle && p.stage != Stage::none) return true;
  return false;
}

// Called with the lock held, which it lets go while it reads: performs the
// queued piece `p`.
void StreamReader::perform(Piece& p, std::unique_lock<std::mutex>& hold) {
  p.stage = Stage::reading;
  queued_.fetch_sub(1);
  hold.unlock();
  const std::int64_t n = inner_.readFileAt(p.handle, p.buf, p.size, p.at);
  hold.lock();
  p.result = n;
  p.stage = Stage::done;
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
    Piece* p = oldestQueued();
    if (p == nullptr && !stopping_ && lingerForWork(hold)) continue;
    while (!stopping_ && (p = oldestQueued()) == nullptr) {
      ++idle_;
      work_.wait(hold);
      --idle_;
    }
    if (stopping_) return;
    ++busy_;
    perform(*p, hold);
    --busy_;
    if (waiting_) done_.notify_one();
  }
}

bool StreamReader::readLater(int handle, void* buf, std::size_t size, std::uint64_t at) {
  if (threads_ == 0 || refused_) return false;
  if (!started_) {
    started_ = start();
    refused_ = !started_;
    if (!started_) return false;
  }
  std::lock_guard<std::mutex> hold(lock_);
  std::size_t free = 0;
  for (const Piece& p : pieces_) free += p.stage == Stage::none ? 1 : 0;
  // As many pieces as there may be threads, also when fewer run: the
  // comparison takes a piece back rather than wait, so smaller pieces share
  // the copy more evenly. Each is of a few pages at least.
  std::size_t count = std::min<std::size_t>({kThreads, free, size / kLeastPiece});
  if (free == 0) return false;
  if (count == 0) count = 1;
  const std::size_t each = (size / count + kPage - 1) / kPage * kPage;
  auto* bytes = static_cast<unsigned char*>(buf);
  std::size_t from = 0;
  for (Piece& p : pieces_) {
    if (p.stage != Stage::none || from >= size) continue;
    p.handle = handle;
    p.buf = bytes + from;
    p.size = std::min(each, size - from);
    p.at = at + from;
    p.order = asked_++;
    p.stage = Stage::queued;
    queued_.fetch_add(1);
    from += p.size;
  }
  if (idle_ > 1 && count > 1)
    work_.notify_all();
  else if (idle_ > 0)
    work_.notify_one();
  return true;
}

// The pieces of `handle` in the order of the file give what one read would:
// the bytes up to the first short one, or an error where no byte came first.
std::int64_t StreamReader::gather(int handle) {
  Piece* mine[kPieces];
  std::size_t n = 0;
  for (Piece& p : pieces_)
    if (p.handle == handle && p.stage == Stage::done) mine[n++] = &p;
  std::sort(mine, mine + n, [](const Piece* a, const Piece* b) { return a->at < b->at; });
  std::int64_t total = 0;
  bool ended = false;
  for (std::size_t k = 0; k < n; ++k) {
    Piece& p = *mine[k];
    if (!ended && p.result < 0) {
      ended = true;
      if (total == 0) total = -1;
    } else if (!ended) {
      total += p.result;
      ended = static_cast<std::size_t>(p.result) < p.size;
    }
    p.handle = -1;
    p.stage = Stage::none;
  }
  return total;
}

// The comparison reads a queued piece itself rather than wait: its own, when
// no thread has begun it, or another while every thread is reading.
std::int64_t StreamReader::readWait(int handle) {
  std::unique_lock<std::mutex> hold(lock_);
  if (!hasPieces(handle)) return -1;
  const auto mineDone = [this, handle] {
    for (const Piece& p : pieces_)
      if (p.handle == handle && p.stage.load() != Stage::done) return false;
    return true;
  };
  bool lingered = false;
  while (!mineDone()) {
    // A thread that is free takes another piece sooner than this one could
    // finish it.
    Piece* own = pieceOf(handle, Stage::queued);
    if (own == nullptr && busy_ == running_) own = oldestQueued();
    if (own != nullptr) {
      perform(*own, hold);
    } else if (!lingered) {
      lingered = true;
      hold.unlock();
      linger(mineDone);
      hold.lock();
    } else {
      waiting_ = true;
      done_.wait(hold);
      waiting_ = false;
    }
  }
  return gather(handle);
}

}  // namespace dos
