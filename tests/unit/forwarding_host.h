// A host that passes every call to another one: the base of the test hosts
// that change one call of the in-memory fake (the order of a listing, say).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dos/dos_host.h"

namespace dos {

class ForwardingHost : public Host {
 public:
  explicit ForwardingHost(Host& inner) : inner_(inner) {}

  Outcome list(const std::string& dir, std::vector<HostEntry>& entries, bool& isRoot) override {
    return inner_.list(dir, entries, isRoot);
  }
  HostStatus status(const std::string& path) override { return inner_.status(path); }
  HostStatus statusIn(const std::string& dir, const std::string& name) override {
    return inner_.statusIn(dir, name);
  }
  bool ownName(const std::string& dir, std::string& name) override {
    return inner_.ownName(dir, name);
  }
  bool dirId(const std::string& dir, DirId& id) override { return inner_.dirId(dir, id); }
  Outcome openFile(const std::string& path, OpenMode mode, OpenFile& file) override {
    return inner_.openFile(path, mode, file);
  }
  std::int64_t readFile(int handle, void* buf, std::size_t size) override {
    return inner_.readFile(handle, buf, size);
  }
  void closeFile(int handle) override { inner_.closeFile(handle); }
  std::FILE* openAppend(const std::string& path) override { return inner_.openAppend(path); }
  bool fullPath(const std::string& path, std::string& full) override {
    return inner_.fullPath(path, full);
  }
  bool isTerminal(int fd) override { return inner_.isTerminal(fd); }
  long clockMs() override { return inner_.clockMs(); }
  unsigned cores() override { return inner_.cores(); }

 protected:
  Host& inner_;
};

}  // namespace dos
