// Buffered untranslated input.
#include "input_buffer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "dos/dos.h"
#include "dos/work_ahead.h"
#include "qel.h"

namespace {

constexpr std::size_t page = 4096;

// A long file is read in blocks of this size: a few system calls for a
// whole file.
constexpr std::size_t wideRead = std::size_t{1} << 20;

std::size_t roundUp(std::size_t n) { return (n + page - 1) / page * page; }

// A read error ends the run: a failing disk must not pass for the end of the file.
void checkRead(const InputBuffer& in, std::int64_t n) {
  if (n < 0) qel_fail(QEL_FAILURE, QEL_EXIT_FILE, "read error in %s", in.name);
}

// Counts `n` bytes read that end at `in.end`.
void landed(InputBuffer& in, std::int64_t n) {
  in.offset += static_cast<qel_count>(n);
  // Reaching the size at the open is the end: no need to ask again for the
  // zero bytes that would confirm it.
  in.eof = n == 0 || (in.sized && in.offset == in.size);
}

// Where the next read lands in an area: at the same place in a page as the
// file offset it reads from, since the host's copy into the buffer runs
// several times slower when the two are shifted by a few bytes.
std::size_t landing(const InputBuffer& in) {
  return in.keep + static_cast<std::size_t>(in.offset % page);
}

// The bytes that the next read may take from `at` on: up to the end of the
// area, and of a regular file up to the size it had when it was opened, so
// that a file that grows meanwhile (a live log, the run's own debug log)
// cannot keep the comparison going for ever.
std::size_t roomFrom(const InputBuffer& in, std::size_t at) {
  std::size_t room = in.bufSize - at;
  if (in.sized && in.size - in.offset < room) room = static_cast<std::size_t>(in.size - in.offset);
  return room;
}

// Moves the `left` bytes not yet taken to just before the next read's place.
void keepTail(InputBuffer& in, unsigned char* area, std::size_t at, std::size_t left) {
  std::memmove(area + at - left, in.data + in.pos, left);
  in.data = in.area = area;
  in.pos = at - left;
  in.end = at;
}

// Reads in the area in use until `want` bytes are there or the file ends.
void readInPlace(InputBuffer& in, std::size_t want) {
  while (in.end - in.pos < want && !in.eof) {
    const std::size_t room = roomFrom(in, in.end);
    const std::int64_t n = room > 0 ? dos::readfile(in.handle, in.area + in.end, room) : 0;
    checkRead(in, n);
    in.end += static_cast<std::size_t>(n);
    landed(in, n);
  }
}

// The page-aligned start of an allocation that has a page to spare.
unsigned char* aligned(unsigned char* block) {
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(block);
  return block + (roundUp(at) - at);
}

// The wide area, `keep` bytes and a wide read, allocated once for the run;
// without it a long file is read as a short one is.
bool haveWide(InputBuffer& in) {
  if (in.wideBlock == nullptr)
    in.wideBlock = static_cast<unsigned char*>(std::malloc(in.keep + wideRead + page - 1));
  return in.wideBlock != nullptr;
}

}  // namespace

bool allocInput(InputBuffer& in, std::size_t readSize, std::size_t keep) {
  in.keep = roundUp(keep);
  // A read never finds less room than a page beyond the bytes kept.
  if (readSize < in.keep + page) readSize = in.keep + page;
  in.narrowSize = in.keep + roundUp(readSize);
  in.block = static_cast<unsigned char*>(std::malloc(in.narrowSize + page - 1));
  if (in.block == nullptr) return false;
  in.data = in.area = aligned(in.block);
  in.bufSize = in.narrowSize;
  return true;
}

void freeInput(InputBuffer& in) {
  closeInput(in);
  std::free(in.block);
  std::free(in.wideBlock);
  in.block = in.wideBlock = in.area = nullptr;
  in.data = nullptr;
  in.bufSize = in.narrowSize = 0;
}

namespace {

// A file opened ahead: its first bytes are taken where they lie, and the
// area stays the buffer's own for what follows them.
void takeOpened(InputBuffer& in, const dos::OpenedAhead& opened) {
  in.taken = true;
  in.ticket = opened.ticket;
  in.data = opened.bytes;
  in.end = opened.size;
  in.offset = opened.size;
  in.eof = opened.whole || (in.sized && in.offset >= in.size);
}

}  // namespace

bool openInput(InputBuffer& in, const char* name, bool stream, dos::WorkAhead* work) {
  closeInput(in);
  in.name = name;
  in.pos = in.end = 0;
  in.eof = false;
  in.offset = 0;
  in.work = work;
  dos::OpenFile file;
  dos::OpenedAhead opened;
  if (dos::openread(name, stream ? dos::OpenMode::stream : dos::OpenMode::regularOnly, file, work,
                    &opened) != dos::Outcome::ok)
    return false;
  in.handle = file.handle;
  // A size of 0 may be a file of the kernel's (under /proc) whose bytes are made
  // as it is read: such a file is read to its end.
  in.sized = file.sized && file.size > 0;
  in.size = file.size;
  // A file that spans more than two wide reads is read in them.
  const bool wide = in.sized && in.size > 2 * wideRead && haveWide(in);
  in.data = in.area = aligned(wide ? in.wideBlock : in.block);
  in.bufSize = wide ? in.keep + wideRead : in.narrowSize;
  if (opened.bytes != nullptr) takeOpened(in, opened);
  return true;
}

void closeInput(InputBuffer& in) {
  dos::closefile(in.handle);
  in.handle = -1;
  if (in.taken) in.work->release(in.ticket);
  in.taken = false;
}

std::size_t fillInput(InputBuffer& in, std::size_t want) {
  const std::size_t left = in.end - in.pos;
  if (left >= want || in.eof) return left;
  keepTail(in, in.area, landing(in), left);
  readInPlace(in, want);
  return in.end - in.pos;
}
