// The platform layer: the few services of the host that zarn uses, in the form
// the program expects of them (directory search by pattern and attribute, the
// absolute DOS form of a path, file status, a millisecond clock, the terminal
// test, abnormal termination, and untranslated file input). Paths are taken in
// DOS spelling ("\" or "/" separators, optional drive letter); every host file
// implements this header once (dos_posix.cpp on POSIX hosts).
#pragma once

#include <cstddef>
#include <ctime>
#include <memory>
#include <string>

/// Attribute bits of a directory entry, as a DOS search reports them.
constexpr unsigned _A_NORMAL = 0x00;
/// The owner may not write. Reported where the entry's status is read: a lookup
/// by name, and in a wildcard search a link or an entry the listing cannot type.
/// A wildcard search reads no status for plain files and directories (the listing
/// tells them apart), and this bit decides nothing in a search: read-only
/// entries are always found.
constexpr unsigned _A_RDONLY = 0x01;
constexpr unsigned _A_HIDDEN = 0x02;  ///< the name begins with "."
constexpr unsigned _A_SYSTEM = 0x04;  ///< never set on POSIX hosts
constexpr unsigned _A_SUBDIR = 0x10;  ///< a directory

struct DosSearch;  // host state of one search in progress

/// One directory search: the entry found last and the state of the search.
struct find_t {
  find_t();
  ~find_t();
  find_t(const find_t&) = delete;
  find_t& operator=(const find_t&) = delete;

  unsigned char attrib = 0;       ///< attribute bits of the entry found
  std::string name;               ///< the entry's name, no directory part
  std::unique_ptr<DosSearch> search;  ///< entries still to deliver
};

/// Starts a search for `pattern` (wildcards only in the last component) with the
/// search attributes `attrib`; fills `rec` with the first entry. 0 on success,
/// nonzero when nothing matches or the path is not valid.
int _dos_findfirst(const char* pattern, unsigned attrib, find_t* rec);
/// Fills `rec` with the next entry of its search; 0 or nonzero as above.
int _dos_findnext(find_t* rec);
/// Ends the search of `rec` and releases what it holds.
void dos_findclose(find_t* rec);

/// The absolute DOS form of `path` ("C:\" for the host root, "C:\home\u" for
/// /home/u), every "." and ".." resolved. False when it cannot be formed.
bool dos_fullpath(const char* path, std::string& out);

/// The host spelling of a DOS path: "\" becomes "/", "d:\x" is "/x", "d:x" is "x".
std::string dos_hostpath(const char* path);

/// True when the host can take `path` whole (its length is within the host's
/// limit for one path).
bool dos_pathfits(const char* path);

/// File status (following links): 0 and the modification time in seconds when the
/// file exists, nonzero otherwise. (The field is not called st_mtime: hosts may
/// define that name as a macro.)
struct dos_stat_t {
  std::time_t mtime = 0;
};
int _dos_stat(const char* path, dos_stat_t* st);

/// Identity of a directory (device and inode), to tell a directory already on the
/// current walk from a new one. False when `path` is not a directory.
struct DosDirId {
  unsigned long long dev = 0, ino = 0;
  bool operator==(const DosDirId& o) const { return dev == o.dev && ino == o.ino; }
};
bool dos_dirid(const char* path, DosDirId& id);

/// Milliseconds since the program started, from a monotonic clock.
long dos_clock();

/// True when the stream with descriptor `fd` (1 standard output, 2 standard error)
/// is a terminal.
bool dos_isatty(int fd);

/// Abnormal termination of the run-time: writes
/// "\r\nabnormal program termination\r\n" to standard error and exits with code 3.
[[noreturn]] void dos_abort();

/// Untranslated file input. Opens `path` for reading only when it is a regular
/// file (after following links); never blocks. A handle >= 0, or -1. `size`, when
/// given, receives the file's size as it was found, so that a reader can tell
/// the end of the file without one more read.
int dos_openread(const char* path, unsigned long long* size = nullptr);
/// Reads up to `size` bytes: the count read, 0 at end of file, -1 on a read error.
long dos_read(int handle, void* buf, std::size_t size);
/// Closes a handle from dos_openread.
void dos_close(int handle);
