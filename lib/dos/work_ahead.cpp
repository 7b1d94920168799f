// Work ahead (see work_ahead.h). The files told wait in a ring in the order
// they came, each numbered by its place in the run; a file's first block goes
// into the buffer of its number modulo kFiles, and a thread takes a file only
// within kFiles places of the oldest one not done with (the head), so no two
// files in use share a buffer.
//
// Each file's stage is an atomic, moved by compare-and-swap: the comparison
// takes a file on its way without the lock, since with several threads
// opening and reading small files a lock taken for every file was contended
// for as long as the files took. The lock is for the rest: the threads take
// a batch of files under it and sleep on one condition variable, and are
// woken one at a time, only for work no awake thread will take; the
// comparison takes it only to wake or start a thread, and to take a file to
// open itself while it waits a moment for one a thread is on. Only the
// comparison writes the paths, the tail and the head.
#include "dos/work_ahead.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "dos/dos.h"
#include "dos/dos_host.h"
#include "dos/quiet_thread.h"

namespace dos {

namespace {

enum class Stage : unsigned char {
  queued,     ///< told; no thread has it
  claimed,    ///< in a thread's batch, not begun: the comparison may still take it
  reading,    ///< a thread opens and reads it
  ready,      ///< open, its first block in its buffer
  failed,     ///< the thread could not: the comparison will
  abandoned,  ///< given up while a thread had it: that thread closes it
  taken,      ///< the comparison's, its bytes in use
  done,       ///< done with; its place waits for the head to pass
};

// A told file is looked for among this many candidates from the head: the
// comparison opens them in the order they were told, give or take a pair.
constexpr int kLookFor = 8;
// Files a thread takes at a time: a batch costs the lock once. From the
// disk, where the files of a batch are asked for at once, more.
constexpr std::size_t kBatch = 4;
constexpr std::size_t kDiskBatch = 8;
// The threads wait for the disk once this many batches, and one in
// kWaitedShare, had a thread give up its core while it opened and read.
constexpr std::uint64_t kWaitedBatches = 8;
constexpr std::uint64_t kWaitedShare = 4;
// How long the comparison looks again at a file a thread is on before it
// opens the file itself: about what the opening and reading of a small file
// from memory takes, and far less than a sleep and a wake.
constexpr std::chrono::microseconds kMoment{5};

// Lets the other thread of the core run while the comparison looks again.
inline void pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

}  // namespace

unsigned workThreadsFor(unsigned cores) {
#ifdef ZARN_NO_READAHEAD
  (void)cores;
  return 0;
#else
  return cores <= 1 ? 0 : cores - 1;
#endif
}

struct WorkAhead::State {
  // Each on cache lines of its own: the comparison and a thread work on
  // neighbouring files at once.
  struct alignas(64) Hint {
    std::string path;  ///< written by the comparison before the file is told
    std::atomic<Stage> stage{Stage::done};
    // Written by the thread before the file is ready.
    OpenFile file;
    std::size_t have = 0;
    bool whole = false;
    // The thread's own, between the open and the read of a batch.
    bool opened = false;
    bool mine = false;
  };
  State(Host& h, unsigned t) : host(h), most(t) {}

  Host& host;
  unsigned most;  ///< threads at most; fewer once one could not start
  std::mutex lock;
  std::condition_variable work;   ///< the threads: work, or the stop
  std::condition_variable done;   ///< settle(): every thread idle
  std::unique_ptr<Hint[]> hints;  ///< kHints of them, from the first file told
  unsigned char* buffers = nullptr;
  bool refused = false;                ///< no memory for them: nothing is opened ahead
  std::atomic<std::uint64_t> head{0};  ///< the oldest file not done with
  std::atomic<std::uint64_t> tail{0};  ///< one past the newest
  std::atomic<std::uint64_t> next{0};  ///< no file before it is queued; moved under the lock
  std::size_t busy = 0;                ///< threads at work on a batch
  std::vector<std::thread> threads;
  std::atomic<unsigned> sleeping{0};  ///< threads waiting for work; moved under the lock
  std::atomic<unsigned> woken{0};     ///< of them, woken and not yet running
  bool stopping = false;
  bool stopped = false;
  std::size_t wakes = 0;
  /// Batches the threads opened, and those in which a thread waited.
  std::atomic<std::uint64_t> batches{0}, batchesWaited{0};
  static State* runningList;
  State* nextRunning = nullptr;  ///< the list of those that run, for endrun
  bool listed = false;

