// Line numbers as the reports show them, written without printf: a report of
// many small differences writes one or two for every line it shows.
#pragma once

#include <cstddef>

#include "qel.h"

/// Room that formatLineNumber needs: the digits of the largest count, or the
/// widest column, whichever is more.
constexpr std::size_t lineNumberRoom = 24;

/// Writes `n` at `out` as "%*" PRIu64 (with `zeros`, "%0*" PRIu64) writes it
/// at a width of `columns` (-10 to 10): right-justified in `columns` columns,
/// padded with spaces or zeros; left-justified in -`columns` columns, padded
/// with spaces; never cut. Returns the characters written, with no NUL.
std::size_t formatLineNumber(char* out, qel_count n, int columns, bool zeros);
