// Console streams written as UTF-16 (see win32_console.h). At start-up each of
// standard output and standard error that is a console is pointed at one pipe;
// a thread reads the pipe and writes what it reads to the console with
// WriteConsoleW. One pipe for both keeps their lines in the order the program
// wrote them, as on the console itself. The run-time's text mode still turns
// each LF into CR LF on the way into the pipe.
#include "dos/win32_console.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "dos/dos_unicode.h"

namespace dos {
namespace win32 {
namespace {

bool onConsole[3];                       // by descriptor, as at start-up
HANDLE consoleOf[3] = {nullptr, nullptr, nullptr};  // a handle of each console stream of our own
HANDLE pipeRead = nullptr;               // the thread's end of the pipe
HANDLE pump = nullptr;                   // the thread, while it runs
UINT ownCodePage = CP_UTF8;              // the console's code page, for bytes that are no UTF-8

// The thread's buffers, taken once: it allocates nothing, so it never waits on
// a lock of the run-time that the exiting main thread may hold.
constexpr std::size_t kChunk = std::size_t{16} * 1024;
char bytes[kChunk + 4];
wchar_t wide[kChunk + 4];

bool isConsole(HANDLE h) {
  DWORD mode = 0;
  return h != nullptr && h != INVALID_HANDLE_VALUE && ::GetConsoleMode(h, &mode) != 0;
}

HANDLE target() { return onConsole[1] ? consoleOf[1] : consoleOf[2]; }

void show(const wchar_t* text, std::size_t count) {
  while (count > 0) {
    DWORD written = 0;
    const DWORD n = static_cast<DWORD>(std::min<std::size_t>(count, 8192));
    if (::WriteConsoleW(target(), text, n, &written, nullptr) == 0 || written == 0) return;
    text += written;
    count -= written;
  }
}

// Shows the first `n` bytes of the buffer: runs of UTF-8 as such, and a byte
// that belongs to no UTF-8 sequence in the console's own code page, as the
// console would have shown it. Each byte gives at most one UTF-16 unit but for
// a four-byte sequence, which gives two: `wide` is large enough.
void showBytes(std::size_t n) {
  const std::string_view text(bytes, n);
  std::size_t units = 0, at = 0;
  char32_t code;
  while (at < n) {
    std::size_t end = at;
    while (end < n) {
      const std::size_t length = utf8_sequence(text, end, code);
      if (length == 0) break;
      end += length;
    }
    if (end > at)
      units += static_cast<std::size_t>(
          ::MultiByteToWideChar(CP_UTF8, 0, bytes + at, static_cast<int>(end - at), wide + units,
                                static_cast<int>(kChunk + 4 - units)));
    if (end < n) {
      const int one = ::MultiByteToWideChar(ownCodePage, 0, bytes + end, 1, wide + units,
                                            static_cast<int>(kChunk + 4 - units));
      units += one > 0 ? static_cast<std::size_t>(one) : 0;
      ++end;
    }
    at = end;
  }
  show(wide, units);
}

// The bytes at the end of the first `n` that begin a UTF-8 sequence whose
// remaining bytes have not been read yet.
std::size_t unfinishedTail(std::size_t n) {
  for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
    const unsigned char b = static_cast<unsigned char>(bytes[n - back]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 1;
    return length > back && b >= 0xC2 && b <= 0xF4 ? back : 0;
  }
  return 0;
}

DWORD WINAPI pumpText(void*) {
  std::size_t held = 0;
  for (;;) {
    DWORD got = 0;
    // A zero-byte read is no end; the end is the failure once every writer is gone.
    if (::ReadFile(pipeRead, bytes + held, static_cast<DWORD>(kChunk), &got, nullptr) == 0) break;
    const std::size_t n = held + got;
    held = unfinishedTail(n);
    showBytes(n - held);
    std::memmove(bytes, bytes + n - held, held);
  }
  showBytes(held);
  // Whatever happens to the console, the writers must never wait on a full pipe.
  ::CloseHandle(pipeRead);
  pipeRead = nullptr;
  return 0;
}

bool ownHandle(int fd) {
  const HANDLE h = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  return ::DuplicateHandle(::GetCurrentProcess(), h, ::GetCurrentProcess(), &consoleOf[fd], 0,
                           FALSE, DUPLICATE_SAME_ACCESS) != 0;
}

// Points descriptor `fd` back at its console, which ends its use of the pipe.
void restore(int fd) {
  HANDLE again = nullptr;
  if (::DuplicateHandle(::GetCurrentProcess(), consoleOf[fd], ::GetCurrentProcess(), &again, 0,
                        FALSE, DUPLICATE_SAME_ACCESS) == 0) {
    ::_close(fd);
    return;
  }
  const int direct = ::_open_osfhandle(reinterpret_cast<intptr_t>(again), _O_TEXT | _O_WRONLY);
  if (direct == -1) {
    ::CloseHandle(again);
    ::_close(fd);
    return;
  }
  if (::_dup2(direct, fd) != 0) ::_close(fd);
  ::_close(direct);
}

void finishAtExit() { finishConsoleOutput(); }

bool start() noexcept {
  for (int fd = 1; fd <= 2; ++fd)
    onConsole[fd] = isConsole(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)));
  if (!onConsole[1] && !onConsole[2]) return true;
  for (int fd = 1; fd <= 2; ++fd)
    if (onConsole[fd] && !ownHandle(fd)) return false;
  ownCodePage = ::GetConsoleOutputCP();
  HANDLE writeEnd = nullptr;
  if (::CreatePipe(&pipeRead, &writeEnd, nullptr, 0) == 0) return false;
  const int pipeFd = ::_open_osfhandle(reinterpret_cast<intptr_t>(writeEnd), _O_TEXT | _O_WRONLY);
  if (pipeFd == -1) {
    ::CloseHandle(writeEnd);
    return false;
  }
  pump = ::CreateThread(nullptr, 0, pumpText, nullptr, 0, nullptr);
  if (pump == nullptr) {
    ::_close(pipeFd);
    ::CloseHandle(pipeRead);
    return false;
  }
  for (int fd = 1; fd <= 2; ++fd)
    if (onConsole[fd]) ::_dup2(pipeFd, fd);
  ::_close(pipeFd);
  std::atexit(finishAtExit);
  return true;
}

// Before main(), so that nothing reaches a console in any other way. Should a
// step fail, the streams stay as they were: the text still reaches the console,
// only not in its own characters.
[[maybe_unused]] const bool started = start();

}  // namespace

bool startedOnConsole(int fd) { return (fd == 1 || fd == 2) && onConsole[fd]; }

void finishConsoleOutput() {
  if (pump == nullptr) return;
  std::fflush(stdout);
  std::fflush(stderr);
  for (int fd = 1; fd <= 2; ++fd)
    if (onConsole[fd]) restore(fd);
  ::WaitForSingleObject(pump, INFINITE);
  ::CloseHandle(pump);
  pump = nullptr;
}

}  // namespace win32
}  // namespace dos
