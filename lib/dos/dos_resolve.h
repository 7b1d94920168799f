// The name rule on every component of a path, answered from listings: a
// directory is listed once for the pass that works from it, and each name is
// looked up in memory in the listing of its directory. Outside a pass every
// lookup lists afresh. (The passes begin and end by dos.h's beginpass and
// endpass.)
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "dos/dos_listing.h"

namespace dos {

/// The entry that a path without wildcards leads to.
struct Resolved {
  std::shared_ptr<Listing> listing;   ///< the listing of its directory
  std::size_t index = Listing::npos;  ///< the entry in it
  /// The entry's path as the directory holds it, DOS spelling, into `path`.
  void pathOf(std::string& path) const;
};

/// The last component of `path`: what follows its last separator or drive.
std::string_view lastname(std::string_view path);

/// `dir` as a directory key: "/" spelt "\", ending in "\" unless it is empty
/// or a bare drive ("d:").
void dirkey(std::string_view dir, std::string& key);

/// `key` (from dirkey) with each component found by the name rule, into
/// `resolved` (a key too); false when a component is missing or no directory.
bool resolvedir(const std::string& key, std::string& resolved);

/// The path of a directory key for a host call: without its last "\",
/// except for a root or a drive.
const std::string& hostdir(const std::string& key, std::string& buffer);

/// The listing of the resolved directory `dir` that the pass works from: the
/// one the pass took, or a new one. A host out of memory is std::bad_alloc.
std::shared_ptr<Listing> listingof(const std::string& dir);

/// Finds the entry of `wanted` that `path` names by the name rule on every
/// component (a file to open, unless told otherwise); its last component is a
/// name (not empty, "." or ".."). False when none; `out.listing` is then the
/// listing of its directory when that resolved.
bool resolvefile(std::string_view path, Resolved& out, Candidates wanted = kFiles);

/// Resolves the files of a pair that the pass will compare after the pairs
/// announced before it (the files that resolvefile finds, into `found`; file
/// 2 only when file 1 is found, as a pair is compared only then), and keeps
/// what they resolved to for the lookups of that comparison.
void announcepair(std::string_view file1, std::string_view file2, Resolved found[2]);

}  // namespace dos
