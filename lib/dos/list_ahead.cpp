// List-ahead (see list_ahead.h). No lock is taken on the way of a listing:
// each place's stage is an atomic, moved by compare-and-swap where both sides
// may move it. The comparison alone writes a place's directory, and only while
// the place is free; a thread writes its entries only while it lists it. The
// lock is only for sleeping: a thread with nothing to list, the comparison
// waiting for a listing a thread is making.
#include "dos/list_ahead.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <thread>

#include "dos/linger.h"
#include "dos/quiet_thread.h"
#include "dos/readahead.h"

namespace dos {

namespace {

// How long a thread looks for the next hint before it sleeps: about as long
// as a folder's pairs take, so that the next hint finds it awake.
constexpr std::chrono::microseconds kThreadLinger{1000};
// How long the comparison looks before it sleeps while its listing is made.
constexpr std::chrono::microseconds kWaitLinger{200};

}  // namespace

void unpackListing(const PackedListing& packed, std::vector<HostEntry>& entries) {
  for (std::size_t at = 0; at < packed.used;) {
    const char* e = packed.bytes + at;
    const std::size_t length = std::strlen(e + 3);
    entries.push_back(HostEntry{std::string(e + 3, length), std::string(),
                                static_cast<Kind>(e[0]), e[1] != 0, e[2] != 0});
    at += packedSize(length);
  }
}

struct ListAhead::State {
  enum class Stage : unsigned char {
    free,     ///< holds nothing; the comparison's
    queued,   ///< hinted, not begun
    listing,  ///< a thread lists it: only it touches the packed listing
    done,     ///< listed, the comparison's to take
  };
  struct Place {
    std::atomic<Stage> stage{Stage::free};
    std::atomic<std::uint64_t> order{0};  ///< when it was hinted
    std::string dir;
    PackedListing packed;  ///< its bytes lie in `room`
  };

  State(Host& host, std::size_t t) : inner(host), threads(t < kThreads ? t : kThreads) {}

  Host& inner;
  const std::size_t threads;  ///< to start
  Place places[kPlaces];
  char* room = nullptr;  ///< the bytes of every place, had at the first hint
  std::atomic<std::size_t> queued{0};  ///< places queued
  std::atomic<std::size_t> held{0};    ///< places not free: none, and list costs nothing
  // Sleeping, waking and stopping.
  std::mutex lock;
  std::condition_variable work;  ///< the threads: a hint or the stop
  std::condition_variable done;  ///< the comparison: a listing finished
  std::atomic<unsigned> sleepers{0};   ///< threads asleep or about to be
  std::atomic<unsigned> lingering{0};  ///< threads looking before they sleep
  std::atomic<bool> awaiting{false};   ///< the comparison waits for a listing
  std::atomic<bool> stopping{false};
  // The comparison's alone.
  struct Recent {
    std::string dir;
    PackedListing::Self self;
  };
  Recent recent[kRecent];
  std::size_t recentNext = 0;
  std::uint64_t hints = 0;
  std::thread pool[kThreads];
  std::size_t running = 0;  ///< threads started in this run
  bool started = false, refused = false;
  std::size_t spawned = 0;
  std::atomic<std::size_t> taken{0};

