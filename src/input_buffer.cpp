// Buffered untranslated input.
#include "input_buffer.h"

#include <cstdlib>
#include <cstring>

#include "dos/dos.h"
#include "qel.h"

bool allocInput(InputBuffer& in, std::size_t capacity) {
  in.data = static_cast<unsigned char*>(std::malloc(capacity));
  in.capacity = in.data != nullptr ? capacity : 0;
  return in.data != nullptr;
}

void freeInput(InputBuffer& in) {
  closeInput(in);
  std::free(in.data);
  in.data = nullptr;
  in.capacity = 0;
}

bool openInput(InputBuffer& in, const char* name, bool stream) {
  closeInput(in);
  in.name = name;
  in.pos = in.end = 0;
  in.eof = false;
  in.offset = 0;
  dos::OpenFile file;
  if (dos::openread(name, stream ? dos::OpenMode::stream : dos::OpenMode::regularOnly, file) != dos::Outcome::ok) return false;
  in.handle = file.handle;
  // A size of 0 may be a file of the kernel's (under /proc) whose bytes are made
  // as it is read: such a file is read to its end.
  in.sized = file.sized && file.size > 0;
  in.size = file.size;
  return true;
}

void closeInput(InputBuffer& in) {
  dos::closefile(in.handle);
  in.handle = -1;
}

std::size_t fillInput(InputBuffer& in, std::size_t want) {
  if (in.end - in.pos >= want || in.eof) return in.end - in.pos;
  if (in.pos > 0) {
    std::memmove(in.data, in.data + in.pos, in.end - in.pos);
    in.end -= in.pos;
    in.pos = 0;
  }
  while (in.end < want && !in.eof) {
    std::size_t room = in.capacity - in.end;
    // A regular file is read up to the size it had when it was opened: a file
    // that grows meanwhile (a live log, the run's own debug log) cannot keep
    // the comparison going for ever.
    if (in.sized && in.size - in.offset < room) room = static_cast<std::size_t>(in.size - in.offset);
    const long n = room > 0 ? dos::readfile(in.handle, in.data + in.end, room) : 0;
    // A failing disk must not pass for the end of the file.
    if (n < 0) qel_fail(QEL_FAILURE, QEL_EXIT_FILE, "read error in %s", in.name);
    in.end += static_cast<std::size_t>(n);
    in.offset += static_cast<unsigned long long>(n);
    // Reaching that size is the end: no need to ask again for the zero bytes
    // that would confirm it.
    in.eof = n == 0 || (in.sized && in.offset == in.size);
  }
  return in.end - in.pos;
}
