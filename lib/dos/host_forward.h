// A host that passes every call to another one: the base of the hosts that
// decorate another (the read-ahead, the stream reader), which override only
// the calls they change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dos/dos_host.h"

namespace dos {

// Keeps no state but the reference to the wrapped host and takes no lock, so order and threading
// rules stay those of the inner host. Paths, buffers and handles pass through unchanged: a derived
// host that hands out handles of its own must override every call that takes one, closeFile
// included.
class ForwardingHost : public Host {
 public:
  // The inner host is not owned and must outlive this one; nativeHost builds its chain of statics
  // innermost first, so they are destroyed outermost first.
  explicit ForwardingHost(Host& inner) : inner_(inner) {}

  Outcome list(const std::string& dir, std::vector<HostEntry>& entries, bool& isRoot) override {
    return inner_.list(dir, entries, isRoot);
  }
  HostStatus status(const std::string& path) override { return inner_.status(path); }
  bool ownName(const std::string& dir, std::string& name) override {
    return inner_.ownName(dir, name);
  }
  // PosixHost can answer this from the status call just before it if the path is identical, so an
  // extra status or list in between costs another system call.
  bool dirId(const std::string& dir, DirId& id) override { return inner_.dirId(dir, id); }
  Outcome openFile(const std::string& path, OpenMode mode, OpenFile& file) override {
    return inner_.openFile(path, mode, file);
  }
  std::int64_t readFile(int handle, void* buf, std::size_t size) override {
    return inner_.readFile(handle, buf, size);
  }
  // PosixHost does not override this, so Host has a body for it: dropping this forward would still
  // compile, but the inner host would no longer be asked.
  bool heldWhole(int handle, const unsigned char*& bytes, std::size_t& size) override {
    return inner_.heldWhole(handle, bytes, size);
  }
  std::int64_t readFileAt(int handle, void* buf, std::size_t size, std::uint64_t at) override {
    return inner_.readFileAt(handle, buf, size, at);
  }
  bool readLater(int handle, void* buf, std::size_t size, std::uint64_t at) override {
    return inner_.readLater(handle, buf, size, at);
  }
  std::int64_t readWait(int handle) override { return inner_.readWait(handle); }
  void closeFile(int handle) override { inner_.closeFile(handle); }
  std::FILE* openAppend(const std::string& path) override { return inner_.openAppend(path); }
  bool fullPath(const std::string& path, std::string& full) override {
    return inner_.fullPath(path, full);
  }
  bool isTerminal(int fd) override { return inner_.isTerminal(fd); }
  long clockMs() override { return inner_.clockMs(); }
  void willRead(const std::string& path) override { inner_.willRead(path); }
  void willList(const std::string& dir) override { inner_.willList(dir); }
  bool listPacked(const std::string& dir, PackedListing& packed) override {
    return inner_.listPacked(dir, packed);
  }
  void endRun() override { inner_.endRun(); }

 protected:
  Host& inner_;
};

}  // namespace dos
