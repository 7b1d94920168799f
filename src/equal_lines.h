// The fast path of a comparison: the lines that both files hold alike, taken
// while both windows are empty.
#pragma once

#include "window.h"

/// Takes the lines that are byte for byte the same in both files while both
/// windows are empty, as the comparison would drop them one pair at a time.
void skipEqualLines(Window& a, Window& b);
