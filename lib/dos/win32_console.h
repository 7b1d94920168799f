// Standard output and standard error on a Windows console. The program writes
// UTF-8, and a console shown in its own code page would garble every character
// beyond ASCII; so while the program runs, a console stream goes through a pipe
// of its own to a thread that writes its text to the console as UTF-16. A file
// or a pipe is left alone and gets the program's bytes unchanged.
#pragma once

namespace dos {
namespace win32 {

/// True when descriptor `fd` (1 or 2) was a console when the program started.
bool startedOnConsole(int fd);

/// Writes out what the console streams hold and waits until the console shows
/// it; afterwards they are closed. For an end of the process that runs no exit
/// handlers; a normal exit does this by itself.
void finishConsoleOutput();

}  // namespace win32
}  // namespace dos
