// The Windows host of the platform layer. Drive letters and the current
// directory of each drive are Windows' own ("d:x" lies in drive d's current
// directory), "\" and "/" both separate components, and every call goes through
// the wide (W) API with names converted from and to UTF-8, so that any name
// works. A path whose absolute form passes the classic length limit is handed to
// the API in its "\\?\" form, which has none; no buffer has a fixed size.
// Compared files are read through handles, byte for byte; standard output keeps
// the run-time's text mode, so the report has CRLF line ends like every console
// program's.
//
// What the rules hand over names entries as listings showed them, and is
// reached by the "\\?\" form, which Windows takes as it is spelt: a name that
// ends in "." or " ", one such as aux.c that Windows would read as a device, and
// a case variant in a case-sensitive folder are the entries they name and no
// other. Only a name typed for a compare of one pair, which is opened as a
// stream, and what the rules ask about it (a stream or not), is read as
// Windows programs read what is typed: "one.txt." is one.txt, "nul" the null
// device.
#include "dos/dos_host.h"
#include "dos/dos_pattern.h"
#include "dos/win32_console.h"
#include "dos/win32_text.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <io.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>
#include <string_view>

// The run-time would otherwise expand wildcards of the command line itself;
// file specs reach the program as typed, and the program searches them.
extern "C" {
int _dowildcard = 0;
}

