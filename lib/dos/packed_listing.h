// A listing packed into bytes that its caller owns: how a thread of the host's
// own lists a directory without taking memory. With none left, such a thread
// must not throw, for when even the exception cannot be made the run-time
// ends the process from that thread.
#pragma once

#include <cstddef>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "dos/dos_types.h"

namespace dos {

struct HostEntry;
enum class Kind : unsigned char;

/// The entries end to end in `bytes`: for each, its kind, hidden and read-only
/// flags (one byte each), then its name and a zero byte.
struct PackedListing {
  char* bytes = nullptr;
  std::size_t room = 0;  ///< the size of `bytes`
  std::size_t used = 0;
  bool isRoot = false;
  Outcome outcome = Outcome::ok;
  /// What the directory itself is, as a status and an identity of its path
  /// would tell at the time of the listing, where the listing tells it.
  struct Self {
    bool known = false;    ///< listed: the fields below hold
    bool missing = false;  ///< no such directory, nor anything of that path
    bool hidden = false, readOnly = false;
    std::time_t mtime = 0;
    DirId id;
  } self;
};

/// The bytes an entry of a name of `length` bytes takes.
constexpr std::size_t packedSize(std::size_t length) { return 3 + length + 1; }

/// Appends an entry; false when it does not fit.
inline bool packEntry(PackedListing& packed, Kind kind, bool hidden, bool readOnly,
                      std::string_view name) {
  const std::size_t need = packedSize(name.size());
  if (packed.used > packed.room || packed.room - packed.used < need) return false;
  char* at = packed.bytes + packed.used;
  at[0] = static_cast<char>(kind);
  at[1] = hidden ? 1 : 0;
  at[2] = readOnly ? 1 : 0;
  std::memcpy(at + 3, name.data(), name.size());
  at[3 + name.size()] = '\0';
  packed.used += need;
  return true;
}

/// Appends the entries of `packed` to `entries`.
void unpackListing(const PackedListing& packed, std::vector<HostEntry>& entries);

}  // namespace dos
