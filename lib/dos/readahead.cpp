// Read-ahead (see readahead.h). The hints wait in a ring in the order they
// came, each numbered by its place in the run. A reader claims the oldest one
// that no reader has taken, opens it on the host, and reads its first block
// into the buffer of that number (number modulo the buffers); a file that fits
// in the block is closed at once and is handed to the comparison under a
// handle of the read-ahead's own. The comparison's open of a hinted path takes
// the file; the bytes the reader read are handed out by readFile, and what
// follows them is read from the file's handle as ever. An open also gives up
// the hints more than one place older than its own: the comparison has gone
// past them.
//
// No lock is taken on the way of a file: each hint's number and stage share one
// atomic word, moved by compare-and-swap; the comparison alone writes the
// hints and moves the head (the oldest hint not done with), and readers take
// hints only within as many places of the head as there are buffers, so that
// no two files in use share a buffer. The lock is only for sleeping: a reader
// with nothing to take, the comparison waiting for a file a reader works on.
#include "dos/readahead.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "dos/linger.h"
#include "dos/quiet_thread.h"

namespace dos {

namespace {

// Readers beyond this many only contend for the same directories.
constexpr unsigned kMostReaders = 8;
// Reading from the disk, a reader mostly waits: this many keep it busy.
constexpr unsigned kDiskReaders = 16;
// A small file is opened and read from memory in a few microseconds; from a
// disk, even a fast one (a virtual disk the host caches), in 50 or more. A
// reader that took longer waited for the disk, or for a core. Reads wait for
// the disk once kSlowReads files have taken that long, and one in kSlowShare.
constexpr std::chrono::microseconds kDiskRead{40};
constexpr std::uint64_t kSlowReads = 8;
constexpr std::uint64_t kSlowShare = 4;
// The files of one pair.
constexpr std::uint64_t kPair = 2;
// A sleeping reader is woken once this many files wait for it, or half as many
// as there are buffers: a wake costs the waker a system call (on a virtual
// machine, as much as reading a few small files), and a reader once awake
// takes all there is. Readers that fill every buffer sleep until the
// comparison frees some, so a small batch had it wake one for every few
// pairs it closed. Fewer files wake one while the readers are fewer than
// kLowLead files ahead of the comparison (at the start of a small folder),
// unless kWarmReads files have shown that they come from memory: then the
// comparison reads them in about the time the wake would cost it, and from
// the disk it would wait for each one.
constexpr std::uint64_t kBatch = 32;
constexpr std::uint64_t kLowLead = 8;
constexpr std::uint64_t kWarmReads = 32;
// How long a reader out of work looks for more before it sleeps: the first
// kKeen readers long enough to span the listing of the next folder, so that
// its first pairs find them awake; the others only a short while.
constexpr unsigned kKeen = 4;
constexpr std::chrono::microseconds kKeenLinger{1000};
constexpr std::chrono::microseconds kLinger{50};

// The handles of files read whole and closed by a reader: the top of the int
// range, buffer by buffer, where no host's handles reach.
constexpr int kOwnHandles = INT_MAX - (1 << 20);

}  // namespace

unsigned readersFor(unsigned cores) { return cores <= 1 ? 0 : std::min(cores - 1, kMostReaders); }
unsigned diskReadersFor(unsigned cores) { return cores <= 1 ? 0 : kDiskReaders; }

struct ReadAhead::State {
  // A hint's word: its number in the run times kStages, plus its stage.
  enum Stage : std::uint64_t {
    queued,     ///< no reader has it yet
    reading,    ///< a reader works on it
    ready,      ///< opened and read ahead, its first bytes in its buffer
    failed,     ///< a reader could not open it: the comparison will
    abandoned,  ///< given up while a reader had it: the reader closes it
    claimed,    ///< the comparison's open file, its bytes still in the buffer
    gone,       ///< done with; its place waits for the head to pass
    kStages
  };
  static constexpr std::uint64_t kAnyHint = ~std::uint64_t(0);
  struct Hint {
    std::atomic<std::uint64_t> word{gone};  ///< number * kStages + stage
    std::string path;  ///< written by the comparison before the hint is queued
    // Written by the reader before the hint is ready.
    OpenFile file;
    bool whole = false;    ///< read to its end and closed: `file.handle` is void
    std::size_t have = 0;  ///< bytes in the buffer
    bool eof = false;      ///< the reader met the end of the file
  };
  /// A file handed over, open until the comparison closes it or its
  /// buffered bytes are all taken.
  struct Claim {
    int handle = -1;  ///< the host's, or one of kOwnHandles for a file read whole
    std::uint64_t seq = 0;
    std::size_t have = 0, pos = 0;
    bool eof = false, whole = false;
  };

