// The comparison of one pair of files, as file selection asks for it.
#pragma once

namespace dos {
class WorkAhead;
}

/// The two files of one comparison; the names are not owned.
struct FilePair {
  const char* name1;
  const char* name2;
  int mustExist;  ///< 1: a file that cannot be opened ends the run
  /// The work ahead of the group compare, which may have opened the files
  /// already; null for none.
  dos::WorkAhead* ahead = nullptr;
};

/// Compares one pair: blocks reported, 0 when no difference was found, -1 when
/// a file is missing (file 2, or a file 1 of a group compare that was found but
/// could not be opened).
int comparePair(FilePair pair);
