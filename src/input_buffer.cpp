// Buffered untranslated input.
#include "input_buffer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "dos/dos.h"
#include "qel.h"

namespace {

constexpr std::size_t page = 4096;

// A long file is read in blocks of this size, a block ahead: a block is
// handed over between the cores rarely enough that the wake-up each costs
// is small beside its copy.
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

// Takes the block read ahead: the bytes not yet taken go just before it, and
// the comparison goes on in that area.
void takeAhead(InputBuffer& in, std::size_t left) {
  const std::int64_t n = dos::readwait(in.handle);
  in.inFlight = false;
  checkRead(in, n);
  unsigned char* const next = in.spare;
  in.spare = in.area;
  keepTail(in, next, in.spareAt, left);
  in.end += static_cast<std::size_t>(n);
  landed(in, n);
}

// Reads up to `room` bytes at the file's next offset into `to`. Once read at
// offsets, the file's handle has no position of use.
std::int64_t readAt(const InputBuffer& in, unsigned char* to, std::size_t room) {
  return in.positional ? dos::readfileat(in.handle, to, room, in.offset)
                       : dos::readfile(in.handle, to, room);
}

// Reads in the area in use until `want` bytes are there or the file ends.
void readInPlace(InputBuffer& in, std::size_t want) {
  while (in.end - in.pos < want && !in.eof) {
    const std::size_t room = roomFrom(in, in.end);
    const std::int64_t n = room > 0 ? readAt(in, in.area + in.end, room) : 0;
    checkRead(in, n);
    in.end += static_cast<std::size_t>(n);
    landed(in, n);
  }
}

// Begins to read the next block into the spare area while the comparison
// works on this one; where the host cannot, the next fill reads in place.
void readAhead(InputBuffer& in) {
  const std::size_t at = landing(in);
  const std::size_t room = roomFrom(in, at);
  if (room == 0) return;
  in.inFlight = dos::readlater(in.handle, in.spare + at, room, in.offset);
  in.positional = in.positional || in.inFlight;
  in.spareAt = at;
}

// The page-aligned start of an allocation that has a page to spare.
unsigned char* aligned(unsigned char* block) {
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(block);
  return block + (roundUp(at) - at);
}

// Area `k` of the two wide areas, each `keep` bytes and a wide read.
unsigned char* wideArea(const InputBuffer& in, int k) {
  return aligned(in.wideBlock) + static_cast<std::size_t>(k) * (in.keep + wideRead);
}

// The wide areas, allocated once for the run; without them a long file is
// read as a short one is.
bool haveWide(InputBuffer& in) {
  if (in.wideBlock == nullptr)
    in.wideBlock = static_cast<unsigned char*>(std::malloc(2 * (in.keep + wideRead) + page - 1));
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
  in.block = in.wideBlock = in.area = in.spare = nullptr;
  in.data = nullptr;
  in.bufSize = in.narrowSize = 0;
}

bool openInput(InputBuffer& in, const char* name, bool stream) {
  closeInput(in);
  in.name = name;
  in.pos = in.end = 0;
  in.eof = false;
  in.offset = 0;
  in.positional = false;
  dos::OpenFile file;
  if (dos::openread(name, stream ? dos::OpenMode::stream : dos::OpenMode::regularOnly, file) !=
      dos::Outcome::ok)
    return false;
  in.handle = file.handle;
  // A size of 0 may be a file of the kernel's (under /proc) whose bytes are made
  // as it is read: such a file is read to its end.
  in.sized = file.sized && file.size > 0;
  in.size = file.size;
  // Reading ahead pays once a file spans more than both wide areas; a stream
  // could hold a read under way for ever.
  in.ahead = in.sized && in.size > 2 * wideRead && haveWide(in);
  in.data = in.area = in.ahead ? wideArea(in, 0) : aligned(in.block);
  in.spare = in.ahead ? wideArea(in, 1) : nullptr;
  in.bufSize = in.ahead ? in.keep + wideRead : in.narrowSize;
  return true;
}

void closeInput(InputBuffer& in) {
  // The read under way writes into the spare area and moves the handle's
  // offset: it must be over before either goes.
  if (in.inFlight) dos::readwait(in.handle);
  in.inFlight = false;
  dos::closefile(in.handle);
  in.handle = -1;
}

// At the first fill: the whole file, when the host holds it already (read
// ahead on another core), is taken where it lies rather than copied.
bool takeHeld(InputBuffer& in) {
  if (in.offset != 0 || in.ahead) return false;
  const unsigned char* bytes = nullptr;
  std::size_t n = 0;
  if (!dos::heldwhole(in.handle, bytes, n)) return false;
  // The area stays the buffer's own, for the next file.
  in.data = bytes;
  in.pos = 0;
  in.end = n;
  in.offset = n;
  in.eof = true;
  return true;
}

std::size_t fillInput(InputBuffer& in, std::size_t want) {
  const std::size_t left = in.end - in.pos;
  if (left >= want || in.eof) return left;
  if (takeHeld(in)) return in.end;
  if (in.inFlight)
    takeAhead(in, left);
  else
    keepTail(in, in.area, landing(in), left);
  // A short read ahead, or none, is made good here.
  readInPlace(in, want);
  if (in.ahead && !in.eof) readAhead(in);
  return in.end - in.pos;
}
