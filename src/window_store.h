// The windows of the run: allocated once before the first comparison and
// released after the last.
#pragma once

#include <cstddef>

#include "line_store.h"
#include "window.h"

/// Allocates both windows of the run (every slot's block, each input buffer);
/// memory that runs out ends the run.
void allocateWindows();
/// Releases what allocateWindows took, also when it did not finish.
void releaseWindows();
/// Allocates the ring, the index and an input buffer of `bufferSize` of a
/// window of op.lookAhead slots (their blocks come from placeBlock); false when
/// memory runs out.
bool allocWindow(Window& w, std::size_t bufferSize);
/// Puts the block for ring position `i` in place.
void placeBlock(Window& w, int i, LineRec* rec);
/// Releases the blocks, the ring, the index and the input buffer.
void freeWindow(Window& w);
