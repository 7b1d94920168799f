// The comparison pass: the pair of a single compare, or every file found in
// the directories of a multiple compare against its namesake.
#pragma once

#include <cstddef>

/// The pairs of a folder are told to the host, so that it may read them
/// ahead, at most this many before the comparison reaches them: a folder of
/// many thousands of files is told a part at a time, as its pairs are
/// compared, so that the host never has more to keep than it can.
constexpr std::size_t kPairsToldAhead = 256;

/// Runs every comparison; 1 when any pair was different.
int compareFiles();
