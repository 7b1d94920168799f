// A hash table from names to the entries of a listing that bear them. A
// listing looks up every name of a pair it is asked about, most of them more
// than once; a hashed lookup costs one pass over the name and about one
// comparison, where a search of the sorted entries compares the name with a
// dozen others. Keys are not stored: the table keeps entry numbers and asks
// the listing for an entry's key, so that building it copies no name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>
#include <vector>

namespace dos {

class NameTable {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  /// Empties the table and makes room for `count` entries.
  void reset(std::size_t count);

  /// Adds entry `entry` under its key `key`; entries are added in ascending
  /// order, and `keyOf(k)` gives the key of any entry added before.
  template <class KeyOf>
  void add(std::string_view key, std::size_t entry, KeyOf keyOf);

  /// The first entry added under `key`; npos when there is none.
  template <class KeyOf>
  std::size_t first(std::string_view key, KeyOf keyOf) const;

  /// The entry added under the same key after `entry`; npos after the last.
  std::size_t next(std::size_t entry) const {
    const std::uint32_t n = next_[entry];
    return n == kNone ? npos : n;
  }

 private:
  static constexpr std::uint32_t kNone = ~std::uint32_t{0};
  /// One slot of the table: the first entry of a key, and the key's hash,
  /// which settles most mismatches without looking at the key.
  struct Slot {
    std::uint32_t entry = kNone;
    std::uint32_t hash = 0;
  };

  static std::uint32_t hashOf(std::string_view key);
  std::size_t mask() const { return slots_.size() - 1; }

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> next_;  ///< per entry, the next of its key
  std::vector<std::uint32_t> last_;  ///< per entry first of a key, its last
};

inline void NameTable::reset(std::size_t count) {
  // Entry numbers are kept in 32 bits: more entries than that could not be
  // held in memory anyway.
  if (count >= kNone / 2) throw std::bad_alloc();
  std::size_t size = 8;
  while (size < 2 * count) size *= 2;  // at most half full: short probes
  slots_.assign(size, Slot{});
  next_.resize(count);
  last_.resize(count);
}

inline std::uint32_t NameTable::hashOf(std::string_view key) {
  // Eight bytes at a time, each word mixed in by a multiply: a name costs a
  // few instructions per word rather than per byte.
  constexpr std::uint64_t kMix = 0xff51afd7ed558ccdULL;
  std::uint64_t h = key.size() * 0x9e3779b97f4a7c15ULL;
  std::size_t at = 0;
  for (; key.size() - at >= 8; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, key.data() + at, 8);
    h = (h ^ word) * kMix;
    h ^= h >> 32;
  }
  // The bytes after the last whole word: the last eight bytes of a long key
  // (read again in part), one at a time in a short one.
  std::uint64_t rest = 0;
  if (at < key.size() && key.size() >= 8) {
    std::memcpy(&rest, key.data() + key.size() - 8, 8);
  } else {
    for (std::size_t k = at; k < key.size(); ++k)
      rest = rest << 8 | static_cast<unsigned char>(key[k]);
  }
  h = (h ^ rest) * kMix;
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

template <class KeyOf>
void NameTable::add(std::string_view key, std::size_t entry, KeyOf keyOf) {
  const std::uint32_t h = hashOf(key);
  const auto e = static_cast<std::uint32_t>(entry);
  next_[entry] = kNone;
  for (std::size_t at = h & mask();; at = (at + 1) & mask()) {
    Slot& s = slots_[at];
    if (s.entry == kNone) {
      s = Slot{e, h};
      last_[entry] = e;
      return;
    }
    if (s.hash == h && keyOf(s.entry) == key) {
      next_[last_[s.entry]] = e;
      last_[s.entry] = e;
      return;
    }
  }
}

template <class KeyOf>
std::size_t NameTable::first(std::string_view key, KeyOf keyOf) const {
  if (slots_.empty()) return npos;
  const std::uint32_t h = hashOf(key);
  for (std::size_t at = h & mask();; at = (at + 1) & mask()) {
    const Slot& s = slots_[at];
    if (s.entry == kNone) return npos;
    if (s.hash == h && keyOf(s.entry) == key) return s.entry;
  }
}

}  // namespace dos
