// Reading the entries of a directory that the POSIX host has open. On Linux
// the kernel's entries are read straight from the handle (posix_dirlist_linux.cpp):
// a directory stream would first ask again what the handle is and set flags
// that it has, three system calls per directory for nothing. Elsewhere a
// directory stream reads them (posix_dirlist.cpp).
#pragma once

#include <dirent.h>

#include <string_view>
#include <vector>

#include "dos/dos_host.h"
#include "dos/dos_pattern.h"

namespace dos {

/// The entries of the open directory `fd` other than "." and "..", appended
/// to `entries` with the kind that the listing tells; `fd` is closed. 0, or
/// the errno of the failure.
int posixListDir(int fd, std::vector<HostEntry>& entries);

/// The kind that a listing's type of entry (d_type) tells.
inline Kind kindOfListing(unsigned char type) {
  switch (type) {
    case DT_REG: return Kind::regular;
    case DT_DIR: return Kind::directory;
    case DT_LNK:
    case DT_UNKNOWN: return Kind::unknown;
    default: return Kind::other;
  }
}

/// True when POSIX hides the entry `name`: it begins with "." (and is no
/// "." or "..").
inline bool posixHiddenName(std::string_view name) {
  return !name.empty() && name[0] == '.' && !dos_isdotentry(name);
}

}  // namespace dos
