// Buffered untranslated input.
#include "input_buffer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "dos/dos.h"
#include "qel.h"

namespace {

constexpr std::size_t page = 4096;

std::size_t roundUp(std::size_t n) { return (n + page - 1) / page * page; }

}  // namespace

bool allocInput(InputBuffer& in, std::size_t readSize, std::size_t keep) {
  in.keep = roundUp(keep);
  // A read never finds less room than a page beyond the bytes kept.
  if (readSize < in.keep + page) readSize = in.keep + page;
  in.bufSize = in.keep + roundUp(readSize);
  in.block = static_cast<unsigned char*>(std::malloc(in.bufSize + page - 1));
  if (in.block == nullptr) return false;
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(in.block);
  in.data = in.block + (roundUp(at) - at);
  return true;
}

void freeInput(InputBuffer& in) {
  closeInput(in);
  std::free(in.block);
  in.block = in.data = nullptr;
  in.bufSize = 0;
}

bool openInput(InputBuffer& in, const char* name, bool stream) {
  closeInput(in);
  in.name = name;
  in.pos = in.end = 0;
  in.eof = false;
  in.offset = 0;
  dos::OpenFile file;
  if (dos::openread(name, stream ? dos::OpenMode::stream : dos::OpenMode::regularOnly, file) !=
      dos::Outcome::ok)
    return false;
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
  const std::size_t left = in.end - in.pos;
  if (left >= want || in.eof) return left;
  // Each read lands at the same place in a page as the file offset it reads
  // from: the host's copy into the buffer runs several times slower when the
  // two are shifted by a few bytes. The bytes not yet taken go just before it.
  const std::size_t at = in.keep + static_cast<std::size_t>(in.offset % page);
  std::memmove(in.data + at - left, in.data + in.pos, left);
  in.pos = at - left;
  in.end = at;
  while (in.end - in.pos < want && !in.eof) {
    std::size_t room = in.bufSize - in.end;
    // A regular file is read up to the size it had when it was opened: a file
    // that grows meanwhile (a live log, the run's own debug log) cannot keep
    // the comparison going for ever.
    if (in.sized && in.size - in.offset < room)
      room = static_cast<std::size_t>(in.size - in.offset);
    const std::int64_t n = room > 0 ? dos::readfile(in.handle, in.data + in.end, room) : 0;
    // A failing disk must not pass for the end of the file.
    if (n < 0) qel_fail(QEL_FAILURE, QEL_EXIT_FILE, "read error in %s", in.name);
    in.end += static_cast<std::size_t>(n);
    in.offset += static_cast<qel_count>(n);
    // Reaching that size is the end: no need to ask again for the zero bytes
    // that would confirm it.
    in.eof = n == 0 || (in.sized && in.offset == in.size);
  }
  return in.end - in.pos;
}
