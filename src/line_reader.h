// The line reader: the next line or binary record of a file into its window.
#pragma once

#include "qel.h"
#include "window.h"

/// Appends the next line or record of the file; 0 at its end. A chopped line
/// sets `truncated`.
int readLine(Window& w, int& truncated);

/// Most characters chopped from one line in the whole run, 0 when none was.
qel_count longestChop();
/// Nothing chopped yet, as at start-up; for a driver that runs the program again.
void resetLongestChop();
