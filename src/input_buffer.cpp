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

bool openInput(InputBuffer& in, const char* name) {
  closeInput(in);
  in.name = name;
  in.pos = in.end = 0;
  in.eof = false;
  in.offset = 0;
  in.handle = dos_openread(name, &in.size);
  return in.handle >= 0;
}

void closeInput(InputBuffer& in) {
  if (in.handle >= 0) dos_close(in.handle);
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
    const std::size_t room = in.capacity - in.end;
    const long n = dos_read(in.handle, in.data + in.end, room);
    // A failing disk must not pass for the end of the file.
    if (n < 0) qel_fail(QEL_FAILURE, QEL_EXIT_FILE, "read error in %s", in.name);
    in.end += static_cast<std::size_t>(n);
    in.offset += static_cast<unsigned long long>(n);
    // A short read that reaches the size the file had when it was opened is its
    // end: no need to ask again for the zero bytes that would confirm it.
    in.eof = n == 0 || (static_cast<std::size_t>(n) < room && in.offset == in.size);
  }
  return in.end - in.pos;
}
