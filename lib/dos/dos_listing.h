// The listing of one directory, as a pass of the program works from it: the
// entries the host listed, in byte order of their names, and the name rule
// that finds an entry by a name typed without wildcards, in memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dos/dos_host.h"
#include "dos/dos_nametable.h"

namespace dos {

/// The entries that a lookup by name may take: those that the search asking
/// for it would deliver. Only regular files and directories are ever taken.
struct Candidates {
  bool files = true;        ///< regular files
  bool directories = true;  ///< directories
  bool hidden = true;       ///< hidden entries of those kinds too
};
/// What an open takes: a regular file, hidden or not.
constexpr Candidates kFiles{true, false, true};
/// What a component on the way to a name takes: a directory, hidden or not.
constexpr Candidates kDirectories{false, true, true};
/// What a search of every kind takes.
constexpr Candidates kEntries{true, true, true};

class Listing {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  /// Lists directory `dir` (DOS spelling, ending in a separator or a drive
  /// colon, or empty for the current directory) through the host in use.
  explicit Listing(std::string dir);
  Listing(const Listing&) = delete;
  Listing& operator=(const Listing&) = delete;

  Outcome outcome() const { return outcome_; }
  bool isRoot() const { return isRoot_; }
  const std::string& dir() const { return dir_; }
  std::size_t size() const { return entries_.size(); }
  const HostEntry& entry(std::size_t k) const { return entries_[k]; }

  /// The kind of entry `k`, links followed: the host's status is asked once,
  /// the first time, for an entry that the listing could not type.
  Kind kind(std::size_t k);
  /// True when a search delivers entry `k`: a regular file or a directory.
  bool deliverable(std::size_t k);
  /// True when entry `k` is one of `wanted`.
  bool admits(std::size_t k, Candidates wanted);

  /// True when an entry of exactly the name `name` is there, of any kind (a
  /// dangling link is not).
  bool has(std::string_view name);

  /// The entry of `wanted` that `name` (no wildcards, no separator) finds:
  /// the entry of exactly that name when it is one of them; else the first in
  /// byte order of them whose name matches `name` without regard to case;
  /// else the first whose short name does. An entry that is none of them
  /// hides no other: a directory `X.C` leaves a file search to find `x.c`.
  /// npos when there is none. In a directory that could not be listed (one
  /// that may be searched but not read) only the exact name is found, by its
  /// status.
  std::size_t find(std::string_view name, Candidates wanted);

 private:
  /// Where a folded name lies in `folds_`.
  struct Fold {
    std::size_t at = 0, length = 0;
  };
  void sortEntries();
  std::size_t exact(std::string_view name);
  std::size_t byStatus(std::string_view name, Candidates wanted);
  std::size_t sortedExact(std::string_view name) const;
  std::string_view folded(const Fold& f) const {
    return std::string_view(folds_).substr(f.at, f.length);
  }
  std::size_t firstAdmitted(const NameTable& table, const std::vector<Fold>& folds,
                            std::string_view folded, Candidates wanted);
  void buildIndexes();

  std::string dir_;
  Outcome outcome_ = Outcome::ok;
  bool isRoot_ = false;
  /// Ascending byte order of names; for a directory that could not be
  /// listed, the names asked for that its status found.
  std::vector<HostEntry> entries_;
  /// The entries by their names, built at the first lookup of a listed
  /// directory.
  NameTable byName_;
  bool named_ = false;
  /// The entries by their folded names and folded short names, built at the
  /// first lookup that needs them. The folded texts lie end to end in
  /// `folds_`, one buffer for them all; `foldOf_` and `shortFoldOf_` tell,
  /// per entry, where its own lie.
  NameTable byFolded_, byShort_;
  std::vector<Fold> foldOf_, shortFoldOf_;
  std::string folds_;
  std::string query_;  ///< the folded name looked up, reused
  bool indexed_ = false;
  std::string path_;  ///< reused for the status of an entry
};

}  // namespace dos
