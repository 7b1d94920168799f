// The difference report: blocks, verdicts and the missing-file notice.
#pragma once

#include <cstdio>

#include "qel.h"

/// Shows and purges one difference block; 0 when there was nothing to show.
int reportBlock();
/// Describes a pair without differences.
const char* verdictText();
/// The verdict line of a pair.
void writeVerdict(FILE* out, int blocks, const char* name1, const char* name2);
/// Tells the user of a missing file; `fmt` holds one "%s", for the file's name,
/// which is the one argument that follows.
void complainMissing(const char* fmt, ...) QEL_PRINTF(1, 2);
