// Read-ahead (see readahead.h). The hints wait in a ring in the order they
// came; readers take the oldest one that no reader has taken, as long as a
// buffer is free, open it on the host, and read its first block into that
// buffer. The comparison's open of a hinted path takes the handle and the
// buffer; the bytes it holds are handed out by readFile, and what follows
// them is read from the handle as ever. An open also gives up the hints more
// than one place older than its own: the comparison has gone past them.
//
// The comparing thread takes a file that is ready without the lock: each
// hint's stage is atomic, only a reader moves a hint out of `reading`, and
// only the comparison moves it out of `ready` or `failed`. It gives buffers
// back, and the handles of the files it closes, a batch at a time.
#include "dos/readahead.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace dos {

namespace {

// Readers beyond this many only contend for the same directories.
constexpr unsigned kMostReaders = 8;
// Work wakes a waiting reader once this much of it has come: a wake costs the
// comparing thread a system call, and a reader once woken takes all there is.
constexpr std::uint64_t kBatch = 16;
// What the comparison gives back waits in its own stash, up to this much,
// while the readers hold the lock.
constexpr std::size_t kStash = 32;
// With Limits::whenCold the readers start once this many reads have waited
// for the disk, and at least one read in kColdShare has.
constexpr std::uint64_t kColdReads = 8;
constexpr std::uint64_t kColdShare = 8;
// A read of a file in memory takes microseconds; one from the disk, longer.
constexpr std::chrono::microseconds kDiskRead{40};

}  // namespace

unsigned readersFor(unsigned cores) { return cores <= 1 ? 0 : std::min(cores - 1, kMostReaders); }

struct ReadAhead::State {
  enum class Stage : unsigned char {
    queued,   ///< no reader has it yet
    reading,  ///< a reader works on it
    ready,    ///< opened, its first bytes in `buffer`
    failed,   ///< a reader could not open it: the comparison will
    gone,     ///< taken or given up; its place waits for the head to pass
  };
  struct Hint {
    std::string path;  ///< written by the comparison while the hint is gone
    std::atomic<Stage> stage{Stage::gone};
    bool abandoned = false;  ///< given up while a reader had it: the reader closes it
    OpenFile file;
    int buffer = -1;
    std::size_t have = 0;  ///< bytes in the buffer
    bool eof = false;      ///< the reader met the end of the file
  };
  /// A file handed over, open until the comparison closes it.
  struct Claim {
    int handle = -1;
    int buffer = -1;  ///< -1 once its bytes are all taken
    std::size_t have = 0, pos = 0;
    bool eof = false;
  };

  State(Host& host, const Limits& l) : inner(host), limits(l) {}

  Host& inner;
  const Limits limits;
  std::mutex lock;
  std::condition_variable work;  ///< readers: a hint, a buffer, or the stop
  std::condition_variable done;  ///< a reader finished a file
  std::unique_ptr<Hint[]> ring;
  // Moved by the comparison alone, read by the readers.
  std::atomic<std::uint64_t> head{0};  ///< the oldest hint kept
  std::atomic<std::uint64_t> tail{0};  ///< one past the newest
  std::uint64_t take = 0;          ///< no hint before it is queued; the readers', under the lock
  unsigned busy = 0;               ///< readers working on a file
  std::atomic<unsigned> idle{0};   ///< readers waiting for work, counted under the lock
  std::atomic<unsigned> woken{0};  ///< of them, those woken that have not yet run
  bool awaited = false;            ///< the comparison waits for a reader to finish a file
  std::uint64_t since = 0;         ///< hints of the run; the comparison's
  unsigned char* block = nullptr;
  std::vector<int> freeBuffers;           ///< under the lock
  std::atomic<std::size_t> freeCount{0};  ///< its size, for the comparison to read
  std::vector<Claim> claims;              ///< the comparison's alone
  // What the comparison gives back, handed to the readers kBatch at a time:
  // buffers to reuse, and the handles of files read ahead for the readers to
  // close, which spares the comparing thread a system call per file.
  int stashedBuffers[kStash];
  int stashedCloses[kStash];
  std::size_t buffersStashed = 0, closesStashed = 0;
  std::vector<int> toClose;
  std::vector<std::thread> threads;
  bool started = false;  ///< the readers of this run exist
  bool refused = false;  ///< they could not start: this run reads without them
  bool cold = false;     ///< a read of this run would have waited for the disk
  std::size_t spawned = 0;  ///< readers started, every run together
  std::uint64_t probed = 0, waited = 0;  ///< reads while gated, and those that would wait
  bool stopping = false;