  State(Host& host, const Limits& l)
      : inner(host), limits(l), batch(std::min<std::uint64_t>(kBatch, l.files / 2 + 1)) {}

  Host& inner;
  const Limits limits;
  const std::uint64_t batch;  ///< files waiting that wake a reader
  std::unique_ptr<Hint[]> ring;
  unsigned char* block = nullptr;
  // Moved by the comparison alone, read by the readers.
  std::atomic<std::uint64_t> head{0};  ///< the oldest hint not done with
  std::atomic<std::uint64_t> tail{0};  ///< one past the newest
  std::atomic<std::uint64_t> take{0};  ///< no hint before it is queued; the readers'
  // Sleeping, waking and stopping.
  std::mutex lock;
  std::condition_variable work;  ///< readers: work or the stop
  std::condition_variable done;  ///< the comparison: a reader finished a file
  std::atomic<unsigned> sleepers{0};   ///< readers asleep or about to be
  /// Readers looking for work before they sleep: each looks once more after
  /// its last look, so work given meanwhile needs no wake.
  std::atomic<unsigned> lingering{0};
  std::atomic<bool> wakePending{false};///< a reader was woken and has not run yet
  std::atomic<unsigned> busy{0};       ///< readers reading a file
  /// What the comparison waits for: nothing (0), the hint numbered one less,
  /// or (kAnyHint) every reader to run out of work.
  std::atomic<std::uint64_t> awaited{0};
  std::atomic<bool> stopping{false};
  std::atomic<std::uint64_t> reads{0}, slowReads{0};  ///< files the readers read, and slowly
  // The comparison's alone.
  std::vector<Claim> claims;
  std::vector<std::thread> threads;
  bool started = false;  ///< the buffers of this run exist, and its readers may
  bool refused = false;  ///< no memory for them: this run reads without readers
  std::size_t spawned = 0;  ///< readers started, every run together
  std::size_t dropped = 0;  ///< hints dropped, every run together

  Hint& at(std::uint64_t seq) { return ring[seq % limits.hints]; }
  std::size_t bufferOf(std::uint64_t seq) const { return seq % limits.files; }
  unsigned char* bytesOf(std::uint64_t seq) { return block + bufferOf(seq) * limits.block; }
  static std::uint64_t word(std::uint64_t seq, Stage s) { return seq * kStages + s; }
  bool is(Hint& h, std::uint64_t seq, Stage s) {
    return h.word.load() == word(seq, s);
  }
  bool move(Hint& h, std::uint64_t seq, Stage from, Stage to) {
    std::uint64_t expected = word(seq, from);
    return h.word.compare_exchange_strong(expected, word(seq, to));
  }
  /// One past the last hint a reader may take.
  std::uint64_t limit() const { return std::min(tail.load(), head.load() + limits.files); }
  unsigned mostReaders() const { return std::max(limits.readers, limits.diskReaders); }
  /// The readers that may run now: more once a good share of the files took
  /// the readers as long as the disk does.
  unsigned allowed() const { return fromDisk() ? mostReaders() : limits.readers; }
  bool fromDisk() const {
    const std::uint64_t slow = slowReads.load(std::memory_order_relaxed);
    return slow >= kSlowReads && slow * kSlowShare >= reads.load(std::memory_order_relaxed);
  }
  /// The hints the readers took ahead of the comparison.
  std::uint64_t lead() const {
    const std::uint64_t t = take.load(), h = head.load();
    return t > h ? t - h : 0;
  }
  /// The hints within reach that no reader has taken.
  std::uint64_t waiting() const {
    const std::uint64_t l = limit(), t = std::max(take.load(), head.load());
    return l > t ? l - t : 0;
  }

