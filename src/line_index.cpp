// The index of a window's lines.
#include "line_index.h"

#include <cstdlib>
#include <cstring>

bool allocIndex(LineIndex& x, int positions) {
  // At least two buckets a line keeps the expected chain short.
  std::uint32_t buckets = 2;
  while (buckets < 2u * static_cast<std::uint32_t>(positions)) buckets *= 2;
  const std::size_t n = static_cast<std::size_t>(positions);
  x.hashes = static_cast<std::uint32_t*>(std::malloc(n * sizeof *x.hashes));
  x.next = static_cast<std::int32_t*>(std::malloc(n * sizeof *x.next));
  x.first = static_cast<std::int32_t*>(std::malloc(buckets * sizeof *x.first));
  x.last = static_cast<std::int32_t*>(std::malloc(buckets * sizeof *x.last));
  x.mask = buckets - 1;
  if (x.hashes == nullptr || x.next == nullptr || x.first == nullptr || x.last == nullptr)
    return false;
  for (std::uint32_t b = 0; b < buckets; ++b) x.first[b] = -1;
  return true;
}

void freeIndex(LineIndex& x) {
  std::free(x.hashes);
  std::free(x.next);
  std::free(x.first);
  std::free(x.last);
  x = LineIndex{};
}

std::uint32_t hashText(const unsigned char* text, int len) {
  // Eight bytes at a time, each word mixed in by a multiplication; a text of
  // eight bytes or more ends with its last eight, which may overlap the word
  // before. The final steps spread every input bit over the low bits that pick
  // the bucket.
  constexpr std::uint64_t k = 0x9E3779B97F4A7C15ull;
  std::uint64_t h = static_cast<std::uint64_t>(len) * k;
  std::uint64_t w = 0;
  if (len >= 8) {
    for (int i = 0; i + 8 < len; i += 8) {
      std::memcpy(&w, text + i, 8);
      h = (h ^ w) * k;
      h ^= h >> 29;
    }
    std::memcpy(&w, text + len - 8, 8);
  } else {
    for (int i = 0; i < len; ++i) w |= static_cast<std::uint64_t>(text[i]) << (8 * i);
  }
  h = (h ^ w) * k;
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ull;
  h ^= h >> 32;
  return static_cast<std::uint32_t>(h);
}

void indexAdd(LineIndex& x, int pos, std::uint32_t hash) {
  const std::uint32_t b = hash & x.mask;
  x.hashes[pos] = hash;
  x.next[pos] = -1;
  if (x.first[b] == -1)
    x.first[b] = pos;
  else
    x.next[x.last[b]] = pos;
  x.last[b] = pos;
}

void indexRemove(LineIndex& x, int pos) { x.first[x.hashes[pos] & x.mask] = x.next[pos]; }
