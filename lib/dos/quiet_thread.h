// Threads of the platform layer start with every signal blocked, so that the
// signals of the run (a closed pipe, Ctrl-C) stay with the comparing thread,
// whose mask is as it was; and what they can tell of their own waits.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace dos {

/// Starts `run` on a new thread, moved into `thread`, with every signal
/// blocked; false when no thread can start (none, or no memory for it).
template <class Run>
bool startQuietThread(std::thread& thread, Run&& run) {
  sigset_t all, old;
  ::sigfillset(&all);
  ::pthread_sigmask(SIG_SETMASK, &all, &old);
  bool started = true;
  try {
    thread = std::thread(std::forward<Run>(run));
  } catch (const std::system_error&) {
    started = false;
  } catch (const std::bad_alloc&) {
    started = false;
  }
  ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return started;
}

/// The times the calling thread gave up its core to wait (for a disk, say),
/// not counting the times the scheduler took it away: a busy processor does
/// not raise it. 0 where the host does not tell.
inline long waitsOfThread() {
#ifdef RUSAGE_THREAD
  struct rusage usage;
  if (::getrusage(RUSAGE_THREAD, &usage) == 0) return usage.ru_nvcsw;
#endif
  return 0;
}

}  // namespace dos
