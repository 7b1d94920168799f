// The entries of an open directory, read through a directory stream (see
// posix_dirlist.h).
#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "dos/dos_pattern.h"
#include "dos/posix_dirlist.h"

namespace dos {
namespace {

// Calls `take(name, type)` for each entry but "." and ".." of the open
// directory `fd` until it returns false; `fd` is closed. 0, or the errno of
// the failure; -1 when `take` stopped.
template <class Take>
int eachEntry(int fd, Take take) {
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    const int err = errno;
    ::close(fd);
    return err;
  }
  int err = 0;
  for (;;) {
    errno = 0;
    const dirent* e = ::readdir(dir);
    if (e == nullptr) {
      err = errno;
      break;
    }
    const std::string_view name(e->d_name);
    if (dos_isdotentry(name)) continue;
    if (!take(name, e->d_type)) {
      err = -1;
      break;
    }
  }
  ::closedir(dir);
  return err;
}

}  // namespace

int posixListDir(int fd, std::vector<HostEntry>& entries) {
  return eachEntry(fd, [&](std::string_view name, unsigned char type) {
    entries.push_back(HostEntry{std::string(name), std::string(), kindOfListing(type),
                                posixHiddenName(name), false});
    return true;
  });
}

}  // namespace dos
