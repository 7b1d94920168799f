// The resync search of a pair comparison: after a difference, where both
// windows (buffA and buffB) agree again.
#pragma once

/// Looks for a resync candidate, scanning the slots of buffA from `from1` and,
/// for each, those of buffB from `from2`; the first equal pair in that order
/// wins. 1 when a candidate was set. Equal lines found at the heads of both
/// windows are dropped.
int seekResync(int from1, int from2);
/// Extends the candidate over the lines both windows hold; on a mismatch looks
/// for a new one. 1 when a candidate remains.
int confirmResync();
