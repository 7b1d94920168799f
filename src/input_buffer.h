// Untranslated input of one compared file through a large buffer that is
// allocated once for the run, so that reading a line costs no system call and
// no allocation. A file that the work ahead opened is taken with its first
// bytes where they lie. A long regular file is read through a wide area
// instead, in few reads.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qel.h"

namespace dos {
class WorkAhead;
}

struct InputBuffer {
  int handle = -1;                     ///< platform file handle, -1 when closed
  unsigned char* block = nullptr;      ///< the allocation of the area a file is read in
  unsigned char* wideBlock = nullptr;  ///< the wide area, from the run's first long file
  unsigned char* area = nullptr;       ///< the area in use, page-aligned, `bufSize` bytes
  /// The bytes the comparison takes from: `area`, or the first bytes that the
  /// work ahead read, until they are taken.
  const unsigned char* data = nullptr;
  std::size_t keep = 0;                ///< bytes before each read area: room for a partial line
  std::size_t bufSize = 0;             ///< of the area in use: `keep` bytes, then the read area
  std::size_t narrowSize = 0;          ///< `bufSize` of the one area, of `block`
  std::size_t pos = 0;                 ///< first byte not yet taken, from `data`
  std::size_t end = 0;                 ///< one past the last byte read, from `data`
  bool eof = false;                    ///< the file has no more bytes
  bool sized = false;                  ///< a regular file: `size` is where it ends
  dos::WorkAhead* work = nullptr;      ///< the work ahead of the compare, if any
  bool taken = false;                  ///< opened ahead: its first bytes are `work`'s
  std::uint64_t ticket = 0;            ///< of those bytes, to give them back
  qel_count size = 0;                  ///< the file's size when it was opened
  qel_count offset = 0;                ///< bytes read from the file
  const char* name = nullptr;          ///< for the read-error message
};

/// Allocates the buffer: up to `readSize` bytes are read at a time, and up to
/// `keep` bytes not yet taken (part of a line or record) stay in front of them.
/// False when memory runs out.
bool allocInput(InputBuffer& in, std::size_t readSize, std::size_t keep);
void freeInput(InputBuffer& in);
/// Opens `name`: a regular file, or with `stream` a pipe or character device
/// too; false when it cannot be opened. A file that `work` opened ahead is
/// taken from it. The first long file of the run allocates the wide areas;
/// without them it is read as any other.
bool openInput(InputBuffer& in, const char* name, bool stream, dos::WorkAhead* work);
/// Closes the file and gives back the bytes read ahead.
void closeInput(InputBuffer& in);
/// Makes at least `want` bytes (at most `keep`) available unless the file ends
/// first, and returns how many are available. A read error ends the run.
std::size_t fillInput(InputBuffer& in, std::size_t want);
/// The bytes available.
inline const unsigned char* inputBytes(const InputBuffer& in) { return in.data + in.pos; }