  bool start();
  bool spawn();
  void stop();
  void reader(unsigned index);
  bool claimNext(std::uint64_t& seq);
  void sleep(std::chrono::microseconds linger);
  bool readOne(Hint& h, std::uint64_t seq);
  void finish(Hint& h, std::uint64_t seq, bool opened);
  void wake();
  void moreWork();
  std::uint64_t restartRing();
  void advanceHead();
  void giveUp(std::uint64_t seq);
  void giveUpBefore(std::uint64_t seq);
  bool find(const std::string& path, std::uint64_t& seq);
  bool awaitReader(Hint& h, std::uint64_t seq);
  Outcome hand(Hint& h, std::uint64_t seq, OpenFile& file);
  Claim* claimOf(int handle);
  void release(Claim& c);
};

// Allocates the ring and the buffers once for the run; the readers start as
// hints come. False when there is no memory for them.
bool ReadAhead::State::start() {
  if (limits.files == 0 || limits.block == 0 || limits.hints == 0 ||
      limits.files > SIZE_MAX / limits.block || limits.files > (1u << 20))
    return false;
  try {
    if (!ring) ring.reset(new Hint[limits.hints]);
    claims.reserve(limits.files);
    threads.reserve(mostReaders());
  } catch (const std::bad_alloc&) {
    return false;
  }
  block = static_cast<unsigned char*>(std::malloc(limits.files * limits.block));
  if (block == nullptr) return false;
  return true;
}

// Starts one more reader, with every signal blocked, so that signals (a closed
// pipe, Ctrl-C) stay with the comparing thread. False when it cannot start.
bool ReadAhead::State::spawn() {
  std::thread t;
  const unsigned index = static_cast<unsigned>(threads.size());
  if (!startQuietThread(t, [this, index] { reader(index); })) return false;
  threads.push_back(std::move(t));
  ++spawned;
  return true;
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
  for (const Claim& c : claims)
    if (!c.whole) inner.closeFile(c.handle);
  claims.clear();
  for (std::uint64_t seq = head; seq < tail; ++seq) {
    Hint& h = at(seq);
    if (is(h, seq, ready) && !h.whole) inner.closeFile(h.file.handle);
    h.word = word(seq, gone);
  }
  head = take = tail.load();
  reads = slowReads = 0;
  std::free(block);
  block = nullptr;
  stopping = false;
}

// Takes the number of the oldest hint within reach that no reader has taken;
// false when there is none.
bool ReadAhead::State::claimNext(std::uint64_t& seq) {
  for (;;) {
    std::uint64_t t = take.load();
    // The comparison may have taken hints itself, past the readers.
    const std::uint64_t want = std::max(t, head.load());
    if (want >= limit()) return false;
    if (!take.compare_exchange_weak(t, want + 1)) continue;
    // The comparison may have given it up, or taken it to open it itself.
    if (move(at(want), want, queued, reading)) {
      seq = want;
      return true;
    }
  }
}

// Sleeps until there is work or the stop. A reader counts itself asleep
// before it looks once more, and whoever gives work looks at that count after
// giving it, so that no work is left with every reader asleep.
void ReadAhead::State::sleep(std::chrono::microseconds linger) {
  // Work comes in bursts (a folder's pairs at a time): a reader that looks a
  // little longer before it sleeps is there when the next burst comes, and
  // nobody pays for its wake. It pauses between looks, and now and then
  // yields, so that on a busy machine its core goes to whoever has work.
  lingering.fetch_add(1);
  dos::linger(linger,
              [this] { return waiting() > 0 || stopping.load(std::memory_order_relaxed); });
  lingering.fetch_sub(1);
  if (waiting() > 0) return;
  sleepers.fetch_add(1);
  {
    std::unique_lock<std::mutex> hold(lock);
    if (awaited.load() == kAnyHint) done.notify_all();
    // A wake not yet taken is taken by this look for work, whatever it finds.
    for (;;) {
      wakePending = false;
      if (stopping || waiting() > 0) break;
      work.wait(hold);
    }
  }
  sleepers.fetch_sub(1);
}

void ReadAhead::State::reader(unsigned index) {
  const std::chrono::microseconds linger = index < kKeen ? kKeenLinger : kLinger;
  while (!stopping.load(std::memory_order_relaxed)) {
    std::uint64_t seq;
    // Busy from the look for work on, so that settle() waits for a reader
    // that has taken a hint and not yet started on it.
    busy.fetch_add(1);
    if (!claimNext(seq)) {
      busy.fetch_sub(1);
      sleep(linger);
      continue;
    }
    // More than one reader's share waits: wake another to take it.
    if (waiting() >= batch) wake();
    Hint& h = at(seq);
    const auto start = std::chrono::steady_clock::now();
    const bool opened = readOne(h, seq);
    if (std::chrono::steady_clock::now() - start >= kDiskRead)
      slowReads.fetch_add(1, std::memory_order_relaxed);
    reads.fetch_add(1, std::memory_order_relaxed);
    finish(h, seq, opened);
    busy.fetch_sub(1);
  }
}

// Opens the hinted file as the comparison would, a regular file only, and
// reads its first block; false when it does not open. A file read to its end
// is closed here. Only the reader that has the hint touches it here.
bool ReadAhead::State::readOne(Hint& h, std::uint64_t seq) {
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
  unsigned char* buf = bytesOf(seq);
  const std::size_t most = file.size > 0 && file.size < limits.block
                               ? static_cast<std::size_t>(file.size)
                               : limits.block;
  h.have = 0;
  h.eof = false;
  bool failed = false;
  while (h.have < most) {
    const std::int64_t n = inner.readFile(file.handle, buf + h.have, most - h.have);
    // After an error the comparison reads on from here and meets it itself.
    if (n < 0) {
      failed = true;
      break;
    }
    if (n == 0) {
      h.eof = true;
      break;
    }
    h.have += static_cast<std::size_t>(n);
  }
  if (file.size > 0 && h.have == file.size) h.eof = true;
  h.file = file;
  h.whole = h.eof && !failed;
  if (h.whole) inner.closeFile(file.handle);
  return true;
}

// Publishes what the reader did, unless the comparison gave the hint up
// meanwhile; then the file is closed here.
void ReadAhead::State::finish(Hint& h, std::uint64_t seq, bool opened) {
  if (!move(h, seq, reading, opened ? ready : failed)) {
    if (opened && !h.whole) inner.closeFile(h.file.handle);
    h.word.store(word(seq, gone), std::memory_order_release);
  }
  // Only the reader of the hint the comparison waits for wakes it. Taking the
  // lock, empty, puts the comparison either before its last look at the hint
  // or in its wait.
  const std::uint64_t awaits = awaited.load();
  if (awaits == seq + 1 || awaits == kAnyHint) {
    { std::lock_guard<std::mutex> hold(lock); }
    done.notify_all();
  }
}

// Wakes one sleeping reader, unless one was woken and has not run yet.
void ReadAhead::State::wake() {
  if (sleepers.load() == 0 || wakePending.load(std::memory_order_relaxed)) return;
  bool expected = false;
  if (!wakePending.compare_exchange_strong(expected, true)) return;
  // The lock, taken and let go, puts every sleeper either before its last look
  // for work or in its wait; the wake, outside it, finds the lock free.
  { std::lock_guard<std::mutex> hold(lock); }
  work.notify_one();
}

// The comparison made work for the readers (a hint, or room in reach): a batch
// of it wakes a reader, or starts one while every reader is busy. The first
// starts once more than a pair waits: the comparison opens a lone pair at
// once, and reading it ahead would only change when it is read (a file that
// grows, as the run's own debug log does, would be compared at another size).
void ReadAhead::State::moreWork() {
  if (threads.empty()) {
    if (waiting() > kPair) spawn();
    return;
  }
  const std::uint64_t w = waiting();
  const bool warm = reads.load(std::memory_order_relaxed) >= kWarmReads && !fromDisk();
  if (w < batch && (w == 0 || lead() >= kLowLead || warm)) return;
  if (sleepers.load() == 0) {
    if (threads.size() < allowed()) spawn();
    return;
  }
  // A reader still looking takes it, and wakes another when more waits.
  if (lingering.load() > 0) return;
  wake();
}

// The comparison's, before a hint: when every hint is done with, the next one
// goes to the first place of the ring again, so that the places used (and the
// room of their paths) follow the most pairs announced at once, not the
// length of the run. The head moves first: until the tail follows, no reader
// finds anything to take. Returns the tail.
std::uint64_t ReadAhead::State::restartRing() {
  const std::uint64_t t = tail.load(std::memory_order_relaxed);
  if (t != head.load(std::memory_order_relaxed) || t % limits.hints == 0) return t;
  const std::uint64_t first = (t / limits.hints + 1) * limits.hints;
  head.store(first);
  take.store(first);
  tail.store(first);
  return first;
}

// The comparison's: moves the head past the hints that are done with.
void ReadAhead::State::advanceHead() {
  std::uint64_t h = head.load(std::memory_order_relaxed);
  const std::uint64_t before = h;
  const std::uint64_t t = tail.load(std::memory_order_relaxed);
  while (h < t && is(at(h), h, gone)) ++h;
  if (h == before) return;
  head.store(h);
  moreWork();
}

// The comparison gives up the hint `seq`, whatever a reader does with it; an
// open file of the comparison's stays.
void ReadAhead::State::giveUp(std::uint64_t seq) {
  Hint& h = at(seq);
  for (;;) {
    const std::uint64_t w = h.word.load(std::memory_order_acquire);
    if (w / kStages != seq) return;
    switch (static_cast<Stage>(w % kStages)) {
      case queued:
      case failed:
        if (move(h, seq, static_cast<Stage>(w % kStages), gone)) return;
        break;
      case reading:
        if (move(h, seq, reading, abandoned)) return;
        break;
      case ready:
        if (!h.whole) inner.closeFile(h.file.handle);
        h.word.store(word(seq, gone), std::memory_order_release);
        return;
      default:
        return;
    }
  }
}

void ReadAhead::State::giveUpBefore(std::uint64_t seq) {
  for (std::uint64_t s = head; s < seq; ++s) giveUp(s);
  advanceHead();
}

// The oldest hint of `path` still to be opened; the comparison's.
bool ReadAhead::State::find(const std::string& path, std::uint64_t& seq) {
  const std::uint64_t t = tail.load(std::memory_order_relaxed);
  for (seq = head.load(std::memory_order_relaxed); seq < t; ++seq) {
    Hint& h = at(seq);
    const std::uint64_t stage = h.word.load(std::memory_order_acquire) % kStages;
    if (stage != gone && stage != abandoned && stage != claimed && h.path == path) return true;
  }
  return false;
}

// Waits while a reader works on the hint; true when it is ready for the
// comparison. A file takes a reader microseconds: looking again for a short
// while spares the sleep and the wake of most waits. Meanwhile the comparison
// reads ahead itself, as a reader does, the next file no reader has taken:
// where the readers are few (one, on two cores), it is otherwise left waiting
// for the one file a reader is on. Not from the disk, where that read could
// hold it up long after its own file is ready.
bool ReadAhead::State::awaitReader(Hint& h, std::uint64_t seq) {
  const auto until = std::chrono::steady_clock::now() + kLinger;
  for (unsigned look = 0; is(h, seq, reading) && std::chrono::steady_clock::now() < until; ++look) {
    std::uint64_t next;
    if (!fromDisk() && claimNext(next)) {
      Hint& other = at(next);
      finish(other, next, readOne(other, next));
      continue;
    }
    pauseLook(look);
  }
  if (is(h, seq, reading)) {
    awaited = seq + 1;
    std::unique_lock<std::mutex> hold(lock);
    done.wait(hold, [&] { return !is(h, seq, reading); });
    awaited = 0;
  }
  return is(h, seq, ready);
}

// Hands the comparison the file a reader opened and read.
Outcome ReadAhead::State::hand(Hint& h, std::uint64_t seq, OpenFile& file) {
  Claim c;
  c.seq = seq;
  c.have = h.have;
  c.eof = h.eof;
  c.whole = h.whole;
  c.handle = h.whole ? kOwnHandles + static_cast<int>(bufferOf(seq)) : h.file.handle;
  file = h.file;
  file.handle = c.handle;
  h.word.store(word(seq, claimed), std::memory_order_release);
  claims.push_back(c);
  return Outcome::ok;
}

ReadAhead::State::Claim* ReadAhead::State::claimOf(int handle) {
  for (Claim& c : claims)
    if (c.handle == handle) return &c;
  return nullptr;
}

// The claim's buffer is no longer needed: its hint is done with.
void ReadAhead::State::release(Claim& c) {
  at(c.seq).word.store(word(c.seq, gone), std::memory_order_release);
  c = claims.back();
  claims.pop_back();
  advanceHead();
}

ReadAhead::ReadAhead(Host& inner, const Limits& limits)
    : ForwardingHost(inner), state_(new State(inner, limits)) {}

ReadAhead::~ReadAhead() { endRun(); }

void ReadAhead::endRun() {
  State& s = *state_;
  if (s.started) s.stop();
  s.started = s.refused = false;
  inner_.endRun();
}

std::size_t ReadAhead::readersStarted() const { return state_->spawned; }
std::size_t ReadAhead::hintsDropped() const { return state_->dropped; }

void ReadAhead::settle() {
  State& s = *state_;
  if (!s.started || s.threads.empty()) return;
  s.awaited = State::kAnyHint;
  {
    std::unique_lock<std::mutex> hold(s.lock);
    while (s.busy.load() > 0 || s.waiting() > 0) {
      s.work.notify_all();
      s.done.wait(hold);
    }
  }
  s.awaited = 0;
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
  // place at the tail is done with and no reader touches it: the hint is
  // written there as it is, and shown to the readers by moving the tail.
  const std::uint64_t tail = s.restartRing();
  if (tail - s.head.load(std::memory_order_relaxed) == s.limits.hints) {
    ++s.dropped;
    return;
  }
  State::Hint& h = s.at(tail);
  try {
    h.path.assign(path);
  } catch (const std::bad_alloc&) {
    return;
  }
  h.word.store(State::word(tail, State::queued), std::memory_order_release);
  s.tail.store(tail + 1);
  s.moreWork();
}

Outcome ReadAhead::openFile(const std::string& path, OpenMode mode, OpenFile& file) {
  State& s = *state_;
  std::uint64_t seq;
  if (s.started && s.find(path, seq)) {
    // The file before it stays: with /2 the second file of a pair opens first.
    if (seq > s.head + 1) s.giveUpBefore(seq - 1);
    State::Hint& h = s.at(seq);
    // Not taken yet: the comparison opens it itself, no reader will.
    if (!s.move(h, seq, State::queued, State::gone)) {
      if (s.awaitReader(h, seq)) return s.hand(h, seq, file);
      h.word.store(State::word(seq, State::gone), std::memory_order_release);
    }
    s.advanceHead();
  }
  return inner_.openFile(path, mode, file);
}

std::int64_t ReadAhead::readFile(int handle, void* buf, std::size_t size) {
  State& s = *state_;
  State::Claim* c = s.claims.empty() ? nullptr : s.claimOf(handle);
  if (c == nullptr) return inner_.readFile(handle, buf, size);
  if (c->pos < c->have) {
    const std::size_t n = std::min(size, c->have - c->pos);
    std::memcpy(buf, s.bytesOf(c->seq) + c->pos, n);
    c->pos += n;
    return static_cast<std::int64_t>(n);
  }
  // The end the reader met is the end of the file as it was read.
  if (c->eof) return 0;
  // Its bytes are all taken: the rest comes from its handle, as for any file.
  s.release(*c);
  return inner_.readFile(handle, buf, size);
}

void ReadAhead::closeFile(int handle) {
  State& s = *state_;
  State::Claim* c = s.claims.empty() ? nullptr : s.claimOf(handle);
  if (c == nullptr) {
    inner_.closeFile(handle);
    return;
  }
  const bool whole = c->whole;
  s.release(*c);
  if (!whole) inner_.closeFile(handle);
}

// A file read whole lends the bytes it holds: its claim, and so its buffer,
// stays until the comparison closes it.
bool ReadAhead::heldWhole(int handle, const unsigned char*& bytes, std::size_t& size) {
  State& s = *state_;
  State::Claim* c = s.claims.empty() ? nullptr : s.claimOf(handle);
  if (c == nullptr || !c->whole) return inner_.heldWhole(handle, bytes, size);
  bytes = s.bytesOf(c->seq) + c->pos;
  size = c->have - c->pos;
  c->pos = c->have;
  return true;
}

// A file read ahead hands out the bytes it holds first (and one read whole
// has no handle of the host's): only once its claim is let go may the inner
// host read it on another thread.
bool ReadAhead::readLater(int handle, void* buf, std::size_t size, std::uint64_t at) {
  if (!state_->claims.empty() && state_->claimOf(handle) != nullptr) return false;
  return inner_.readLater(handle, buf, size, at);
}

}  // namespace dos
