// The standard streams, command line and environment on Windows (see
// dos_streams.h). The command line and the environment are read as UTF-16 and
// turned into UTF-8 here, so that names beyond the code page of the process
// reach the program whole on every version of Windows, with or without the
// manifest that makes UTF-8 that code page.
#include "dos/dos_streams.h"

#include <fcntl.h>
#include <io.h>

#include <new>
#include <string>
#include <vector>

#include "dos/win32_console.h"
#include "dos/win32_text.h"

// The run-time's own reading of the command line into wide strings, the one
// that wmain() would get (not declared by the public headers).
extern "C" {
struct ZarnStartupInfo {
  int newMode;
};
// The run-time's own entry, under the name it has there.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
__declspec(dllimport) int __cdecl __wgetmainargs(int* argc, wchar_t*** argv, wchar_t*** env,
                                                 int expandWildcards, ZarnStartupInfo* info);
}

namespace dos {
namespace {

std::vector<std::string> argumentTexts;
std::vector<char*> argumentPointers;

}  // namespace

void programarguments(int& argc, char**& argv) {
  int count = 0;
  wchar_t** wide = nullptr;
  wchar_t** environment = nullptr;
  ZarnStartupInfo info{0};
  // Wildcards are left to the program, as for the narrow arguments.
  if (__wgetmainargs(&count, &wide, &environment, 0, &info) != 0 || wide == nullptr || count < 1)
    return;
  try {
    argumentTexts.resize(static_cast<std::size_t>(count));
    argumentPointers.assign(static_cast<std::size_t>(count) + 1, nullptr);
    for (int i = 0; i < count; ++i) {
      if (!win32::toUtf8(wide[i], argumentTexts[static_cast<std::size_t>(i)])) return;
      argumentPointers[static_cast<std::size_t>(i)] =
          &argumentTexts[static_cast<std::size_t>(i)][0];
    }
  } catch (const std::bad_alloc&) {
    return;  // the arguments as the run-time gave them
  }
  argc = count;
  argv = argumentPointers.data();
}

const char* environmentvalue(const char* name) {
  static std::wstring wideName;
  static std::string value;
  if (!win32::toWide(name, wideName)) return nullptr;
  const wchar_t* wide = ::_wgetenv(wideName.c_str());
  if (wide == nullptr) return nullptr;
  if (!win32::toUtf8(wide, value)) return nullptr;
  return value.c_str();
}

// Standard error is in text mode, which would write the CR of each CR LF
// twice: for the text's own line ends the stream is binary for a moment.
void writeuntranslated(std::FILE* stream, const char* text) {
  std::fflush(stream);
  const int fd = ::_fileno(stream);
  const int mode = fd >= 0 ? ::_setmode(fd, _O_BINARY) : -1;
  std::fputs(text, stream);
  std::fflush(stream);
  if (mode != -1) ::_setmode(fd, mode);
}

// A write to a pipe fails only when the pipe's reader has gone (Windows says
// ERROR_NO_DATA or ERROR_BROKEN_PIPE; the run-time keeps no more than a
// generic errno): a pipe has no disk to fill. A console stream that goes
// through the pipe to the console is no such pipe.
bool readergone(int fd) {
  if (win32::startedOnConsole(fd)) return false;
  const HANDLE out = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  return out != INVALID_HANDLE_VALUE && ::GetFileType(out) == FILE_TYPE_PIPE;
}

void finishstreams() {
  std::fflush(stdout);
  std::fflush(stderr);
  win32::finishConsoleOutput();
}

// A Windows user writes a path with "\" and a drive: an option that begins with
// "/" is no path meant.
int optionpathtype(const char*) { return 0; }

}  // namespace dos
