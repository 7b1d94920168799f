// The comparison pass: the pair of a single compare, or every file found in
// the directories of a multiple compare against its namesake.
#pragma once

/// Runs every comparison; 1 when any pair was different.
int compareFiles();
