// The entries of an open directory, read through a directory stream (see
// posix_dirlist.h).
#include <dirent.h>
#include <unistd.h>

#include <cerrno>

#include "dos/dos_pattern.h"
#include "dos/posix_dirlist.h"

namespace dos {

int posixListDir(int fd, std::vector<HostEntry>& entries) {
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    const int err = errno;
    ::close(fd);
    return err;
  }
  for (;;) {
    errno = 0;
    const dirent* e = ::readdir(dir);
    if (e == nullptr) break;
    if (dos_isdotentry(e->d_name)) continue;
    entries.emplace_back();
    HostEntry& entry = entries.back();
    entry.name = e->d_name;
    entry.kind = kindOfListing(e->d_type);
    entry.hidden = posixHiddenName(entry.name);
  }
  const int err = errno;
  ::closedir(dir);
  return err;
}

bool posixPackDir(int fd, PackedListing& packed, int& err) {
  DIR* dir = ::fdopendir(fd);
  if (dir == nullptr) {
    err = errno;
    ::close(fd);
    return true;
  }
  bool fits = true;
  for (;;) {
    errno = 0;
    const dirent* e = ::readdir(dir);
    if (e == nullptr) break;
    const std::string_view name(e->d_name);
    if (dos_isdotentry(name)) continue;
    fits = packEntry(packed, kindOfListing(e->d_type), posixHiddenName(name), false, name);
    if (!fits) break;
  }
  err = errno;
  ::closedir(dir);
  return fits;
}

}  // namespace dos
