// Read-ahead for the POSIX host: files hinted as about to be read are brought
// into the page cache by a few reader threads while the comparison, in its one
// thread, works on the files before them. It is a service of the host alone:
// it never opens what the comparison reads, never hands it bytes, and when
// anything of it fails (a thread, memory, a file that will not open) the
// comparison reads every file as it would without it.
#pragma once

#include <string>

namespace dos {

/// Keeps `dosPath` among the hints; the readers take the oldest first. Only
/// the latest hints are kept, so that a hint never waits long.
void readAheadHint(const std::string& dosPath) noexcept;

/// A read had to wait for the disk: the files are not in memory, and the
/// readers start on the hints kept so far (or on the first hint to come).
/// Nothing happens after the first call, nor where the host cannot read ahead.
void readAheadStart() noexcept;

/// True while it is worth telling whether reads wait for the disk: read-ahead
/// is possible and has not started.
bool readAheadWanted() noexcept;

}  // namespace dos
