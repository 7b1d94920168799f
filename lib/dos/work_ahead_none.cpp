// Work ahead on a host whose run-time has no threads for it (the Windows
// build): nothing is done ahead, and every call is a plain refusal, so the
// comparison opens and reads every file itself.
#include "dos/work_ahead.h"

namespace dos {

struct WorkAhead::State {};

unsigned workThreadsFor(unsigned /*cores*/) { return 0; }
void stopWorkAhead() {}

WorkAhead::WorkAhead(Host& /*host*/, unsigned /*threads*/) {}
WorkAhead::WorkAhead() {}
WorkAhead::~WorkAhead() = default;
void WorkAhead::stop() {}
void WorkAhead::willOpen(const std::string& /*path*/) {}
bool WorkAhead::take(const std::string& /*path*/, OpenedAhead& /*opened*/) { return false; }
void WorkAhead::release(std::uint64_t /*ticket*/) {}
std::size_t WorkAhead::threadsStarted() const { return 0; }
std::size_t WorkAhead::wakes() const { return 0; }
void WorkAhead::settle() {}
bool WorkAhead::idle() const { return true; }
bool WorkAhead::waitsForDisk() const { return false; }
void WorkAhead::recordTold(std::vector<std::string>* /*into*/) {}

}  // namespace dos
