// The end of a run: the work ahead of every compare stops and joins its
// threads here, so that no thread of a run outlives it.
#include "dos/dos.h"
#include "dos/work_ahead.h"

namespace dos {

void endrun() { stopWorkAhead(); }

}  // namespace dos
