// Read-ahead (see readahead.h). The hints wait in a ring in the order they
// came; readers take the oldest one that no reader has taken, as long as a
// buffer is free, open it on the host, and read its first block into that
// buffer. The comparison's open of a hinted path takes the handle and the
// buffer; the bytes it holds are handed out by readFile, and what follows
// them is read from the handle as ever. An open also gives up the hints more
// than one place older than its own: the comparison has gone past them.
#include "dos/readahead.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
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
    std::string path;
    Stage stage = Stage::gone;
    bool abandoned = false;  ///< given up while a reader had it: the reader closes it
    OpenFile file;
    int buffer = -1;
    std::size_t have = 0;  ///< bytes in the buffer
    bool eof = false;      ///< the reader met the end of the file
  };
  /// A file handed over whose bytes read ahead are not all taken yet.
  struct Claim {
    int handle = -1;
    int buffer = -1;
    std::size_t have = 0, pos = 0;
    bool eof = false;
  };

  State(Host& host, const Limits& l) : inner(host), limits(l) {}

  Host& inner;
  const Limits limits;
  std::mutex lock;
  std::condition_variable work;  ///< readers: a hint, a buffer, or the stop
  std::condition_variable done;  ///< a reader finished a file
  std::vector<Hint> ring;
  std::uint64_t head = 0;  ///< the oldest hint kept
  std::uint64_t tail = 0;  ///< one past the newest
  std::uint64_t take = 0;  ///< no hint before it is queued
  unsigned busy = 0;       ///< readers working on a file
  unsigned char* block = nullptr;
  std::vector<int> freeBuffers;
  std::vector<Claim> claims;  ///< the comparison's alone
  std::vector<std::thread> threads;
  bool started = false;  ///< the readers of this run exist
  bool refused = false;  ///< they could not start: this run reads without them
  bool stopping = false;

  Hint& at(std::uint64_t seq) { return ring[seq % ring.size()]; }
  unsigned char* bufferOf(int b) { return block + static_cast<std::size_t>(b) * limits.block; }

  bool start();
  void stop();
  void reader();
  bool readOne(Hint& h);
  bool takeable();
  void advanceHead();
  void giveUp(Hint& h);
  void giveUpBefore(std::uint64_t seq);
  bool find(const std::string& path, std::uint64_t& seq);
  void giveBack(int buffer);
  Claim* claimOf(int handle);
  void release(Claim* c);
};

// Allocates the buffers and the bookkeeping once for the run, then starts the
// readers with every signal blocked, so that signals (a closed pipe, Ctrl-C)
// stay with the comparing thread. False when none could start.
bool ReadAhead::State::start() {
  if (limits.files == 0 || limits.block == 0 || limits.files > SIZE_MAX / limits.block) return false;
  try {
    ring.resize(limits.hints);
    freeBuffers.reserve(limits.files);
    claims.reserve(limits.files);
    threads.reserve(limits.readers);
  } catch (const std::bad_alloc&) {
    return false;
  }
  block = static_cast<unsigned char*>(std::malloc(limits.files * limits.block));
  if (block == nullptr) return false;
  freeBuffers.clear();
  for (std::size_t b = limits.files; b > 0; --b) freeBuffers.push_back(static_cast<int>(b - 1));
  sigset_t all, old;
  ::sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &old);
  for (unsigned k = 0; k < limits.readers; ++k) {
    try {
      threads.emplace_back(&State::reader, this);
    } catch (const std::system_error&) {
      break;
    } catch (const std::bad_alloc&) {
      break;
    }
  }
  ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
  if (threads.empty()) {
    std::free(block);
    block = nullptr;
    return false;
  }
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
  for (std::uint64_t seq = head; seq < tail; ++seq) {
    Hint& h = at(seq);
    if (h.stage == Stage::ready) inner.closeFile(h.file.handle);
    h.stage = Stage::gone;
  }
  head = tail = take = 0;
  claims.clear();
  freeBuffers.clear();
  std::free(block);
  block = nullptr;
  stopping = false;
}

// True when a queued hint and a buffer for it wait; `take` moves to the hint.
bool ReadAhead::State::takeable() {
  if (take < head) take = head;
  while (take < tail && at(take).stage != Stage::queued) ++take;
  return take < tail && !freeBuffers.empty();
}