  Hint& at(std::uint64_t seq) { return ring[seq % limits.hints]; }
  unsigned char* bufferOf(int b) { return block + static_cast<std::size_t>(b) * limits.block; }

  bool start();
  bool gated() const { return limits.whenCold && !cold; }
  void turnCold();
  bool spawn();
  void stop();
  void reader();
  bool readOne(Hint& h);
  bool takeable();
  void advanceHead();
  void giveUp(Hint& h);
  void giveUpBefore(std::uint64_t seq);
  bool find(const std::string& path, std::uint64_t& seq);
  void giveBack(int buffer);
  void wakeOne();
  Claim* claimOf(int handle);
  void stashBuffer(int buffer);
  void stashClose(int handle);
  void flush(bool force);
  void closeSome(std::unique_lock<std::mutex>& hold);
};

// Allocates the buffers and the bookkeeping once for the run and starts the
// first reader; the others start as hints come faster than the readers take
// them. False when none could start.
bool ReadAhead::State::start() {
  if (limits.files == 0 || limits.block == 0 || limits.hints == 0 ||
      limits.files > SIZE_MAX / limits.block)
    return false;
  try {
    if (!ring) ring.reset(new Hint[limits.hints]);
    freeBuffers.reserve(limits.files);
    claims.reserve(limits.files);
    toClose.reserve(limits.files + kBatch);
    threads.reserve(limits.readers);
  } catch (const std::bad_alloc&) {
    return false;
  }
  block = static_cast<unsigned char*>(std::malloc(limits.files * limits.block));
  if (block == nullptr) return false;
  freeBuffers.clear();
  for (std::size_t b = limits.files; b > 0; --b) freeBuffers.push_back(static_cast<int>(b - 1));
  freeCount = freeBuffers.size();
  // Until the files are seen to be on the disk, hints are kept for the
  // readers to come, and the comparison opens every file itself.
  if (gated() || spawn()) return true;
  std::free(block);
  block = nullptr;
  return false;
}

// Starts one more reader, with every signal blocked, so that signals (a closed
// pipe, Ctrl-C) stay with the comparing thread. False when it cannot start.
bool ReadAhead::State::spawn() {
  sigset_t all, old;
  ::sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &old);
  bool started = true;
  try {
    threads.emplace_back(&State::reader, this);
    ++spawned;
  } catch (const std::system_error&) {
    started = false;
  } catch (const std::bad_alloc&) {
    started = false;
  }
  ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return started;
}

// Reads wait for the disk: every reader starts on the hints kept so far, since
// the disk serves several requests at once faster than one after the other.
void ReadAhead::State::turnCold() {
  cold = true;
  while (threads.size() < limits.readers && spawn()) {
  }
}

// Stops and joins the readers, then closes what they opened for no one.
void ReadAhead::State::stop() {
  {
    std::lock_guard<std::mutex> hold(lock);
    stopping = true;
  }
  work.notify_all();
  for (std::thread& t : threads) t.join();
  threads.clear();
  flush(true);
  for (int handle : toClose) inner.closeFile(handle);
  toClose.clear();
  for (std::uint64_t seq = head; seq < tail; ++seq) {
    Hint& h = at(seq);
    if (h.stage == Stage::ready) inner.closeFile(h.file.handle);
    h.stage = Stage::gone;
  }
  head = 0;
  tail = 0;
  take = 0;
  claims.clear();
  freeBuffers.clear();
  std::free(block);
  block = nullptr;
  stopping = false;
}

// True when a queued hint and a buffer for it wait; `take` moves to the hint.
// Called with the lock held.
bool ReadAhead::State::takeable() {
  take = std::max<std::uint64_t>(take, head);
  while (take < tail && at(take).stage != Stage::queued) ++take;
  return take < tail && !freeBuffers.empty();
}

