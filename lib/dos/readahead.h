// Read-ahead: a host that decorates another one and opens and reads, on other
// cores, the files it is told will be read next (willRead), while the
// comparison, in its one thread, works on the files before them. Opening a
// file that was read ahead hands the comparison the handle that a reader
// opened and the bytes it read; anything not ready, failed or refused for lack
// of memory is opened and read by the comparison as without read-ahead, so
// that no result depends on it. Each file is opened once: a reader's open is
// the comparison's. A file read ahead is compared as it was when it was read.
//
// Its state is one object; its threads are its own: the first started once
// more than a pair waits and more as the hints outrun them (up to
// Limits::readers, or Limits::diskReaders once the files are seen to come
// from the disk), woken by work (a batch of hints, or room for them as the
// comparison goes on), never by a clock, and stopped and joined by endRun()
// and by its destructor. A reader out of work looks for more for a moment
// before it sleeps; the comparison, waiting for a file a reader is on, reads
// ahead the next one itself. Every call but those of the readers comes from
// one thread, the comparison's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dos/host_forward.h"

namespace dos {

class ReadAhead final : public ForwardingHost {
 public:
  /// How much it may hold: reader threads, files read ahead at a time, and
  /// the bytes of each file that are read before it is opened.
  struct Limits {
    unsigned readers = 0;    ///< 0: a plain pass-through to the host
    /// Readers once reads are seen to wait for the disk, where a reader
    /// waits far more than it works and more requests at once serve it
    /// better; never fewer than `readers`.
    unsigned diskReaders = 0;
    std::size_t files = 64;  ///< buffers, one per file read ahead
    std::size_t block = std::size_t(64) * 1024;
    std::size_t hints = 4096;  ///< hints kept before any is read; more are dropped
  };

  /// Decorates `inner`, whose openFile, readFile and closeFile must allow calls
  /// from several threads at once and beside its other calls.
  ReadAhead(Host& inner, const Limits& limits);
  ~ReadAhead() override;
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  /// Waits until the readers have nothing left to take (every hint read,
  /// given up, or waiting for a buffer): for tests that change files after
  /// their read-ahead.
  void settle();
  /// The reader threads started so far, over every run: for tests.
  std::size_t readersStarted() const;
  /// The hints dropped for want of room, over every run: for tests.
  std::size_t hintsDropped() const;

  Outcome openFile(const std::string& path, OpenMode mode, OpenFile& file) override;
  std::int64_t readFile(int handle, void* buf, std::size_t size) override;
  bool heldWhole(int handle, const unsigned char*& bytes, std::size_t& size) override;
  bool readLater(int handle, void* buf, std::size_t size, std::uint64_t at) override;
  void closeFile(int handle) override;
  void willRead(const std::string& path) override;
  void endRun() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// The readers that suit a machine of `cores` cores: none on one core, where
/// they could only take turns with the comparison.
unsigned readersFor(unsigned cores);
/// The readers that suit it while reads wait for the disk.
unsigned diskReadersFor(unsigned cores);

}  // namespace dos