namespace dos {
namespace {

using win32::toUtf8;
using win32::toWide;

bool isSep(wchar_t c) { return c == L'\\' || c == L'/'; }
bool isLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
bool startsWith(const std::wstring& s, std::wstring_view prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

// The absolute form of `path` as Windows resolves it (current directory of the
// drive, "." and "..", "/" made "\"), in a buffer sized from the API's answer.
bool absoluteW(const std::wstring& path, std::wstring& out) {
  DWORD need = ::GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  for (;;) {
    if (need == 0) return false;
    out.resize(need);
    const DWORD got = ::GetFullPathNameW(path.c_str(), need, &out[0], nullptr);
    if (got == 0) return false;
    if (got < need) {
      out.resize(got);
      return true;
    }
    need = got;  // the current directory grew in between: ask again
  }
}

// Skips one component starting at `i`: the index of the separator after it.
std::size_t skipComponent(const std::wstring& p, std::size_t i) {
  while (i < p.size() && !isSep(p[i])) ++i;
  return i;
}

// The length of the root of an absolute path, up to and including its
// separator: "C:\", "\\server\share\", and the same after "\\?\" ("\\?\C:\",
// "\\?\UNC\server\share\", "\\?\Volume{...}\"). 0 when there is none.
std::size_t rootLength(const std::wstring& p) {
  std::size_t i = 0;
  if (startsWith(p, L"\\\\?\\UNC\\")) {
    i = 8;
  } else if (startsWith(p, L"\\\\?\\") || startsWith(p, L"\\\\.\\")) {
    i = 4;
    if (p.size() >= i + 2 && isLetter(p[i]) && p[i + 1] == L':') i += 2;
    else i = skipComponent(p, i);
    return i < p.size() ? i + 1 : i;
  } else if (p.size() >= 2 && isSep(p[0]) && isSep(p[1])) {
    i = 2;
  } else if (p.size() >= 2 && isLetter(p[0]) && p[1] == L':') {
    return p.size() > 2 && isSep(p[2]) ? 3 : 2;
  } else {
    return 0;
  }
  i = skipComponent(p, i);  // server
  if (i < p.size()) ++i;
  i = skipComponent(p, i);  // share
  return i < p.size() ? i + 1 : i;
}

// The absolute path `p` with trailing separators (beyond its root) dropped.
std::size_t trimmedLength(const std::wstring& p) {
  const std::size_t root = rootLength(p);
  std::size_t n = p.size();
  while (n > root && isSep(p[n - 1])) --n;
  return n;
}

bool isRootPath(const std::wstring& full) {
  const std::size_t root = rootLength(full);
  return root > 0 && trimmedLength(full) <= root;
}

// A name of the device namespace ("\\.\nul", "\\.\pipe\x"), which is no file
// of a disk; "\\.\C:\x" is a disk path spelt that way.
bool isDevicePath(const std::wstring& full) {
  if (!startsWith(full, L"\\\\.\\")) return false;
  return !(full.size() >= 7 && isLetter(full[4]) && full[5] == L':' && isSep(full[6]));
}

// The DOS form of an absolute path: no "\\?\" prefix, drive letter upper case.
void toDosForm(std::wstring& full) {
  if (startsWith(full, L"\\\\?\\UNC\\")) {
    full.erase(2, 6);
  } else if (startsWith(full, L"\\\\?\\") && full.size() >= 6 && isLetter(full[4]) &&
             full[5] == L':') {
    full.erase(0, 4);
  }
  if (full.size() >= 2 && full[1] == L':' && full[0] >= L'a' && full[0] <= L'z')
    full[0] = static_cast<wchar_t>(full[0] - L'a' + L'A');
}

// The absolute form of `path` with each component as it is spelt: the part
// before the first component (a drive, its current directory, a root, a
// server's share) as Windows resolves it, "." and ".." resolved, and nothing
// trimmed or read as a device. A path in the "\\?\" or device namespace is
// taken as it is.
bool exactAbsolute(const std::wstring& path, std::wstring& full) {
  if (startsWith(path, L"\\\\?\\") || startsWith(path, L"\\\\.\\")) {
    full = path;
    return true;
  }
  std::size_t base = rootLength(path);
  if (base == 0 && !path.empty() && isSep(path[0])) base = 1;  // the current drive's root
  if (!absoluteW(base == 0 ? std::wstring(L".") : path.substr(0, base), full)) return false;
  const std::size_t root = rootLength(full);
  for (std::size_t at = base; at < path.size();) {
    const std::size_t end = skipComponent(path, at);
    const std::wstring_view part = std::wstring_view(path).substr(at, end - at);
    at = end + 1;
    if (part.empty() || part == L".") continue;
    if (part == L"..") {
      std::size_t cut = trimmedLength(full);
      while (cut > root && !isSep(full[cut - 1])) --cut;
      full.resize(std::max(cut, root));
      continue;
    }
    if (!isSep(full.back())) full += L'\\';
    full.append(part);
  }
  full.resize(trimmedLength(full));
  return true;
}

// The "\\?\" spelling of the absolute path `full`, which Windows neither
// trims nor limits in length.
void verbatim(const std::wstring& full, std::wstring& api) {
  if (startsWith(full, L"\\\\?\\") || startsWith(full, L"\\\\.\\"))
    api = full;
  else if (full.size() >= 2 && isSep(full[0]) && isSep(full[1]))
    api.assign(L"\\\\?\\UNC\\").append(full, 2, std::wstring::npos);
  else
    api.assign(L"\\\\?\\").append(full);
}

// The entry that a typed `path` names in its folder when Windows reads its last
// component as a device (aux.c, com1.txt, nul.txt): the folder as Windows
// resolves it, and the name without the dots and blanks that Windows drops at
// its end. False when no such name is left.
bool typedEntry(const std::wstring& path, std::wstring& full) {
  std::size_t cut = path.size();
  while (cut > 0 && !isSep(path[cut - 1]) && !(cut == 2 && path[1] == L':')) --cut;
  std::size_t end = path.size();
  while (end > cut && (path[end - 1] == L'.' || path[end - 1] == L' ')) --end;
  if (end == cut || !absoluteW(cut == 0 ? std::wstring(L".") : path.substr(0, cut), full))
    return false;
  if (!isSep(full.back())) full += L'\\';
  full.append(path, cut, end - cut);
  return true;
}

// The last component of the absolute path `full`.
std::wstring_view lastComponent(const std::wstring& full) {
  const std::size_t end = trimmedLength(full);
  std::size_t start = end;
  while (start > rootLength(full) && !isSep(full[start - 1])) --start;
  return std::wstring_view(full).substr(start, end - start);
}

Outcome outcomeOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_PATHNAME:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_NOT_READY:
      return Outcome::absent;
    case ERROR_DIRECTORY:
      return Outcome::wrongKind;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return Outcome::noMemory;
    default:
      return Outcome::failed;
  }
}

// Hidden and system entries are both hidden for a search: DOS finds system
// files exactly when it finds hidden ones (attribute 7 asks for both), and the
// rules know only the hidden flag. The read-only bit of a directory does not
// keep anyone from writing in it (Windows uses it to mark customised folders),
// so only files report it.
HostStatus statusOf(DWORD attrib, const FILETIME& written) {
  HostStatus st;
  if ((attrib & FILE_ATTRIBUTE_DEVICE) != 0) st.kind = Kind::other;
  else if ((attrib & FILE_ATTRIBUTE_DIRECTORY) != 0) st.kind = Kind::directory;
  else st.kind = Kind::regular;
  st.hidden = (attrib & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) != 0;
  st.readOnly = st.kind == Kind::regular && (attrib & FILE_ATTRIBUTE_READONLY) != 0;
  // 100-nanosecond ticks since 1601 to seconds since 1970.
  const std::uint64_t ticks =
      (static_cast<std::uint64_t>(written.dwHighDateTime) << 32) | written.dwLowDateTime;
  constexpr std::uint64_t kEpochTicks = 116444736000000000ULL;
  st.mtime =
      ticks >= kEpochTicks ? static_cast<std::time_t>((ticks - kEpochTicks) / 10000000ULL) : 0;
  return st;
}

struct Handle {
  HANDLE h = INVALID_HANDLE_VALUE;
  explicit Handle(HANDLE handle) : h(handle) {}
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) ::CloseHandle(h);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  bool valid() const { return h != INVALID_HANDLE_VALUE; }
};