void ReadAhead::State::reader() {
  std::unique_lock<std::mutex> hold(lock);
  for (;;) {
    ++idle;
    while (!stopping && toClose.empty() && !takeable()) {
      work.wait(hold);
      if (woken > 0) --woken;
    }
    --idle;
    if (stopping) return;
    if (!toClose.empty()) {
      closeSome(hold);
      continue;
    }
    Hint& h = at(take++);
    // The comparison may have given it up, or taken it to open it itself.
    Stage queued = Stage::queued;
    if (!h.stage.compare_exchange_strong(queued, Stage::reading)) continue;
    h.buffer = freeBuffers.back();
    freeBuffers.pop_back();
    freeCount = freeBuffers.size();
    ++busy;
    hold.unlock();
    const bool opened = readOne(h);
    hold.lock();
    --busy;
    if (h.abandoned) {
      if (opened) inner.closeFile(h.file.handle);
      giveBack(h.buffer);
      h.stage = Stage::gone;
    } else {
      if (!opened) giveBack(h.buffer);
      h.stage.store(opened ? Stage::ready : Stage::failed, std::memory_order_release);
    }
    if (awaited) done.notify_all();
  }
}

// Opens the hinted file as the comparison would, a regular file only, and
// reads its first block; false when it does not open. Only the reader that has
// the hint touches it here, without the lock.
bool ReadAhead::State::readOne(Hint& h) {
  OpenFile file;
  Outcome outcome;
  try {
    outcome = inner.openFile(h.path, OpenMode::regularOnly, file);
  } catch (const std::bad_alloc&) {
    outcome = Outcome::noMemory;
  }
  if (outcome != Outcome::ok || !file.sized) {
    if (outcome == Outcome::ok) inner.closeFile(file.handle);
    return false;
  }
  // Up to the size at the open, as the comparison reads it; a file whose size
  // says nothing (0) up to the end or a full buffer.
  unsigned char* buf = bufferOf(h.buffer);
  const std::size_t limit = file.size > 0 && file.size < limits.block
                                ? static_cast<std::size_t>(file.size)
                                : limits.block;
  h.have = 0;
  h.eof = false;
  while (h.have < limit) {
    const std::int64_t n = inner.readFile(file.handle, buf + h.have, limit - h.have);
    // After an error the comparison reads on from here and meets it itself.
    if (n < 0) break;
    if (n == 0) {
      h.eof = true;
      break;
    }
    h.have += static_cast<std::size_t>(n);
  }
  if (file.size > 0 && h.have == file.size) h.eof = true;
  h.file = file;
  return true;
}

// The comparison's: moves the head past the hints that are gone.
void ReadAhead::State::advanceHead() {
  std::uint64_t h = head.load(std::memory_order_relaxed);
  while (h < tail && at(h).stage.load(std::memory_order_acquire) == Stage::gone) ++h;
  head.store(h, std::memory_order_release);
}

// The comparison gives up the hint `h`, whatever stage it is in.
void ReadAhead::State::giveUp(Hint& h) {
  Stage stage = Stage::queued;
  if (h.stage.compare_exchange_strong(stage, Stage::gone) || stage == Stage::gone) return;
  if (stage == Stage::reading) {
    std::lock_guard<std::mutex> hold(lock);
    stage = h.stage.load();
    // A reader still has it: it closes the file when it is done.
    if (stage == Stage::reading) {
      h.abandoned = true;
      return;
    }
  }
  if (stage == Stage::ready) {
    stashClose(h.file.handle);
    stashBuffer(h.buffer);
  }
  h.stage.store(Stage::gone, std::memory_order_release);
}

void ReadAhead::State::giveUpBefore(std::uint64_t seq) {
  for (std::uint64_t s = head; s < seq; ++s) giveUp(at(s));
  advanceHead();
}

// The oldest hint of `path` still kept; the comparison's.
bool ReadAhead::State::find(const std::string& path, std::uint64_t& seq) {
  for (seq = head; seq < tail; ++seq) {
    const Hint& h = at(seq);
    if (!h.abandoned && h.stage.load(std::memory_order_acquire) != Stage::gone && h.path == path)
      return true;
  }
  return false;
}

// Wakes a reader that waits and has not been woken yet. Called with the lock
// held, so that no reader is between its look for work and its wait.
void ReadAhead::State::wakeOne() {
  if (idle.load() <= woken.load()) return;
  ++woken;
  work.notify_one();
}

// Called with the lock held.
void ReadAhead::State::giveBack(int buffer) {
  freeBuffers.push_back(buffer);
  freeCount = freeBuffers.size();
  if (freeBuffers.size() % kBatch == 1) wakeOne();
}

