// Untranslated input of one compared file through a large buffer that is
// allocated once for the run, so that reading a line costs no system call and
// no allocation. A long regular file is read through two wide areas instead,
// the next block into one, on another core where the host can, while the
// comparison works on the other.
#pragma once

#include <cstddef>

#include "qel.h"

struct InputBuffer {
  int handle = -1;                     ///< platform file handle, -1 when closed
  unsigned char* block = nullptr;      ///< the allocation of the area a file is read in
  unsigned char* wideBlock = nullptr;  ///< the two wide areas, from the run's first long file
  unsigned char* area = nullptr;       ///< the area in use, page-aligned, `bufSize` bytes
  /// The bytes the comparison takes from: `area`, or the host's own when it
  /// held the whole file (read ahead), until the file is closed.
  const unsigned char* data = nullptr;
  unsigned char* spare = nullptr;      ///< of a long file, the area the next block is read into
  std::size_t keep = 0;                ///< bytes before each read area: room for a partial line
  std::size_t bufSize = 0;             ///< of the area in use: `keep` bytes, then the read area
  std::size_t narrowSize = 0;          ///< `bufSize` of the one area, of `block`
  std::size_t pos = 0;                 ///< first byte not yet taken, from `data`
  std::size_t end = 0;                 ///< one past the last byte read, from `data`
  bool eof = false;                    ///< the file has no more bytes
  bool sized = false;                  ///< a regular file: `size` is where it ends
  bool ahead = false;                  ///< a long file, read a block ahead into `spare`
  bool inFlight = false;               ///< that read is under way
  bool positional = false;             ///< read at offsets since its first read ahead
  std::size_t spareAt = 0;             ///< where in `spare` it lands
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
/// too; false when it cannot be opened. The first long file of the run
/// allocates the wide areas; without them it is read as any other.
bool openInput(InputBuffer& in, const char* name, bool stream);
/// Closes the file, once a read under way for it is done.
void closeInput(InputBuffer& in);
/// Makes at least `want` bytes (at most `keep`) available unless the file ends
/// first, and returns how many are available. A read error ends the run.
std::size_t fillInput(InputBuffer& in, std::size_t want);
/// The bytes available.
inline const unsigned char* inputBytes(const InputBuffer& in) { return in.data + in.pos; }
