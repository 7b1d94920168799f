// Untranslated input of one compared file through a large buffer that is
// allocated once for the run, so that reading a line costs no system call and
// no allocation.
#pragma once

#include <cstddef>

#include "qel.h"

struct InputBuffer {
  int handle = -1;               ///< platform file handle, -1 when closed
  unsigned char* block = nullptr;///< the allocation
  unsigned char* data = nullptr; ///< page-aligned start of the buffer, `bufSize` bytes
  std::size_t keep = 0;          ///< bytes before the read area: room for a partial line
  std::size_t bufSize = 0;       ///< `keep` bytes, then the read area
  std::size_t pos = 0;           ///< first byte not yet taken, from `data`
  std::size_t end = 0;           ///< one past the last byte read, from `data`
  bool eof = false;              ///< the file has no more bytes
  bool sized = false;            ///< a regular file: `size` is where it ends
  qel_count size = 0;            ///< the file's size when it was opened
  qel_count offset = 0;          ///< bytes read from the file
  const char* name = nullptr;    ///< for the read-error message
};

/// Allocates the buffer: up to `readSize` bytes are read at a time, and up to
/// `keep` bytes not yet taken (part of a line or record) stay in front of them.
/// False when memory runs out.
bool allocInput(InputBuffer& in, std::size_t readSize, std::size_t keep);
void freeInput(InputBuffer& in);
/// Opens `name`: a regular file, or with `stream` a pipe or character device
/// too; false when it cannot be opened.
bool openInput(InputBuffer& in, const char* name, bool stream);
void closeInput(InputBuffer& in);
/// Makes at least `want` bytes (at most `keep`) available unless the file ends
/// first, and returns how many are available. A read error ends the run.
std::size_t fillInput(InputBuffer& in, std::size_t want);
/// The bytes available.
inline const unsigned char* inputBytes(const InputBuffer& in) { return in.data + in.pos; }
