// A plain reader of a whole file as the comparison sees it under the settings
// in `op`, written from the rules alone, for the fuzz target's check of the
// verdict: two files are different exactly when these readings differ.
#pragma once

#include <string>
#include <vector>

/// Text: the lines, each cut to the /W width when longer, stripped of trailing
/// blanks, empty ones left out with /E, blanks collapsed with /B, A-Z folded
/// with /I. Binary (/R): the records of /W bytes, the last one perhaps shorter.
std::vector<std::string> linesAsCompared(const std::string& file);
