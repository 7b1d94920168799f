// The plain records that the platform layer and its hosts hand to the program:
// a directory's identity, the outcome of an open, how a file is opened and the
// open file. The program sees them through dos.h; the host interface itself
// (dos_host.h) is for the layer, the hosts and the tests alone.
#pragma once

#include <cstdint>

namespace dos {

/// Identity of a directory, to tell a directory already on a walk from a new one.
struct DirId {
  std::uint64_t volume = 0, node = 0;
  bool operator==(const DirId& o) const { return volume == o.volume && node == o.node; }
};

/// Outcome of listing a directory or opening a file.
enum class Outcome : unsigned char {
  ok,
  absent,      ///< no such entry (or a component of its path is missing)
  wrongKind,   ///< it exists but is not what was asked for (a directory, a FIFO...)
  noMemory,    ///< the host ran out of memory
  failed,      ///< any other refusal (no permission, I/O error)
};

/// How a file is opened for reading.
enum class OpenMode : unsigned char {
  regularOnly,  ///< only a regular file opens; nothing blocks
  stream,       ///< a pipe or character device opens too, read to its end
  /// As regularOnly, for a file whose first bytes are read soon after, with
  /// others opened meanwhile: a host may begin to read them at once.
  regularSoon,
};

/// An open file: the handle and, for a regular file, its size at the open.
struct OpenFile {
  int handle = -1;
  std::uint64_t size = 0;
  bool sized = false;  ///< `size` is known (a regular file)
};

}  // namespace dos
