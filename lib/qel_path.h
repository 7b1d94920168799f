// Path routines of the qel_ library and the directory-tree walk: a directory
// search that never delivers "." and "..", base name, directory part, join,
// classification, and sweeper. They work on DOS paths (optional drive letter,
// "\" or "/" separators, wildcards in the last component).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dos/dos.h"

/// Search handle: the record whose search it continues.
using qel_handle = dos::find_t*;

/// Starts a search; skips "." and "..". 0 when an entry stands in `rec`.
int qel_findfirst(const char* pattern, unsigned attrib, dos::find_t* rec, qel_handle* handle);
/// Next entry of the search, skipping "." and ".."; 0 when one stands in `rec`.
int qel_findnext(unsigned attrib, dos::find_t* rec, qel_handle handle);
/// Ends the search; always 0.
int qel_findclose(qel_handle handle);

/// Where the base name of `path` starts (the empty string at its end for ".",
/// "..", a bare drive "d:", and a path ending in "\" or "/").
const char* qel_filebase(const char* path);
/// The directory part of `path`, its trailing separator kept.
std::string qel_filedir(const char* path);
/// `dir` and `name` joined with "\" where needed; a null or empty name is "*.*".
std::string qel_filefullname(const char* dir, const char* name);
/// 1: an existing file or a wildcard pattern that matches; -1: an existing
/// directory (a root with at least one entry included); 0: nothing.
int qel_pathtype(const char* path);

/// Calls `callback` for the start directory and, down to `depth` levels (all of
/// them when negative), for every directory below it, parents first, siblings in
/// search order. 0 when the start was a directory, else -1.
int sweeper(const char* start, int depth, const std::function<void(const char* dir)>& callback);

/// The walk under way, as its callback sees it.
class qel_walk {
 public:
  /// The directory the walk calls back for next, as its searches tell (the
  /// first subdirectory of this one when they are walked, else the next
  /// sibling of this one or of a directory above it), into `dir`; false when
  /// there is none. For work ahead only: the walk may still pass it by (a
  /// link back up the tree).
  bool next(std::string& dir) const;
  /// The directories the walk calls back for after this one, in its order as
  /// far as the searches tell (listing the ones on the way), at most `most`,
  /// into the first places of `dirs`; their count. The first is next's. For
  /// work ahead only, as next.
  std::size_t upcoming(std::vector<std::string>& dirs, std::size_t most) const;

  explicit qel_walk(const std::function<void(const char* dir, const qel_walk& walk)>& callback);
  ~qel_walk();
  qel_walk(const qel_walk&) = delete;
  qel_walk& operator=(const qel_walk&) = delete;
  /// Walks from `start`, as sweeper does.
  int run(const char* start, int depth);

 private:
  class Walk;
  std::unique_ptr<Walk> walk_;
};

/// sweeper, with the walk itself given to the callback beside the directory.
int sweeper(const char* start, int depth,
            const std::function<void(const char* dir, const qel_walk& walk)>& callback);
