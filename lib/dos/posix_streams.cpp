// The standard streams, command line and environment on a POSIX host (see
// dos_streams.h): names are bytes, handed on as they are.
#include "dos/dos_streams.h"

#include <poll.h>
#include <sys/stat.h>

#include <cstdlib>

namespace dos {

void programarguments(int&, char**&) {}

const char* environmentvalue(const char* name) { return std::getenv(name); }

void writeuntranslated(std::FILE* stream, const char* text) {
  std::fputs(text, stream);
  std::fflush(stream);
}

// Mostly SIGPIPE ends the process at the write itself; a parent may have set it
// to be ignored, and then the write fails with EPIPE instead. A pipe or socket
// whose reader has gone tells it in its poll state, whatever errno has become
// since the write (a full disk, or a pipe that merely cannot take more now, is
// no such error).
bool readergone(int fd) {
  struct stat st;
  if (::fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))) return false;
  struct pollfd out = {fd, POLLOUT, 0};
  return ::poll(&out, 1, 0) == 1 && (out.revents & (POLLERR | POLLHUP)) != 0;
}

void finishstreams() {}

int optionpathtype(const char* token) {
  struct stat st;
  if (::stat(token, &st) != 0) return 0;
  return S_ISDIR(st.st_mode) ? -1 : 1;
}

}  // namespace dos
