// Path routines of the qel_ library: the search that skips "." and "..", base
// name, directory part, join, and the classification of a path.
#include <climits>
#include <cstdio>
#include <cstring>
#include <new>

#include "qel.h"
#include "qel_path.h"

#include "dos/dos_pattern.h"

namespace {

// The classification looks for everything a name could be: hidden and system
// entries and directories as well as ordinary files.
constexpr unsigned kAnyEntry = DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR;

// A size for a "%d" in a message; a size beyond int is shown as the largest int.
int messageSize(std::size_t size) {
  return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

}  // namespace

int qel_findfirst(const char* pattern, unsigned attrib, dos::find_t* rec, qel_handle* handle) {
  if (handle != nullptr) *handle = rec;
  const int status = dos::_dos_findfirst(pattern, attrib, rec);
  if (status != 0) return status;
  return dos_isdotentry(rec->name) ? qel_findnext(attrib, rec, rec) : 0;
}

// The search keeps the attributes it was started with; the argument is only
// part of the call's shape.
int qel_findnext(unsigned /*attrib*/, dos::find_t* rec, qel_handle handle) {
  dos::find_t* const search = rec != nullptr ? rec : handle;
  for (;;) {
    const int status = dos::_dos_findnext(search);
    if (status != 0 || !dos_isdotentry(search->name)) return status;
  }
}

int qel_findclose(qel_handle handle) {
  dos::_dos_findclose(handle);
  return 0;
}

const char* qel_filebase(const char* path) {
  // A colon ends a drive prefix only at the start ("d:x.c"); anywhere else it
  // is part of a name, as in "12:30.log".
  const char* base = path + dos_drivelen(path);
  for (const char* p = base; *p != '\0'; ++p) {
    if (dos_issep(*p)) base = p + 1;
  }
  if (std::strcmp(base, ".") == 0 || std::strcmp(base, "..") == 0) return base + std::strlen(base);
  return base;
}

std::string qel_filedir(const char* path) {
  const std::size_t n = static_cast<std::size_t>(qel_filebase(path) - path);
  try {
    return std::string(path, n);
  } catch (const std::bad_alloc&) {
    qel_fprintf(stderr, "qel_filedir: can't allocate %d bytes for directory of %s\n",
                messageSize(n + 1), path);
    dos::abnormalexit();
  }
}

std::string qel_filefullname(const char* dir, const char* name) {
  const std::size_t dirLen = dir != nullptr ? std::strlen(dir) : 0;
  // "d:" joins as "d:x.c": the name then lies in the drive's current directory.
  const bool needSep =
      dirLen > 0 && !dos_isbaredrive(std::string_view(dir, dirLen)) && !dos_issep(dir[dirLen - 1]);
  if (name == nullptr || *name == '\0') name = "*.*";
  const std::size_t size = dirLen + (needSep ? 1 : 0) + std::strlen(name) + 1;
  try {
    std::string joined;
    joined.reserve(size - 1);
    joined.append(dir != nullptr ? dir : "", dirLen);
    if (needSep) joined += '\\';
    joined += name;
    return joined;
  } catch (const std::bad_alloc&) {
    qel_fprintf(stderr, "qel_filefullname: can't allocate %d bytes for %s\\%s\n", messageSize(size),
                 dir != nullptr ? dir : "", name);
    dos::abnormalexit();
  }
}

int qel_pathtype(const char* path) {
  dos::find_t rec;
  qel_handle handle = nullptr;
  const bool found = qel_findfirst(path, kAnyEntry, &rec, &handle) == 0;
  const bool isDir = found && (rec.attrib & DOS_A_SUBDIR) != 0;
  qel_findclose(handle);
  if (found) return (!isDir || dos_haswild(path)) ? 1 : -1;

  // A drive's root has no entry of its own, so a search never finds it by name:
  // it counts as a directory when it holds at least one entry.
  std::string root;
  if (!dos::fullpath(path, root) || root.size() != 3 || root[1] != ':' || root[2] != '\\') return 0;
  root += "*.*";
  const bool hasEntries = qel_findfirst(root.c_str(), kAnyEntry, &rec, &handle) == 0;
  qel_findclose(handle);
  return hasEntries ? -1 : 0;
}