ReadAhead::State::Claim* ReadAhead::State::claimOf(int handle) {
  for (Claim& c : claims)
    if (c.handle == handle) return &c;
  return nullptr;
}

void ReadAhead::State::stashBuffer(int buffer) {
  stashedBuffers[buffersStashed++] = buffer;
  if (buffersStashed == kStash) flush(true);
}

void ReadAhead::State::stashClose(int handle) {
  if (closesStashed == kStash) {
    // The readers are busy: the comparison closes it itself.
    inner.closeFile(handle);
    return;
  }
  stashedCloses[closesStashed++] = handle;
  if (closesStashed % kBatch == 0) flush(false);
}

// Hands the stash to the readers, and wakes one of them if it waits; unless
// `force`, only when the lock is free at once.
void ReadAhead::State::flush(bool force) {
  if (buffersStashed == 0 && closesStashed == 0) return;
  std::unique_lock<std::mutex> hold(lock, std::defer_lock);
  if (force) {
    hold.lock();
  } else if (!hold.try_lock()) {
    return;
  }
  for (std::size_t k = 0; k < buffersStashed; ++k) freeBuffers.push_back(stashedBuffers[k]);
  freeCount = freeBuffers.size();
  // Beyond the room kept for them, the comparison closes its files itself.
  std::size_t closeHere = 0;
  for (; closeHere < closesStashed && toClose.size() < toClose.capacity(); ++closeHere)
    toClose.push_back(stashedCloses[closeHere]);
  if (!stopping) wakeOne();
  hold.unlock();
  for (std::size_t k = closeHere; k < closesStashed; ++k) inner.closeFile(stashedCloses[k]);
  buffersStashed = closesStashed = 0;
}

// A reader closes, without the lock, the handles the comparison is done with.
void ReadAhead::State::closeSome(std::unique_lock<std::mutex>& hold) {
  int handles[kBatch];
  std::size_t n = 0;
  while (n < kBatch && !toClose.empty()) {
    handles[n++] = toClose.back();
    toClose.pop_back();
  }
  hold.unlock();
  for (std::size_t k = 0; k < n; ++k) inner.closeFile(handles[k]);
  hold.lock();
}

ReadAhead::ReadAhead(Host& inner, const Limits& limits)
    : inner_(inner), state_(new State(inner, limits)) {}

ReadAhead::~ReadAhead() { endRun(); }

void ReadAhead::endRun() {
  State& s = *state_;
  if (s.started) s.stop();
  s.started = s.refused = s.cold = false;
  s.probed = s.waited = 0;
}

std::size_t ReadAhead::readersStarted() const { return state_->spawned; }

void ReadAhead::settle() {
  State& s = *state_;
  if (!s.started) return;
  s.flush(true);
  std::unique_lock<std::mutex> hold(s.lock);
  s.awaited = true;
  while (s.busy > 0 || s.takeable()) {
    if (s.busy == 0) s.work.notify_one();
    s.done.wait(hold);
  }
  s.awaited = false;
}

void ReadAhead::willRead(const std::string& path) {
  inner_.willRead(path);
  State& s = *state_;
  if (s.limits.readers == 0 || s.refused) return;
  if (!s.started) {
    s.started = s.start();
    s.refused = !s.started;
    if (!s.started) return;
  }
  // A full ring drops the hint: that file is opened by the comparison. The
  // place at the tail is gone and no reader looks at it: the hint is written
  // there without the lock, and shown to the readers by moving the tail.
  const std::uint64_t tail = s.tail.load(std::memory_order_relaxed);
  if (tail - s.head.load(std::memory_order_relaxed) == s.limits.hints) return;
  State::Hint& h = s.at(tail);
  try {
    h.path.assign(path);
  } catch (const std::bad_alloc&) {
    return;
  }
  h.abandoned = false;
  h.buffer = -1;
  h.stage.store(State::Stage::queued, std::memory_order_relaxed);
  s.tail.store(tail + 1);
  if (s.gated()) return;
  // A hint wakes a reader when all of them wait and none is being woken, and
  // every batch of hints wakes one more, or starts one; a reader once awake
  // takes all there is. A reader counts itself idle under the lock before it
  // looks for work, so that a reader that missed this hint is counted here.
  // Readers that wait for a buffer are woken when buffers come back.
  if (s.freeCount.load() == 0) return;
  const unsigned idle = s.idle.load();
  const bool allWait = idle == s.threads.size() && s.woken.load() == 0;
  if (!allWait && ++s.since % kBatch != 0) return;
  if (idle > s.woken.load()) {
    std::lock_guard<std::mutex> hold(s.lock);
    s.wakeOne();
  } else if (idle == 0 && s.threads.size() < s.limits.readers) {
    s.spawn();
  }
}