void ReadAhead::State::reader() {
  std::unique_lock<std::mutex> hold(lock);
  for (;;) {
    work.wait(hold, [this] { return stopping || takeable(); });
    if (stopping) return;
    Hint& h = at(take++);
    h.stage = Stage::reading;
    h.buffer = freeBuffers.back();
    freeBuffers.pop_back();
    ++busy;
    hold.unlock();
    const bool opened = readOne(h);
    hold.lock();
    --busy;
    h.stage = opened ? Stage::ready : Stage::failed;
    if (h.abandoned) {
      if (opened) inner.closeFile(h.file.handle);
      giveBack(h.buffer);
      h.stage = Stage::gone;
      advanceHead();
    } else if (!opened) {
      giveBack(h.buffer);
    }
    done.notify_all();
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
  const std::size_t limit =
      file.size > 0 && file.size < limits.block ? static_cast<std::size_t>(file.size) : limits.block;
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

void ReadAhead::State::advanceHead() {
  while (head < tail && at(head).stage == Stage::gone) ++head;
}

// Gives up the hint `h`, whatever stage it is in.
void ReadAhead::State::giveUp(Hint& h) {
  switch (h.stage) {
    case Stage::reading: h.abandoned = true; return;
    case Stage::ready:
      inner.closeFile(h.file.handle);
      giveBack(h.buffer);
      break;
    default: break;
  }
  h.stage = Stage::gone;
}

void ReadAhead::State::giveUpBefore(std::uint64_t seq) {
  for (std::uint64_t s = head; s < seq; ++s) giveUp(at(s));
  advanceHead();
}

// The oldest hint of `path` still kept.
bool ReadAhead::State::find(const std::string& path, std::uint64_t& seq) {
  for (seq = head; seq < tail; ++seq) {
    const Hint& h = at(seq);
    if (h.stage != Stage::gone && !h.abandoned && h.path == path) return true;
  }
  return false;
}

// Called with the lock held.
void ReadAhead::State::giveBack(int buffer) {
  freeBuffers.push_back(buffer);
  work.notify_one();
}

ReadAhead::State::Claim* ReadAhead::State::claimOf(int handle) {
  for (Claim& c : claims)
    if (c.handle == handle) return &c;
  return nullptr;
}

// The claim's buffer goes back to the readers; the handle stays open.
void ReadAhead::State::release(Claim* c) {
  {
    std::lock_guard<std::mutex> hold(lock);
    giveBack(c->buffer);
  }
  *c = claims.back();
  claims.pop_back();
}

ReadAhead::ReadAhead(Host& inner, const Limits& limits)
    : inner_(inner), state_(new State(inner, limits)) {}

ReadAhead::~ReadAhead() { endRun(); }

void ReadAhead::endRun() {
  State& s = *state_;
  if (s.started) s.stop();
  s.started = s.refused = false;
}

void ReadAhead::settle() {
  State& s = *state_;
  if (!s.started) return;
  std::unique_lock<std::mutex> hold(s.lock);
  s.done.wait(hold, [&s] { return s.busy == 0 && !s.takeable(); });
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
  {
    std::lock_guard<std::mutex> hold(s.lock);
    // A full ring drops the hint: that file is opened by the comparison.
    if (s.tail - s.head == s.ring.size()) return;
    State::Hint& h = s.at(s.tail);
    try {
      h.path.assign(path);
    } catch (const std::bad_alloc&) {
      return;
    }
    h.stage = State::Stage::queued;
    h.abandoned = false;
    h.buffer = -1;
    ++s.tail;
  }
  s.work.notify_one();
}

Outcome ReadAhead::openFile(const std::string& path, OpenMode mode, OpenFile& file) {
  State& s = *state_;
  if (s.started) {
    std::unique_lock<std::mutex> hold(s.lock);
    std::uint64_t seq;
    if (s.find(path, seq)) {
      // The file before it stays: with /2 the second file of a pair opens first.
      if (seq > s.head) s.giveUpBefore(seq - 1);
      State::Hint& h = s.at(seq);
      s.done.wait(hold, [&h] { return h.stage != State::Stage::reading; });
      const bool ready = h.stage == State::Stage::ready;
      if (ready) {
        s.claims.push_back({h.file.handle, h.buffer, h.have, 0, h.eof});
        file = h.file;
      }
      h.stage = State::Stage::gone;
      s.advanceHead();
      if (ready) return Outcome::ok;
    }
  }
  return inner_.openFile(path, mode, file);
}

std::int64_t ReadAhead::readFile(int handle, void* buf, std::size_t size) {
  State& s = *state_;
  State::Claim* c = s.claims.empty() ? nullptr : s.claimOf(handle);
  if (c == nullptr) return inner_.readFile(handle, buf, size);
  if (c->pos < c->have) {
    const std::size_t n = std::min(size, c->have - c->pos);
    std::memcpy(buf, s.bufferOf(c->buffer) + c->pos, n);
    c->pos += n;
    return static_cast<std::int64_t>(n);
  }
  // The end the reader met is the end of the file as it was read.
  if (c->eof) return 0;
  s.release(c);
  return inner_.readFile(handle, buf, size);
}

void ReadAhead::closeFile(int handle) {
  State& s = *state_;
  if (State::Claim* c = s.claims.empty() ? nullptr : s.claimOf(handle)) s.release(c);
  inner_.closeFile(handle);
}

Outcome ReadAhead::list(const std::string& dir, std::vector<HostEntry>& entries, bool& isRoot) {
  return inner_.list(dir, entries, isRoot);
}
HostStatus ReadAhead::status(const std::string& path) { return inner_.status(path); }
bool ReadAhead::ownName(const std::string& dir, std::string& name) { return inner_.ownName(dir, name); }
bool ReadAhead::dirId(const std::string& dir, DirId& id) { return inner_.dirId(dir, id); }
std::FILE* ReadAhead::openAppend(const std::string& path) { return inner_.openAppend(path); }
bool ReadAhead::fullPath(const std::string& path, std::string& full) { return inner_.fullPath(path, full); }
bool ReadAhead::isTerminal(int fd) { return inner_.isTerminal(fd); }
long ReadAhead::clockMs() { return inner_.clockMs(); }

}  // namespace dos
