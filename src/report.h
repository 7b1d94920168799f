// The difference report: blocks, verdicts and the missing-file notice.
#pragma once

#include <cstdio>

#include "window.h"

/// Shows and purges one difference block of the windows of file 1 (`a`) and
/// file 2 (`b`); 0 when there was nothing to show.
int reportBlock(Window& a, Window& b);
/// The verdict line of a pair of `blocks` blocks; `truncated` tells that a line
/// of the pair was chopped.
void writeVerdict(FILE* out, const Window& a, const Window& b, int blocks, int truncated);
/// Tells the user of the missing file `name`; `format` is the notice, with one
/// "%s" where the name goes.
void complainMissing(const char* format, const char* name);
