// The standard streams, the command line and the environment as the host hands
// them to the program: in UTF-8 on every host, and a reader of standard output
// that goes away told from a failed write. Each host file has its own
// implementation (posix_streams.cpp, win32_streams.cpp).
#pragma once

#include <cstdio>

namespace dos {

/// The program's arguments in UTF-8, in place of those main() was given: on
/// POSIX they are left as they are; on Windows they are read again from the
/// command line as wide strings, so that no code page can garble a name.
void programarguments(int& argc, char**& argv);

/// The value of the environment variable `name` in UTF-8; null when it is not
/// set. It stays valid until the next call.
const char* environmentvalue(const char* name);

/// Writes `text` to `stream` byte for byte and flushes it: a stream in text
/// mode (Windows) leaves out its translation of line ends, so that a text that
/// holds its own CR LF gets each once.
void writeuntranslated(std::FILE* stream, const char* text);

/// True when a write to descriptor `fd` (1 standard output, 2 standard error)
/// failed because its reader has gone: a pipe (or on POSIX a socket) whose
/// reader closed it. Where SIGPIPE is not ignored, POSIX ends the process at
/// the write itself.
bool readergone(int fd);

/// Makes what the standard streams hold reach their targets, for an end of the
/// process that runs no exit handlers.
void finishstreams();

/// What the option token `token`, as typed, names when the host reads it as a
/// path: 1 an existing entry that is no directory, -1 an existing directory
/// (links followed), 0 nothing. On POSIX an absolute path begins with "/", as
/// an option does; on Windows a path is written with "\" and a drive, "/"
/// begins an option as every program there reads it, and the answer is 0.
int optionpathtype(const char* token);

}  // namespace dos
