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
  in.handle = dos_openread(name);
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
    const long n = dos_read(in.handle, in.data + in.end, in.capacity - in.end);
    // A failing disk must not pass for the end of the file.
    if (n < 0) qel_fail(QEL_FAILURE, 254, "read error in %s", in.name);
    if (n == 0)
      in.eof = true;
    else
      in.end += static_cast<std::size_t>(n);
  }
  return in.end - in.pos;
}