struct FindHandle {
  HANDLE h;
  ~FindHandle() { ::FindClose(h); }
};

// False when the entry that Windows finds for the API spelling `api` is named
// like `last` but for case: in a folder that holds case variants, which of
// them a typed name means is for the rules to say, not for the system's own
// case match. (A short alias, or a name the system cannot find, is left to the
// open.)
bool notAnotherCase(const std::wstring& api, std::wstring_view last) {
  WIN32_FIND_DATAW data;
  const HANDLE h =
      ::FindFirstFileExW(api.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, 0);
  if (h == INVALID_HANDLE_VALUE) return true;
  const FindHandle search{h};
  // A folder that tells case apart may hold several entries of the name.
  bool variant = false;
  do {
    const std::wstring_view found(data.cFileName);
    if (found == last) return true;
    variant =
        variant || ::CompareStringOrdinal(found.data(), static_cast<int>(found.size()), last.data(),
                                          static_cast<int>(last.size()), TRUE) == CSTR_EQUAL;
  } while (::FindNextFileW(h, &data) != 0);
  return !variant;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Opens an entry to ask about it (links followed); a directory opens too.
HANDLE openToQuery(const std::wstring& path) {
  return ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                       FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool directoryInfo(HANDLE h, BY_HANDLE_FILE_INFORMATION& info) {
  return ::GetFileType(h) == FILE_TYPE_DISK && ::GetFileInformationByHandle(h, &info) != 0 &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The final path of an open entry ("\\?\C:\dir", links resolved).
bool finalPath(HANDLE h, std::wstring& out) {
  DWORD need = ::GetFinalPathNameByHandleW(h, nullptr, 0, FILE_NAME_NORMALIZED);
  for (;;) {
    if (need == 0) return false;
    out.resize(need);
    const DWORD got = ::GetFinalPathNameByHandleW(h, &out[0], need, FILE_NAME_NORMALIZED);
    if (got == 0) return false;
    if (got < need) {
      out.resize(got);
      return true;
    }
    need = got;
  }
}

// The status of the entry that the API spelling `api` names (links followed).
HostStatus statusAt(const std::wstring& api) {
  HostStatus st;
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (::GetFileAttributesExW(api.c_str(), GetFileExInfoStandard, &data) == 0) return st;
  st = statusOf(data.dwFileAttributes, data.ftLastWriteTime);
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return st;
  // A link: what it leads to counts, except that the entry itself is what
  // is hidden or not. A dangling link is as if absent.
  const Handle target(openToQuery(api));
  BY_HANDLE_FILE_INFORMATION info;
  if (!target.valid()) return HostStatus{};
  if (::GetFileType(target.h) != FILE_TYPE_DISK) {
    st.kind = Kind::other;
    return st;
  }
  if (::GetFileInformationByHandle(target.h, &info) == 0) return HostStatus{};
  const bool hidden = st.hidden;
  st = statusOf(info.dwFileAttributes, info.ftLastWriteTime);
  st.hidden = hidden;
  return st;
}

long long counterFrequency() {
  LARGE_INTEGER f;
  ::QueryPerformanceFrequency(&f);
  return f.QuadPart;
}

long long counterNow() noexcept {
  LARGE_INTEGER c;
  ::QueryPerformanceCounter(&c);
  return c.QuadPart;
}

// Taken while the program starts, not at the first reading of the clock.
const long long programStart = counterNow();

class Win32Host final : public Host {
 public:
  Win32Host() { handles_.reserve(8); }

  Outcome list(const std::string& dir, std::vector<HostEntry>& entries,
               bool& isRoot) override {
    entries.clear();
    isRoot = false;
    try {
      const Outcome outcome = listInto(dir, entries, isRoot);
      if (outcome != Outcome::ok) entries.clear();
      return outcome;
    } catch (const std::bad_alloc&) {
      entries.clear();
      return Outcome::noMemory;
    }
  }

  HostStatus status(const std::string& path) override {
    HostStatus st;
    if (!exactPath(path)) return st;
    // A name of the device namespace (a named pipe) has no attributes to ask for.
    if (isDevicePath(full_)) {
      st.kind = Kind::other;
      return st;
    }
    st = statusAt(api_);
    return st.kind != Kind::absent ? st : typedStatus(path);
  }

  // No Windows name holds a backslash: the entry's path names it.
  HostStatus statusIn(const std::string& dir, const std::string& name) override {
    entry_.assign(dir).append(name);
    return status(entry_);
  }

  bool ownName(const std::string& dir, std::string& name) override {
    if (!exactPath(dir)) return false;
    const Handle h(openToQuery(api_));
    BY_HANDLE_FILE_INFORMATION info;
    if (!h.valid() || !directoryInfo(h.h, info)) return false;
    // The final path resolves links; where the host cannot tell it, the
    // absolute form of the path as given does.
    if (!finalPath(h.h, work_)) work_ = full_;
    const std::size_t end = trimmedLength(work_);
    const std::size_t root = rootLength(work_);
    if (end <= root) return false;
    std::size_t start = end;
    while (start > root && !isSep(work_[start - 1])) --start;
    return toUtf8(std::wstring_view(work_).substr(start, end - start), name);
  }

  bool dirId(const std::string& dir, DirId& id) override {
    if (!exactPath(dir)) return false;
    const Handle h(openToQuery(api_));
    BY_HANDLE_FILE_INFORMATION info;
    if (!h.valid() || !directoryInfo(h.h, info)) return false;
    id.volume = info.dwVolumeSerialNumber;
    id.node = (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return true;
  }

  Outcome openFile(const std::string& path, OpenMode mode, OpenFile& file) override {
    file = OpenFile{};
    // A stream is a name typed for a compare of one pair; any other open is of
    // an entry that a listing showed.
    const bool typed = mode == OpenMode::stream;
    if (!(typed ? typedPath(path) : exactPath(path))) return Outcome::absent;
    if (typed && !isDevicePath(api_) && !notAnotherCase(api_, lastComponent(full_)))
      return Outcome::absent;
    // Backup semantics let a directory open too, so that its kind is told on
    // the handle like any other. POSIX semantics match the name's case
    // exactly where the system honours them (a Windows whose object manager
    // tells case apart); elsewhere notAnotherCase keeps a typed name from a
    // case variant, and a listed name is spelt as its entry is.
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN |
                        (isDevicePath(api_) ? 0 : FILE_FLAG_POSIX_SEMANTICS);
    HANDLE h = ::CreateFileW(api_.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING, flags,
                             nullptr);
    if (h == INVALID_HANDLE_VALUE) return openFailure(::GetLastError());
    Handle opened(h);
    const DWORD type = ::GetFileType(h);
    if (type == FILE_TYPE_DISK) {
      BY_HANDLE_FILE_INFORMATION info;
      if (::GetFileInformationByHandle(h, &info) == 0) return Outcome::failed;
      if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Outcome::wrongKind;
      file.size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
      file.sized = true;
    } else if (mode != OpenMode::stream || (type != FILE_TYPE_PIPE && type != FILE_TYPE_CHAR)) {
      return Outcome::wrongKind;
    }
    const int slot = keep(h);
    if (slot < 0) return Outcome::noMemory;
    opened.h = INVALID_HANDLE_VALUE;  // the table owns it now
    file.handle = slot;
    return Outcome::ok;
  }

  std::int64_t readFile(int handle, void* buf, std::size_t size) override {
    const HANDLE h = handleAt(handle);
    if (h == INVALID_HANDLE_VALUE) return -1;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30));
    DWORD got = 0;
    if (::ReadFile(h, buf, chunk, &got, nullptr) == 0) {
      // A pipe whose writer has gone is at its end.
      const DWORD error = ::GetLastError();
      return error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF ? 0 : -1;
    }
    return static_cast<std::int64_t>(got);
  }

  void closeFile(int handle) override {
    const HANDLE h = handleAt(handle);
    if (h == INVALID_HANDLE_VALUE) return;
    ::CloseHandle(h);
    handles_[static_cast<std::size_t>(handle)] = INVALID_HANDLE_VALUE;
  }

  // The log is text: opened in text mode, its lines end in CRLF like the report's.
  std::FILE* openAppend(const std::string& path) override {
    if (!apiPath(path, 0)) return nullptr;
    return ::_wfopen(api_.c_str(), L"a");
  }

  bool fullPath(const std::string& path, std::string& full) override {
    if (!dosToWide(path) || !absoluteW(wide_, full_)) return false;
    toDosForm(full_);
    return toUtf8(full_, full);
  }

  // A console, not merely a character device: NUL is one too, and output
  // sent there is no terminal. A console stream that goes through the pipe to
  // the console is one still.
  bool isTerminal(int fd) override {
    if (win32::startedOnConsole(fd)) return true;
    const intptr_t os = ::_get_osfhandle(fd);
    if (os == -1) return false;
    DWORD mode = 0;
    return ::GetConsoleMode(reinterpret_cast<HANDLE>(os), &mode) != 0;
  }

  long clockMs() override {
    static const long long frequency = counterFrequency();
    return static_cast<long>((counterNow() - programStart) * 1000 / frequency);
  }

 private:
  // The DOS path `dos` as UTF-16 in wide_: separators "\", and an empty path
  // is the current directory.
  bool dosToWide(const std::string& dos) {
    if (!toWide(dos, wide_)) return false;
    std::replace(wide_.begin(), wide_.end(), L'/', L'\\');
    if (wide_.empty()) wide_ = L".";
    return true;
  }

  // The spelling of `dos` for the API in api_, its absolute form in full_,
  // each component as it is spelt (see exactAbsolute).
  bool exactPath(const std::string& dos) {
    if (!dosToWide(dos) || !exactAbsolute(wide_, full_)) return false;
    verbatim(full_, api_);
    return true;
  }

  // The same for a name typed for a compare of one pair, read as Windows reads
  // it: trailing dots and blanks dropped, a device name the device, unless the
  // folder holds an entry of that name, which is meant then.
  bool typedPath(const std::string& dos) {
    if (!dosToWide(dos) || !absoluteW(wide_, full_)) return false;
    if (!isDevicePath(full_)) {
      verbatim(full_, api_);
      return true;
    }
    if (!startsWith(wide_, L"\\\\.\\") && typedEntry(wide_, work_)) {
      verbatim(work_, api_);
      if (::GetFileAttributesW(api_.c_str()) != INVALID_FILE_ATTRIBUTES) {
        full_ = work_;
        return true;
      }
    }
    api_ = wide_;
    return true;
  }

  // A name that no entry has as it is spelt may still be one that Windows
  // reads as another file when it is typed: "one.txt." as one.txt, "nul" as
  // the null device. It is no entry that a search could deliver, but a compare
  // of one pair opens it as typed: other, with the time of what it opens. (A
  // folder so reached is none: folders are found by the rules alone.)
  HostStatus typedStatus(const std::string& path) {
    HostStatus st;
    if (!dosToWide(path) || !absoluteW(wide_, work_)) return st;
    if (work_.compare(0, trimmedLength(work_), full_, 0, trimmedLength(full_)) == 0) return st;
    if (!isDevicePath(work_)) {
      verbatim(work_, api_);
      st = statusAt(api_);
      if (st.kind != Kind::regular) return HostStatus{};
    }
    st.kind = Kind::other;
    return st;
  }

  // The spelling of `dos` for the API in api_, its absolute form in full_. A
  // path that stays within the classic limit (with `extra` characters that the
  // caller appends) goes as given, so that Windows reads it as it reads any
  // path (devices such as NUL included); a longer one goes absolute, with the
  // "\\?\" prefix that lifts the limit.
  bool apiPath(const std::string& dos, std::size_t extra) {
    if (!dosToWide(dos) || !absoluteW(wide_, full_)) return false;
    if (full_.size() + extra < MAX_PATH || startsWith(full_, L"\\\\?\\") ||
        startsWith(full_, L"\\\\.\\")) {
      api_ = wide_;
    } else if (full_.size() >= 2 && isSep(full_[0]) && isSep(full_[1])) {
      api_.assign(L"\\\\?\\UNC\\").append(full_, 2, std::wstring::npos);
    } else {
      api_.assign(L"\\\\?\\").append(full_);
    }
    return true;
  }

  Outcome listInto(const std::string& dir, std::vector<HostEntry>& entries, bool& isRoot) {
    if (!exactPath(dir)) return Outcome::absent;
    const std::size_t dirLength = api_.size();
    if (!isSep(api_.back())) api_ += L'\\';
    api_ += L'*';
    isRoot = isRootPath(full_);
    // The standard level, not the basic one: it brings the short aliases, by
    // which a DOS user may name an entry.
    WIN32_FIND_DATAW data;
    const HANDLE h = ::FindFirstFileExW(api_.c_str(), FindExInfoStandard, &data,
                                        FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (h == INVALID_HANDLE_VALUE) {
      // Nothing at all, not even "." and "..": an empty root, or no directory.
      const DWORD error = ::GetLastError();
      if (error != ERROR_FILE_NOT_FOUND) return outcomeOf(error);
      api_.resize(dirLength);
      const DWORD attrib = ::GetFileAttributesW(api_.c_str());
      if (attrib == INVALID_FILE_ATTRIBUTES) return Outcome::absent;
      return (attrib & FILE_ATTRIBUTE_DIRECTORY) != 0 ? Outcome::ok : Outcome::wrongKind;
    }
    const FindHandle search{h};
    HostEntry entry;
    do {
      if (entryOf(data, entry) && !dos_isdotentry(entry.name)) entries.push_back(std::move(entry));
    } while (::FindNextFileW(h, &data) != 0);
    const DWORD error = ::GetLastError();
    return error == ERROR_NO_MORE_FILES ? Outcome::ok : outcomeOf(error);
  }

  // A link's own attributes tell nothing of what it leads to: the rules ask
  // its status.
  static bool entryOf(const WIN32_FIND_DATAW& data, HostEntry& entry) {
    if (!toUtf8(data.cFileName, entry.name)) return false;
    // An entry whose name is already short has no alias of its own.
    if (!toUtf8(data.cAlternateFileName, entry.shortName) || entry.shortName == entry.name)
      entry.shortName.clear();
    const HostStatus st = statusOf(data.dwFileAttributes, data.ftLastWriteTime);
    entry.kind =
        (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 ? Kind::unknown : st.kind;
    entry.hidden = st.hidden;
    entry.readOnly = st.readOnly;
    return true;
  }

  // A directory cannot be opened for reading without the right to list it;
  // it is still a directory, not a file that failed.
  Outcome openFailure(DWORD error) {
    if (error == ERROR_ACCESS_DENIED) {
      const DWORD attrib = ::GetFileAttributesW(api_.c_str());
      if (attrib != INVALID_FILE_ATTRIBUTES && (attrib & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return Outcome::wrongKind;
    }
    return outcomeOf(error);
  }

  // Stores an open handle in the first free slot of the table: its index is the
  // handle of the interface; -1 when the table cannot grow.
  int keep(HANDLE h) {
    for (std::size_t i = 0; i < handles_.size(); ++i) {
      if (handles_[i] == INVALID_HANDLE_VALUE) {
        handles_[i] = h;
        return static_cast<int>(i);
      }
    }
    if (handles_.size() >= static_cast<std::size_t>(INT_MAX)) return -1;
    try {
      handles_.push_back(h);
    } catch (const std::bad_alloc&) {
      return -1;
    }
    return static_cast<int>(handles_.size() - 1);
  }

  HANDLE handleAt(int handle) const {
    if (handle < 0 || static_cast<std::size_t>(handle) >= handles_.size())
      return INVALID_HANDLE_VALUE;
    return handles_[static_cast<std::size_t>(handle)];
  }

  std::vector<HANDLE> handles_;  ///< open files; a free slot holds INVALID_HANDLE_VALUE
  // Path buffers of the calls, kept so that their memory is taken once.
  std::wstring wide_;  ///< the path as given, in UTF-16
  std::wstring full_;  ///< its absolute form
  std::wstring api_;   ///< the spelling handed to the API
  std::wstring work_;  ///< scratch for a final path
  std::string entry_;  ///< the path of an entry that statusIn asks about
};

}  // namespace

Host& nativeHost() {
  static Win32Host native;
  return native;
}

}  // namespace dos
