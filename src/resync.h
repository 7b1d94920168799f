// The resync search of a pair comparison: after a difference, where the two
// windows agree again.
#pragma once

#include "window.h"

/// Looks for a resync candidate, scanning the slots of `a` (file 1) from
/// `from1` and, for each, those of `b` (file 2) from `from2`; the first equal
/// pair in that order wins. 1 when a candidate was set. Equal lines found at the
/// heads of both windows are dropped.
int seekResync(Window& a, Window& b, int from1, int from2);
/// Extends the candidate over the lines both windows hold; on a mismatch looks
/// for a new one. 1 when a candidate remains.
int confirmResync(Window& a, Window& b);
