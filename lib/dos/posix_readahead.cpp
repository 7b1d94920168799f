// Read-ahead for the POSIX host (see posix_readahead.h). On Linux two reader
// threads take the hints and ask the kernel to read the head of each file; a
// host without the calls it needs, or a build without read-ahead, keeps no
// hints and never reads ahead.
#include "dos/posix_readahead.h"

#if defined(__linux__) && !defined(ZARN_NO_READAHEAD)
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <new>

#include "dos/dos_pattern.h"

namespace dos {
namespace {

// Hints kept: the rules hint 65 entries ahead in each of two directories.
constexpr std::size_t kKept = 256;
// Readers. The kernel reads on its own once asked, so that a reader seldom
// waits; more readers only contend with the comparing thread for the same
// directories and descriptors (measured: two beat one, four and eight).
constexpr int kReaders = 2;
// Hints that wake a reader: a wake costs the comparing thread far more than
// keeping a hint does.
constexpr std::size_t kBatch = 8;
// How long a waiting reader sleeps before it looks for hints by itself.
constexpr std::chrono::milliseconds kPatience{1};
// The head of a file that one hint reads: enough to start the comparison; the
// kernel's own read-ahead follows the comparison's reads from there on.
constexpr off_t kHead = 1 << 20;
// The readers need little stack: a path and a few calls.
constexpr std::size_t kStack = std::size_t{256} * 1024;
// The longest host path a reader takes; a longer one is not read ahead.
constexpr std::size_t kOneCall = PATH_MAX / 2;

struct Pool {
  std::mutex lock;
  std::condition_variable wake;
  std::string kept[kKept];  ///< a ring: the hints from `first` on, `count` of them
  std::size_t first = 0;
  std::size_t count = 0;
  int idle = 0;             ///< readers waiting for a hint
  bool cold = false;        ///< a read had to wait for the disk
  bool running = false;     ///< readers exist: the ring is shared under `lock`
  bool stopped = false;     ///< no reader could start: hints are dropped
};

// Made once and never destroyed: readers may still be waiting when the
// program ends, and must not find the pool gone.
Pool* pool() noexcept {
  static Pool* const p = new (std::nothrow) Pool;
  return p;
}

// Keeps a hint, letting the oldest go when the ring is full.
void keep(Pool& p, const std::string& dosPath) {
  if (p.count == kKept) {
    p.first = (p.first + 1) % kKept;
    --p.count;
  }
  p.kept[(p.first + p.count) % kKept].assign(dosPath);
  ++p.count;
}

// Waits for the oldest hint and takes it into `path`. A waiting reader also
// looks for hints every kPatience on its own: the last hints of a directory
// make no full batch, and would otherwise wait for the next directory's.
void take(Pool& p, std::string& path) {
  std::unique_lock<std::mutex> hold(p.lock);
  if (p.count == 0) {
    ++p.idle;
    while (!p.wake.wait_for(hold, kPatience, [&p] { return p.count > 0; })) {
    }
    --p.idle;
  }
  path.swap(p.kept[p.first]);
  p.first = (p.first + 1) % kKept;
  --p.count;
}

// Asks the kernel to read the head of the regular file that `hostPath` names.
// Nothing but a regular file is opened: the name's status comes first (a FIFO
// opened even for a moment would let its writer go on), links are not
// followed (the listing named a regular file, and a name that has become a
// link since is left alone), the open does not wait, and the kind is checked
// once more on the handle.
void readHead(const std::string& hostPath) {
  struct stat st;
  if (::lstat(hostPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return;
  const int fd =
      ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
    ::posix_fadvise(fd, 0, st.st_size < kHead ? st.st_size : kHead, POSIX_FADV_WILLNEED);
  ::close(fd);
}

void* reader(void* arg) {
  Pool& p = *static_cast<Pool*>(arg);
  std::string dosPath, hostPath;
  for (;;) {
    take(p, dosPath);
    try {
      dos_slashpath(dosPath, hostPath);
    } catch (const std::bad_alloc&) {
      continue;
    }
    if (hostPath.size() < kOneCall) readHead(hostPath);
  }
  return nullptr;
}

// Starts the readers with every signal blocked: signals stay with the thread
// that compares. The number started.
int startReaders(Pool& p) {
  pthread_attr_t attr;
  if (::pthread_attr_init(&attr) != 0) return 0;
  ::pthread_attr_setstacksize(&attr, kStack);
  ::pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
  sigset_t all, old;
  ::sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &old);
  int started = 0;
  for (int k = 0; k < kReaders; ++k) {
    pthread_t thread;
    if (::pthread_create(&thread, &attr, reader, &p) == 0) ++started;
  }
  ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
  ::pthread_attr_destroy(&attr);
  return started;
}

// Starts the readers once the files are known to be on the disk and there is
// something to read.
void startWhenDue(Pool& p) {
  if (p.running || p.stopped || !p.cold || p.count == 0) return;
  p.running = true;  // from here on the ring is shared
  if (startReaders(p) == 0) {
    p.running = false;
    p.stopped = true;
  }
}

}  // namespace

void readAheadHint(const std::string& dosPath) noexcept {
  Pool* p = pool();
  if (p == nullptr || p->stopped) return;
  try {
    if (!p->running) {
      keep(*p, dosPath);  // no reader yet: the ring is this thread's alone
      startWhenDue(*p);
      return;
    }
    bool wake = false;
    {
      std::lock_guard<std::mutex> hold(p->lock);
      keep(*p, dosPath);
      wake = p->idle > 0 && p->count % kBatch == 0;
    }
    if (wake) p->wake.notify_one();
  } catch (const std::bad_alloc&) {
    // The hint is dropped.
  }
}

void readAheadStart() noexcept {
  Pool* p = pool();
  if (p == nullptr || p->cold) return;
  p->cold = true;
  startWhenDue(*p);
}

bool readAheadWanted() noexcept {
  const Pool* p = pool();
  return p != nullptr && !p->cold;
}

}  // namespace dos

#else

namespace dos {

void readAheadHint(const std::string&) noexcept {}
void readAheadStart() noexcept {}
bool readAheadWanted() noexcept { return false; }

}  // namespace dos

#endif