Outcome ReadAhead::openFile(const std::string& path, OpenMode mode, OpenFile& file) {
  State& s = *state_;
  std::uint64_t seq;
  if (s.started && s.find(path, seq)) {
    // The file before it stays: with /2 the second file of a pair opens first.
    if (seq > s.head + 1) s.giveUpBefore(seq - 1);
    State::Hint& h = s.at(seq);
    using Stage = State::Stage;
    // Not taken yet: the comparison opens it itself, no reader will.
    Stage stage = Stage::queued;
    if (!h.stage.compare_exchange_strong(stage, Stage::gone)) {
      if (stage == Stage::reading) {
        std::unique_lock<std::mutex> hold(s.lock);
        s.awaited = true;
        s.done.wait(hold, [&h] { return h.stage.load() != Stage::reading; });
        s.awaited = false;
        stage = h.stage.load();
      }
      const bool ready = stage == Stage::ready;
      if (ready) {
        s.claims.push_back({h.file.handle, h.buffer, h.have, 0, h.eof});
        file = h.file;
      }
      h.stage.store(Stage::gone, std::memory_order_release);
      s.advanceHead();
      if (ready) return Outcome::ok;
    }
    s.advanceHead();
  }
  return inner_.openFile(path, mode, file);
}

std::int64_t ReadAhead::readFile(int handle, void* buf, std::size_t size) {
  State& s = *state_;
  State::Claim* c = s.claims.empty() ? nullptr : s.claimOf(handle);
  if (c == nullptr && s.started && s.gated()) {
    // A read that takes as long as the disk does would have waited for it. A
    // page or two of a warm tree may have left memory, and a busy machine may
    // hold up a read now and then: the files are on the disk when a good
    // share of the reads take that long.
    const auto start = std::chrono::steady_clock::now();
    const std::int64_t n = inner_.readFile(handle, buf, size);
    ++s.probed;
    if (std::chrono::steady_clock::now() - start >= kDiskRead && ++s.waited >= kColdReads &&
        s.waited * kColdShare >= s.probed)
      s.turnCold();
    return n;
  }
  if (c == nullptr) return inner_.readFile(handle, buf, size);
  if (c->buffer >= 0 && c->pos < c->have) {
    const std::size_t n = std::min(size, c->have - c->pos);
    std::memcpy(buf, s.bufferOf(c->buffer) + c->pos, n);
    c->pos += n;
    return static_cast<std::int64_t>(n);
  }
  if (c->buffer >= 0) {
    // The end the reader met is the end of the file as it was read.
    if (c->eof) return 0;
    s.stashBuffer(c->buffer);
    c->buffer = -1;
  }
  return inner_.readFile(handle, buf, size);
}

void ReadAhead::closeFile(int handle) {
  State& s = *state_;
  State::Claim* c = s.claims.empty() ? nullptr : s.claimOf(handle);
  if (c == nullptr) {
    inner_.closeFile(handle);
    return;
  }
  if (c->buffer >= 0) s.stashBuffer(c->buffer);
  *c = s.claims.back();
  s.claims.pop_back();
  s.stashClose(handle);
}

Outcome ReadAhead::list(const std::string& dir, std::vector<HostEntry>& entries, bool& isRoot) {
  return inner_.list(dir, entries, isRoot);
}
HostStatus ReadAhead::status(const std::string& path) { return inner_.status(path); }
bool ReadAhead::ownName(const std::string& dir, std::string& name) {
  return inner_.ownName(dir, name);
}
bool ReadAhead::dirId(const std::string& dir, DirId& id) { return inner_.dirId(dir, id); }
std::FILE* ReadAhead::openAppend(const std::string& path) { return inner_.openAppend(path); }
bool ReadAhead::fullPath(const std::string& path, std::string& full) {
  return inner_.fullPath(path, full);
}
bool ReadAhead::isTerminal(int fd) { return inner_.isTerminal(fd); }
long ReadAhead::clockMs() { return inner_.clockMs(); }

}  // namespace dos
