// Looking again for a moment before sleeping, for the threads of the platform
// layer: a thread that sleeps is woken tens of microseconds after its wake on
// a virtual machine, as long as the work it waits for often takes.
#pragma once

#include <chrono>
#include <thread>

namespace dos {

/// Between two looks at what other threads do: a microsecond or so of pauses
/// that leave the core to its twin, and every 64 looks a yield of the core to
/// any thread that waits for one (a yield is a system call).
inline void pauseLook(unsigned look) {
  constexpr unsigned kYieldEvery = 64;
  if (look % kYieldEvery == kYieldEvery - 1) {
    std::this_thread::yield();
    return;
  }
#if defined(__x86_64__) || defined(__i386__)
  for (int k = 0; k < 32; ++k) __builtin_ia32_pause();
#endif
}

/// Looks at `ready` until it holds or `span` is over, pausing between looks;
/// its last answer.
template <class Ready>
bool linger(std::chrono::microseconds span, Ready ready) {
  const auto until = std::chrono::steady_clock::now() + span;
  for (unsigned look = 0; !ready(); ++look) {
    if (std::chrono::steady_clock::now() >= until) return false;
    pauseLook(look);
  }
  return true;
}

}  // namespace dos
