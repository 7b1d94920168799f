// An index of the lines in one look-ahead window by a hash of their compared
// text, so that the resync search finds the earliest line equal to a given one
// without comparing it with the whole window. Lines are known by their ring
// position in the window. They enter at the young end and leave from the old
// end of the window, so every bucket is a queue in the window's own order and
// its first line that compares equal is the earliest one.
#pragma once

#include <cstdint>

struct LineIndex {
  std::uint32_t* hashes = nullptr; ///< per ring position: the hash of its line
  std::int32_t* next = nullptr;    ///< per ring position: next younger line of its bucket, -1 none
  std::int32_t* first = nullptr;   ///< per bucket: its oldest line, -1 when empty
  std::int32_t* last = nullptr;    ///< per bucket: its youngest line
  std::uint32_t mask = 0;          ///< buckets - 1
};

/// Allocates an index for `positions` ring positions, all buckets empty; false
/// when memory runs out.
bool allocIndex(LineIndex& x, int positions);
void freeIndex(LineIndex& x);
/// The hash of a compared text.
std::uint32_t hashText(const unsigned char* text, int len);
/// Files the line at ring position `pos`, younger than every line filed.
void indexAdd(LineIndex& x, int pos, std::uint32_t hash);
/// Takes out the line at ring position `pos`, older than every other line filed.
void indexRemove(LineIndex& x, int pos);
/// The oldest filed line whose hash falls in the bucket of `hash`, -1 none.
inline int indexFirst(const LineIndex& x, std::uint32_t hash) { return x.first[hash & x.mask]; }
/// The next younger line of the bucket of the line at `pos`, -1 none.
inline int indexNext(const LineIndex& x, int pos) { return x.next[pos]; }
