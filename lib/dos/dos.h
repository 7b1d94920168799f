// The platform layer as the program calls it: the DOS services that zarn uses
// (directory search by pattern and attribute, the absolute DOS form of a path,
// file status, a millisecond clock, the terminal test, abnormal termination,
// untranslated file input), with the DOS rules applied over the host in use
// (dos_host.h, which the program never includes). Paths are taken in DOS
// spelling ("\" or "/" separators, optional drive letter).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "dos/dos_types.h"

/// Attribute bits of a directory entry, as a DOS search reports them.
constexpr unsigned DOS_A_NORMAL = 0x00;
/// The owner may not write, where the host tells it cheaply; it decides nothing
/// in a search: read-only entries are always found.
constexpr unsigned DOS_A_RDONLY = 0x01;
constexpr unsigned DOS_A_HIDDEN = 0x02;  ///< a hidden entry ("." first on POSIX)
constexpr unsigned DOS_A_SYSTEM = 0x04;  ///< never set by the POSIX host
constexpr unsigned DOS_A_SUBDIR = 0x10;  ///< a directory

namespace dos {

/// Status of a search: 0, or the nonzero code of a DOS search; callers tell zero
/// from nonzero. Memory that runs out in the layer or the host is a
/// std::bad_alloc, as everywhere in the program.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kNoMoreFiles = 18;

struct Search;  // the entries of one search still to be delivered
class WorkAhead;  // the work ahead of a compare (work_ahead.h)
struct OpenedAhead;

/// One directory search: the entry found last and the state of the search.
struct find_t {
  find_t();
  ~find_t();
  find_t(const find_t&) = delete;
  find_t& operator=(const find_t&) = delete;

  unsigned char attrib = 0;        ///< attribute bits of the entry found
  std::string name;                ///< the entry's name, no directory part
  std::unique_ptr<Search> search;  ///< entries still to deliver
};

/// Starts a search for `pattern` (wildcards only in the last component) with the
/// search attributes `attrib`; fills `rec` with the first entry. 0 on success.
int _dos_findfirst(const char* pattern, unsigned attrib, find_t* rec);
/// Fills `rec` with the next entry of its search; 0 or nonzero as above.
int _dos_findnext(find_t* rec);
/// Ends the search of `rec` and releases what it holds.
void _dos_findclose(find_t* rec);

/// The absolute DOS form of `path`, every "." and ".." resolved. False when it
/// cannot be formed.
bool fullpath(const char* path, std::string& out);

/// File status: 0 and the modification time in seconds when the file exists,
/// nonzero otherwise.
struct stat_t {
  std::time_t mtime = 0;
};
int _dos_stat(const char* path, stat_t* st);

/// The identity of directory `path`; false when it is no directory.
bool dirid(const char* path, DirId& id);

/// Milliseconds since the program started, from a monotonic clock.
long clockms();

/// True when descriptor `fd` (1 standard output, 2 standard error) is a terminal.
bool isterminal(int fd);

/// Abnormal termination of the run-time: writes
/// "\r\nabnormal program termination\r\n" to standard error and exits with code 3.
[[noreturn]] void abnormalexit();
/// Replaces the process exit of abnormalexit (null: std::_Exit again), for a
/// driver that runs the program in its own process. `end` must not return; if
/// it does, the process exits all the same.
void setabnormalend(void (*end)(int exitCode));

/// True when `path` names a pipe, socket or device: no file a search delivers,
/// but one that a compare of one named pair may read as a stream.
bool isstream(const char* path);

/// True when the listing of its directory shows `path` as a regular file
/// (links followed), so that an open of it is worth trying.
bool listedfile(const char* path);

/// Opens `path` for untranslated reading (a regular file, or with
/// OpenMode::stream a pipe or character device too). Outcome::ok and `file`
/// filled, or why not. With `ahead`, a file that it opened ahead is taken
/// from it, with its first bytes in `opened` (their `bytes` stay null when
/// the file was opened here).
Outcome openread(const char* path, OpenMode mode, OpenFile& file, WorkAhead* ahead = nullptr,
                 OpenedAhead* opened = nullptr);
/// Reads up to `size` bytes: the count read, 0 at end of file, -1 on an error.
std::int64_t readfile(int handle, void* buf, std::size_t size);
/// Closes a handle from openread.
void closefile(int handle);

/// Begins a pass over the directories `dir1` and `dir2` (DOS spelling; null for
/// none): until the next pass begins or this one ends, each directory is listed
/// at most once, and every search, open and status is answered from those
/// listings, which are the snapshot of the pass (an entry created after its
/// directory was listed is not seen). The listings of the pass before are let
/// go, except those of the directories on the way to these two.
void beginpass(const char* dir1, const char* dir2);
/// Ends the pass: every listing is let go, and each lookup lists afresh.
void endpass();

/// Tells `ahead` that the pair `file1`, `file2` (DOS spelling, as the pass
/// will open them) is compared next after the pairs told before it: each name
/// is resolved as an open would resolve it and, when both are regular files
/// (a pair whose file 2 is missing is not read), told as the host will open
/// it, file 1 first. It changes no result.
void willcompare(const char* file1, const char* file2, WorkAhead& ahead);

/// The cores this process may run on.
unsigned cores();

/// Opens `path` to append text; null when it cannot be opened.
std::FILE* openappend(const char* path);

/// Ends the run: the work ahead of every compare stops, so that no thread
/// runs past this and no file opened ahead stays open.
void endrun();

}  // namespace dos