  bool start();
  void run();
  bool claim(Place*& claimed);
  void sleep();
  void finished();
  void stop();
  Place* placeOf(const std::string& dir);
  Place* roomFor();
  bool unqueue(Place& p);
  void release(Place& p);
  void remember(const Place& p);
  const PackedListing::Self* selfOf(const std::string& path);
};

namespace {

// True when `path` names the directory `dir` (a directory key, ending in a
// separator) as it is spelt, either separator for either, with or without
// the last one.
bool namesDir(const std::string& dir, const std::string& path) {
  std::size_t n = path.size();
  if (n > 0 && (path[n - 1] == '\\' || path[n - 1] == '/')) --n;
  if (dir.size() != n + 1 || (dir[n] != '\\' && dir[n] != '/')) return false;
  for (std::size_t k = 0; k < n; ++k) {
    const char a = dir[k] == '/' ? '\\' : dir[k], b = path[k] == '/' ? '\\' : path[k];
    if (a != b) return false;
  }
  return true;
}

}  // namespace

// The comparison's: the listing of `p`, just taken, tells the status of its
// directory a while longer. Without memory for its name it tells nothing.
void ListAhead::State::remember(const Place& p) {
  Recent& r = recent[recentNext];
  r.self = PackedListing::Self();
  try {
    r.dir.assign(p.dir);
  } catch (const std::bad_alloc&) {
    r.dir.clear();
    return;
  }
  r.self = p.packed.self;
  recentNext = (recentNext + 1) % kRecent;
}

// What a listing made ahead tells of the directory `path`: of one taken
// lately or of one listed and not yet taken. Null when none tells.
const PackedListing::Self* ListAhead::State::selfOf(const std::string& path) {
  for (const Recent& r : recent)
    if ((r.self.known || r.self.missing) && namesDir(r.dir, path)) return &r.self;
  if (held.load() == 0) return nullptr;
  for (const Place& p : places) {
    if (p.stage.load() != Stage::done) continue;
    const PackedListing::Self& self = p.packed.self;
    if ((self.known || self.missing) && namesDir(p.dir, path)) return &self;
  }
  return nullptr;
}

// The bytes of the places; false when there is no memory for them.
bool ListAhead::State::start() {
  room = static_cast<char*>(std::malloc(kPlaces * kRoom));
  if (room == nullptr) return false;
  for (std::size_t k = 0; k < kPlaces; ++k) {
    places[k].packed.bytes = room + k * kRoom;
    places[k].packed.room = kRoom;
  }
  return true;
}

// The oldest queued place, taken for a listing; false when there is none.
bool ListAhead::State::claim(Place*& claimed) {
  while (queued.load() > 0) {
    Place* oldest = nullptr;
    std::uint64_t first = 0;
    for (Place& p : places) {
      if (p.stage.load() != Stage::queued) continue;
      const std::uint64_t order = p.order.load(std::memory_order_relaxed);
      if (oldest == nullptr || order < first) {
        oldest = &p;
        first = order;
      }
    }
    if (oldest == nullptr) return false;
    Stage expected = Stage::queued;
    if (oldest->stage.compare_exchange_strong(expected, Stage::listing)) {
      queued.fetch_sub(1);
      claimed = oldest;
      return true;
    }
  }
  return false;
}

// Sleeps until there is a hint or the stop. A thread counts itself asleep
// before it looks once more, and the comparison looks at that count after it
// queues a hint, so that no hint is left with every thread asleep.
void ListAhead::State::sleep() {
  lingering.fetch_add(1);
  linger(kThreadLinger, [this] { return queued.load() > 0 || stopping.load(); });
  lingering.fetch_sub(1);
  if (queued.load() > 0) return;
  sleepers.fetch_add(1);
  {
    std::unique_lock<std::mutex> hold(lock);
    while (!stopping.load() && queued.load() == 0) work.wait(hold);
  }
  sleepers.fetch_sub(1);
}

// A listing is done: the comparison is woken when it waits. Taking the lock,
// empty, puts it either before its last look at the place or in its wait.
void ListAhead::State::finished() {
  if (!awaiting.load()) return;
  { std::lock_guard<std::mutex> hold(lock); }
  done.notify_all();
}

void ListAhead::State::run() {
  while (!stopping.load()) {
    Place* p = nullptr;
    if (!claim(p)) {
      sleep();
      continue;
    }
    // A host that cannot, entries that do not fit, or memory short in the
    // host: the comparison lists it itself, and meets the shortage, or not,
    // on its own.
    if (!inner.listPacked(p->dir, p->packed) || p->packed.outcome == Outcome::noMemory) {
      held.fetch_sub(1);
      p->stage.store(Stage::free);
    } else {
      p->stage.store(Stage::done);
    }
    finished();
  }
}

void ListAhead::State::stop() {
  if (!started) return;
  {
    std::lock_guard<std::mutex> hold(lock);
    stopping = true;
  }
  work.notify_all();
  for (std::size_t k = 0; k < running; ++k) pool[k].join();
  running = 0;
  for (Place& p : places) p.stage = Stage::free;
  for (Recent& r : recent) r.self = PackedListing::Self();
  queued = held = 0;
  std::free(room);
  room = nullptr;
  stopping = started = false;
}

ListAhead::State::Place* ListAhead::State::placeOf(const std::string& dir) {
  for (Place& p : places)
    if (p.stage.load() != Stage::free && p.dir == dir) return &p;
  return nullptr;
}

// Takes a queued place back from the threads; false when one took it first.
bool ListAhead::State::unqueue(Place& p) {
  Stage expected = Stage::queued;
  if (!p.stage.compare_exchange_strong(expected, Stage::free)) return false;
  queued.fetch_sub(1);
  held.fetch_sub(1);
  return true;
}

// The comparison's, on a place that is done: it holds nothing any more.
void ListAhead::State::release(Place& p) {
  if (p.stage.load() != Stage::done) return;
  held.fetch_sub(1);
  p.stage.store(Stage::free);
}

// A free place, or that of the oldest hint no one took: the walk has gone
// past it or will list it itself. Null while the threads work on the rest.
ListAhead::State::Place* ListAhead::State::roomFor() {
  Place* oldest = nullptr;
  for (Place& p : places) {
    const Stage stage = p.stage.load();
    if (stage == Stage::free) return &p;
    if (stage == Stage::listing) continue;
    if (oldest == nullptr || p.order.load() < oldest->order.load()) oldest = &p;
  }
  if (oldest == nullptr) return nullptr;
  if (oldest->stage.load() == Stage::done) {
    release(*oldest);
    return oldest;
  }
  return unqueue(*oldest) ? oldest : nullptr;
}

std::size_t listersFor(unsigned cores) {
  const unsigned spare = cores > readersFor(cores) + 1 ? cores - readersFor(cores) - 1 : 0;
  return spare < ListAhead::kThreads ? spare : ListAhead::kThreads;
}

ListAhead::ListAhead(Host& inner, std::size_t threads)
    : ForwardingHost(inner), state_(new State(inner, threads)) {}

ListAhead::~ListAhead() { state_->stop(); }

void ListAhead::endRun() {
  state_->stop();
  state_->refused = false;
  inner_.endRun();
}

std::size_t ListAhead::threadsStarted() const { return state_->spawned; }
std::size_t ListAhead::listingsTaken() const { return state_->taken.load(); }

void ListAhead::settle() {
  State& s = *state_;
  if (!s.started) return;
  const auto idle = [&s] {
    for (const State::Place& p : s.places) {
      const State::Stage stage = p.stage.load();
      if (stage == State::Stage::queued || stage == State::Stage::listing) return false;
    }
    return true;
  };
  s.awaiting = true;
  {
    std::unique_lock<std::mutex> hold(s.lock);
    s.done.wait(hold, idle);
  }
  s.awaiting = false;
}

void ListAhead::willList(const std::string& dir) {
  inner_.willList(dir);
  State& s = *state_;
  if (s.threads == 0 || s.refused) return;
  if (!s.started) {
    s.refused = !s.start();
    if (s.refused) return;
    // Started before its threads are, so that each one that runs is stopped
    // and joined, also by an end of the run while the next one starts.
    s.started = true;
    while (s.running < s.threads && startQuietThread(s.pool[s.running], [&s] { s.run(); }))
      ++s.running;
    s.spawned += s.running;
    if (s.running == 0) {
      s.stop();
      s.refused = true;
      return;
    }
  }
  if (s.placeOf(dir) != nullptr) return;
  State::Place* room = s.roomFor();
  if (room == nullptr) return;
  try {
    room->dir.assign(dir);
  } catch (const std::bad_alloc&) {
    return;
  }
  room->order.store(++s.hints, std::memory_order_relaxed);
  s.held.fetch_add(1);
  s.queued.fetch_add(1);
  room->stage.store(State::Stage::queued);
  // A thread still looking takes it; else one asleep is woken.
  if (s.lingering.load() > 0 || s.sleepers.load() == 0) return;
  { std::lock_guard<std::mutex> hold(s.lock); }
  s.work.notify_one();
}

Outcome ListAhead::list(const std::string& dir, std::vector<HostEntry>& entries, bool& isRoot) {
  State& s = *state_;
  State::Place* p = s.held.load() == 0 ? nullptr : s.placeOf(dir);
  // Not begun: no thread will begin it now.
  if (p == nullptr || s.unqueue(*p)) return inner_.list(dir, entries, isRoot);
  const auto listed = [p] { return p->stage.load() != State::Stage::listing; };
  if (!linger(kWaitLinger, listed)) {
    s.awaiting = true;
    std::unique_lock<std::mutex> hold(s.lock);
    s.done.wait(hold, listed);
    s.awaiting = false;
  }
  // A thread short of memory gave it up.
  if (p->stage.load() != State::Stage::done) return inner_.list(dir, entries, isRoot);
  const Outcome outcome = p->packed.outcome;
  isRoot = p->packed.isRoot;
  s.remember(*p);
  // Released first: the bytes stay as they are until the next hint.
  s.release(*p);
  unpackListing(p->packed, entries);
  s.taken.fetch_add(1);
  return outcome;
}

HostStatus ListAhead::status(const std::string& path) {
  const PackedListing::Self* self = state_->selfOf(path);
  if (self == nullptr) return inner_.status(path);
  HostStatus st;
  if (self->missing) return st;
  st.kind = Kind::directory;
  st.hidden = self->hidden;
  st.readOnly = self->readOnly;
  st.mtime = self->mtime;
  return st;
}

bool ListAhead::dirId(const std::string& dir, DirId& id) {
  const PackedListing::Self* self = state_->selfOf(dir);
  if (self == nullptr) return inner_.dirId(dir, id);
  if (self->missing) return false;
  id = self->id;
  return true;
}

}  // namespace dos