  Hint& at(std::uint64_t seq) { return hints[seq % kHints]; }
  unsigned char* bufferOf(std::uint64_t seq) { return buffers + (seq % kFiles) * kBlock; }
  std::uint64_t limit() const { return std::min(tail.load(), head.load() + kFiles); }
  std::uint64_t firstUnbegun() const {
    return std::max(next.load(), head.load() + kLeftToComparison);
  }
  /// Files a thread may begin now, about.
  std::size_t claimable() const {
    const std::uint64_t l = limit(), f = firstUnbegun();
    return l > f ? static_cast<std::size_t>(l - f) : 0;
  }
  unsigned awake() const { return static_cast<unsigned>(threads.size()) - sleeping + woken; }
  /// A good share of the batches had a thread wait for the disk.
  bool fromDisk() const {
    const std::uint64_t waited = batchesWaited.load(std::memory_order_relaxed);
    return waited >= kWaitedBatches &&
           waited * kWaitedShare >= batches.load(std::memory_order_relaxed);
  }
  static bool move(Hint& h, Stage from, Stage to) {
    return h.stage.compare_exchange_strong(from, to);
  }

  bool prepare();
  bool spawn();
  void wakeFor(std::size_t wanted, bool mayStart);
  void wakeForFiles(bool mayStart);
  void run();
  std::size_t claim(std::uint64_t* seqs, std::size_t most = kBatch);
  void openOne(std::uint64_t seq);
  bool helpOne();
  void openBatch(const std::uint64_t* seqs, std::size_t n, std::unique_lock<std::mutex>& hold);
  bool readFirst(unsigned char* buf, Hint& into);
  void openTaken(std::uint64_t seq, OpenMode mode);
  void readOpened(std::uint64_t seq);
  void finish(Hint& h, bool ok);
  bool awaitThread(Hint& h);
  void giveUp(Hint& h);
  void advanceHead();
  void stop();
  void listRunning();
  void unlistRunning();
};

// Every WorkAhead with threads, for a run that ends early; the comparison's
// thread alone changes it.
WorkAhead::State* WorkAhead::State::runningList = nullptr;

namespace {
std::vector<std::string>* toldRecord = nullptr;  // for tests
}  // namespace

void WorkAhead::recordTold(std::vector<std::string>* into) { toldRecord = into; }

void WorkAhead::State::listRunning() {
  if (listed) return;
  nextRunning = runningList;
  runningList = this;
  listed = true;
}

void WorkAhead::State::unlistRunning() {
  if (!listed) return;
  for (State** p = &runningList; *p != nullptr; p = &(*p)->nextRunning) {
    if (*p == this) {
      *p = nextRunning;
      break;
    }
  }
  listed = false;
}

void stopWorkAhead() {
  while (WorkAhead::State::runningList != nullptr) WorkAhead::State::runningList->stop();
}

// The ring and the buffers, at the first file told; memory refused leaves
// every file to the comparison.
bool WorkAhead::State::prepare() {
  if (hints) return true;
  if (refused || most == 0) return false;
  try {
    threads.reserve(most);
    hints = std::make_unique<Hint[]>(kHints);
  } catch (const std::bad_alloc&) {
    refused = true;
    return false;
  }
  buffers = static_cast<unsigned char*>(std::malloc(kFiles * kBlock));
  refused = buffers == nullptr;
  if (refused) hints.reset();
  return !refused;
}

bool WorkAhead::State::spawn() {
  if (threads.size() >= most || stopped) return false;
  threads.emplace_back();
  if (!startQuietThread(threads.back(), [this] { run(); })) {
    threads.pop_back();
    most = static_cast<unsigned>(threads.size());
    return false;
  }
  listRunning();
  return true;
}

// Wakes sleeping threads, or with `mayStart` starts new ones (never while a
// pair is compared: a thread takes memory), until `wanted` are awake. Under
// the lock.
void WorkAhead::State::wakeFor(std::size_t wanted, bool mayStart) {
  wanted = std::min<std::size_t>(wanted, most);
  while (awake() < wanted) {
    if (sleeping > woken) {
      ++woken;
      ++wakes;
      work.notify_one();
    } else if (!mayStart || !spawn()) {
      return;
    }
  }
}

// A thread for each kPerThread files waiting (kPerThreadFromDisk once the
// threads are seen to wait for the disk, where a thread mostly waits and
// more requests at once serve it better); one for fewer, but a batch at
// least, only while the threads are less than that far ahead of the
// comparison, which would soon open them itself. A wake buys a batch of
// work. The lock is taken only when a thread is to be woken or started: a
// thread about to sleep counts itself sleeping before it looks for work a
// last time, so that either it finds the work or this sees it sleep.
void WorkAhead::State::wakeForFiles(bool mayStart) {
  const std::size_t waitingFiles = claimable();
  if (waitingFiles == 0) return;
  const std::size_t per = fromDisk() ? kPerThreadFromDisk : kPerThread;
  std::size_t wanted = waitingFiles / per;
  if (wanted == 0 && waitingFiles >= kBatch &&
      firstUnbegun() - head.load() < kLeftToComparison + per)
    wanted = 1;
  if (std::min<std::size_t>(wanted, most) <= awake()) return;
  std::lock_guard<std::mutex> hold(lock);
  wakeFor(wanted, mayStart);
}

void WorkAhead::State::run() {
  std::unique_lock<std::mutex> hold(lock);
  for (;;) {
    if (stopping) return;
    std::uint64_t seqs[kDiskBatch];
    const std::size_t most = fromDisk() ? kDiskBatch : kBatch;
    std::size_t n = claim(seqs, most);
    if (n > 0) {
      openBatch(seqs, n, hold);
    } else {
      ++sleeping;
      // A last look, now that the comparison sees this thread sleep.
      if ((n = claim(seqs, most)) > 0) {
        --sleeping;
        openBatch(seqs, n, hold);
        continue;
      }
      work.wait(hold);
      --sleeping;
      if (woken > 0) --woken;
    }
  }
}

// Takes up to `most` files no thread has begun, in their order. Under the lock.
std::size_t WorkAhead::State::claim(std::uint64_t* seqs, std::size_t most) {
  if (!hints) return 0;
  std::uint64_t n = firstUnbegun();
  const std::uint64_t l = limit();
  std::size_t count = 0;
  for (; n < l && count < most; ++n)
    if (move(at(n), Stage::queued, Stage::claimed)) seqs[count++] = n;
  next.store(n);
  return count;
}

// Opens the files of a batch and reads their first blocks, with the lock let
// go meanwhile. A file's path and buffer stay put: the head cannot pass a
// file a thread has.
void WorkAhead::State::openBatch(const std::uint64_t* seqs, std::size_t n,
                                 std::unique_lock<std::mutex>& hold) {
  ++busy;
  hold.unlock();
  const long waits = waitsOfThread();
  // From the disk, the files of the batch are opened first, so that the disk
  // gets the requests for all of them at once, then read.
  if (fromDisk()) {
    for (std::size_t k = 0; k < n; ++k) openTaken(seqs[k], OpenMode::regularSoon);
    for (std::size_t k = 0; k < n; ++k) readOpened(seqs[k]);
  } else {
    for (std::size_t k = 0; k < n; ++k) openOne(seqs[k]);
  }
  ++batches;
  if (waitsOfThread() != waits) ++batchesWaited;
  hold.lock();
  --busy;
  if (busy == 0) done.notify_all();  // for settle()
}

// Opens a file taken and reads its first block.
void WorkAhead::State::openOne(std::uint64_t seq) {
  openTaken(seq, OpenMode::regularOnly);
  readOpened(seq);
}

// Opens a file taken, unless the comparison took it back first (regularSoon:
// its first bytes are read soon, and the host may begin to read them). The
// file stays reading until readOpened.
void WorkAhead::State::openTaken(std::uint64_t seq, OpenMode mode) {
  Hint& h = at(seq);
  if (!move(h, Stage::claimed, Stage::reading)) return;
  h.have = 0;
  h.whole = false;
  h.opened = host.openFile(h.path, mode, h.file) == Outcome::ok;
  h.mine = true;
}

void WorkAhead::State::readOpened(std::uint64_t seq) {
  Hint& h = at(seq);
  if (!h.mine) return;
  h.mine = false;
  finish(h, h.opened && readFirst(bufferOf(seq), h));
}

// While the comparison waits for a thread, it opens ahead a file that no
// thread has begun, as a thread would: work done rather than time spent
// looking. Never waits for the lock.
bool WorkAhead::State::helpOne() {
  std::uint64_t seq = 0;
  {
    std::unique_lock<std::mutex> hold(lock, std::try_to_lock);
    if (!hold.owns_lock() || claim(&seq, 1) == 0) return false;
  }
  openOne(seq);
  return true;
}

// The file is ready or failed, or the comparison gave it up meanwhile: then
// it is closed here.
void WorkAhead::State::finish(Hint& h, bool ok) {
  if (!move(h, Stage::reading, ok ? Stage::ready : Stage::failed)) {
    if (ok && h.file.handle >= 0) host.closeFile(h.file.handle);
    h.stage.store(Stage::done);
  }
}

// What the comparison would read first of the file open in `into`: up to
// kBlock bytes, and of a regular file no more than its size at the open. A
// file read to its end is closed, and so is one that fails.
bool WorkAhead::State::readFirst(unsigned char* buf, Hint& into) {
  OpenFile& file = into.file;
  // A size of 0 may be a file whose bytes are made as it is read: read to its end.
  const bool sized = file.sized && file.size > 0;
  const std::size_t want =
      sized && file.size < kBlock ? static_cast<std::size_t>(file.size) : kBlock;
  std::size_t have = 0;
  bool ended = false;
  while (have < want) {
    const std::int64_t n = host.readFile(file.handle, buf + have, want - have);
    if (n < 0) {
      host.closeFile(file.handle);
      return false;
    }
    if (n == 0) {
      ended = true;
      break;
    }
    have += static_cast<std::size_t>(n);
  }
  into.have = have;
  into.whole = ended || (sized && have == file.size);
  if (into.whole) {
    host.closeFile(file.handle);
    file.handle = -1;
  }
  return true;
}

// Waits for the thread that has begun the file, opening ahead meanwhile
// files that no thread has begun, and a moment more; false when the thread
// is still on it then. The comparison never sleeps for a thread: on a busy
// machine the thread may have lost its core for a while.
bool WorkAhead::State::awaitThread(Hint& h) {
  if (h.stage.load() != Stage::reading) return true;
  auto until = std::chrono::steady_clock::now() + kMoment;
  for (unsigned looks = 0; h.stage.load() == Stage::reading; ++looks) {
    if (helpOne()) {
      until = std::chrono::steady_clock::now() + kMoment;
      continue;
    }
    pause();
    if (looks % 32 == 31 && std::chrono::steady_clock::now() >= until) return false;
  }
  return true;
}

// The comparison goes past a file: what a thread opened is closed, what one
// is opening is left to it to close.
void WorkAhead::State::giveUp(Hint& h) {
  for (;;) {
    const Stage st = h.stage.load();
    switch (st) {
      case Stage::queued:
      case Stage::claimed:
      case Stage::failed:
        if (move(h, st, Stage::done)) return;
        break;
      case Stage::reading:
        if (move(h, st, Stage::abandoned)) return;
        break;
      case Stage::ready:
        if (h.file.handle >= 0) host.closeFile(h.file.handle);
        h.stage.store(Stage::done);
        return;
      default: return;
    }
  }
}

// Only the comparison moves the head.
void WorkAhead::State::advanceHead() {
  std::uint64_t h = head.load();
  const std::uint64_t t = tail.load();
  while (h < t && at(h).stage.load() == Stage::done) ++h;
  head.store(h);
}

void WorkAhead::State::stop() {
  std::unique_lock<std::mutex> hold(lock);
  if (stopped) return;
  stopping = true;
  hold.unlock();
  work.notify_all();
  for (std::thread& t : threads) t.join();
  hold.lock();
  threads.clear();
  if (hints)
    for (std::uint64_t seq = head; seq < tail; ++seq) giveUp(at(seq));
  stopped = true;
  most = 0;
  unlistRunning();
}

WorkAhead::WorkAhead(Host& host, unsigned threads)
    : state_(std::make_unique<State>(host, threads)) {}

WorkAhead::WorkAhead() : WorkAhead(host(), workThreadsFor(cores())) {}

WorkAhead::~WorkAhead() {
  state_->stop();
  std::free(state_->buffers);
}

void WorkAhead::stop() { state_->stop(); }

void WorkAhead::willOpen(const std::string& path) {
  if (toldRecord != nullptr) toldRecord->push_back(path);
  State& s = *state_;
  if (s.stopped || !s.prepare()) return;
  const std::uint64_t t = s.tail.load();
  if (t - s.head.load() >= kHints) return;
  State::Hint& h = s.at(t);
  h.path.assign(path);
  h.stage.store(Stage::queued);
  s.tail.store(t + 1);
  // A file a thread finished after the comparison gave it up may hold the
  // head back.
  s.advanceHead();
  s.wakeForFiles(true);
}

bool WorkAhead::take(const std::string& path, OpenedAhead& opened) {
  State& s = *state_;
  if (!s.hints) return false;
  const std::uint64_t head = s.head.load(), tail = s.tail.load();
  std::uint64_t seq = head;
  int looked = 0;
  for (; seq < tail; ++seq) {
    const Stage st = s.at(seq).stage.load();
    if (st == Stage::taken || st == Stage::done || st == Stage::abandoned) continue;
    if (++looked > kLookFor) return false;
    if (s.at(seq).path == path) break;
  }
  if (seq >= tail) return false;
  // The files told more than a pair before this one were passed by.
  for (std::uint64_t k = head; k + 1 < seq; ++k) s.giveUp(s.at(k));
  State::Hint& h = s.at(seq);
  // One no thread has begun is the comparison's own.
  // One no thread has begun is the comparison's own, and so is one that the
  // thread is still on after a moment: the comparison opens it itself.
  if (!State::move(h, Stage::queued, Stage::done) && !State::move(h, Stage::claimed, Stage::done) &&
      !s.awaitThread(h))
    State::move(h, Stage::reading, Stage::abandoned);
  const bool ready = State::move(h, Stage::ready, Stage::taken);
  if (ready) {
    opened.file = h.file;
    opened.bytes = s.bufferOf(seq);
    opened.size = h.have;
    opened.whole = h.whole;
    opened.ticket = seq;
  } else {
    State::move(h, Stage::failed, Stage::done);
  }
  s.advanceHead();
  s.wakeForFiles(false);
  return ready;
}

void WorkAhead::release(std::uint64_t ticket) {
  State& s = *state_;
  if (!s.hints || ticket < s.head.load() || ticket >= s.tail.load()) return;
  if (!State::move(s.at(ticket), Stage::taken, Stage::done)) return;
  s.advanceHead();
  s.wakeForFiles(false);
}

std::size_t WorkAhead::threadsStarted() const {
  std::lock_guard<std::mutex> hold(state_->lock);
  return state_->threads.size();
}

bool WorkAhead::waitsForDisk() const { return state_->fromDisk(); }

bool WorkAhead::idle() const {
  std::lock_guard<std::mutex> hold(state_->lock);
  return state_->busy == 0;
}

std::size_t WorkAhead::wakes() const {
  std::lock_guard<std::mutex> hold(state_->lock);
  return state_->wakes;
}

void WorkAhead::settle() {
  State& s = *state_;
  std::unique_lock<std::mutex> hold(s.lock);
  if (s.threads.empty()) return;
  s.wakeFor(s.threads.size(), false);
  s.done.wait(hold, [&s] { return s.busy == 0 && s.claimable() == 0; });
}

}  // namespace dos
