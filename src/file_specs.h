// The state that the file-spec analysis leaves for the comparison pass.
#pragma once

#include <string>

namespace filespec {
extern const char* firstSpec;   ///< the first spec, as given
extern const char** filespecs;  ///< the specs to search (slot 0 filled by the analysis)
extern int filespecCount;       ///< specs in `filespecs`
extern int singleCompare;       ///< 1: one pair of named files
extern int walkSubdirs;         ///< 1: /S
extern std::string pathA;       ///< directory of the first spec, ending in "\"
extern std::string pathB;       ///< the other path, ending in "\"
}  // namespace filespec
