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

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "dos/win32_text.h"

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

// The console takes at most this many UTF-16 units in one write.
constexpr std::size_t kConsoleWrite = 8192;

void show(const wchar_t* text, std::size_t count) {
  while (count > 0) {
    DWORD written = 0;
    const DWORD n = static_cast<DWORD>(consoleCut(text, count, kConsoleWrite));
    if (::WriteConsoleW(target(), text, n, &written, nullptr) == 0 || written == 0) return;
    text += written;
    count -= written;
  }
}

// Shows the first `n` bytes of the buffer (see consoleUnits): `wide` is large
// enough.
void showBytes(std::size_t n) {
  show(wide, consoleUnits(std::string_view(bytes, n), ownCodePage, wide, kChunk + 4));
}

DWORD WINAPI pumpText(void*) {
  std::size_t held = 0;
  for (;;) {
    DWORD got = 0;
    // A zero-byte read is no end; the end is the failure once every writer is gone.
    if (::ReadFile(pipeRead, bytes + held, static_cast<DWORD>(kChunk), &got, nullptr) == 0) break;
    const std::size_t n = held + got;
    held = unfinishedUtf8(std::string_view(bytes, n));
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
  // Standard error that is a file or a pipe goes out as it is written, as on
  // every host: a run-time that buffers it there (wine's does) would hold a
  // warning back until after report lines written later. On the console it
  // keeps its buffer: unbuffered, the run-time would hand the thread that
  // writes to the console one character at a time.
  if (!onConsole[2]) std::setvbuf(stderr, nullptr, _IONBF, 0);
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
