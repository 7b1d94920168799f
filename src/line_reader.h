// The line reader: the next line or binary record of a file into its window,
// and the lines that both files hold alike, taken while both windows are empty.
#pragma once

#include "qel.h"
#include "window.h"

/// Most characters chopped from one line in the whole run.
extern qel_count longestChop;
/// Some line of the current pair was chopped.
extern int pairTruncated;

/// Nothing chopped yet, as at start-up; for a driver that runs the program again.
void resetChopCounts();

/// Appends the next line or record of the file; 0 at its end. A chopped line
/// sets `truncated`.
int readLine(Window& w, int& truncated);
/// Takes the lines that are byte for byte the same in both files while both
/// windows are empty, as the comparison would drop them one pair at a time.
void skipEqualLines(Window& a, Window& b);
