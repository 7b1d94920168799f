// The standard streams, command line and environment on a POSIX host (see
// dos_streams.h): names are bytes, handed on as they are.
#include "dos/dos_streams.h"

#include <cstdlib>

namespace dos {

void programarguments(int&, char**&) {}

const char* environmentvalue(const char* name) { return std::getenv(name); }

void writeuntranslated(std::FILE* stream, const char* text) {
  std::fputs(text, stream);
  std::fflush(stream);
}

bool outputreadergone() { return false; }

void finishstreams() {}

}  // namespace dos
