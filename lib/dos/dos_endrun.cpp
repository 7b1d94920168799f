// The end of a run for the host in use: a host that reads ahead stops and
// joins its readers here, so that no thread of a run outlives it.
#include "dos/dos.h"
#include "dos/dos_host.h"

namespace dos {

void endrun() { host().endRun(); }

}  // namespace dos
