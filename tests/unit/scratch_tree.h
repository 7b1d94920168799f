// A scratch directory tree for tests that need real files: made fresh under /tmp
// for each test, entered as the current directory while the test runs, and
// removed with everything in it afterwards.
#pragma once

#include <fcntl.h>
#include <ftw.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

class ScratchTree {
 public:
  ScratchTree() {
    std::string tmpl = "/tmp/zarn-paths-XXXXXX";
    if (::mkdtemp(&tmpl[0]) == nullptr) throw std::runtime_error("mkdtemp failed");
    root_ = tmpl;
    home_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (home_ < 0 || ::chdir(root_.c_str()) != 0) throw std::runtime_error("cannot enter " + root_);
  }

  ~ScratchTree() {
    if (::fchdir(home_) != 0) std::perror("fchdir");
    ::close(home_);
    ::nftw(root_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
  }

  ScratchTree(const ScratchTree&) = delete;
  ScratchTree& operator=(const ScratchTree&) = delete;

  /// The tree's host path, "/tmp/zarn-paths-XXXXXX".
  const std::string& root() const { return root_; }
  /// The last component of root().
  std::string rootName() const { return root_.substr(root_.rfind('/') + 1); }
  /// root() in DOS spelling with a drive: "d:\tmp\zarn-paths-XXXXXX".
  std::string dosRoot() const {
    std::string dos = "d:" + root_;
    for (char& c : dos) c = c == '/' ? '\\' : c;
    return dos;
  }

  void file(const std::string& rel, const std::string& text = "") const {
    std::FILE* f = std::fopen(rel.c_str(), "wb");
    if (f == nullptr) throw std::runtime_error("cannot create " + rel);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  void dir(const std::string& rel) const { check(::mkdir(rel.c_str(), 0755), rel); }
  void link(const std::string& target, const std::string& rel) const {
    check(::symlink(target.c_str(), rel.c_str()), rel);
  }
  void fifo(const std::string& rel) const { check(::mkfifo(rel.c_str(), 0644), rel); }
  void socket(const std::string& rel) const {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, rel.c_str(), sizeof addr.sun_path - 1);
    const int rc = ::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    ::close(fd);
    check(rc, rel);
  }
  void mode(const std::string& rel, mode_t m) const { check(::chmod(rel.c_str(), m), rel); }

 private:
  static void check(int rc, const std::string& rel) {
    if (rc != 0) throw std::runtime_error("cannot make " + rel + ": " + std::strerror(errno));
  }
  static int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
    std::remove(path);
    return 0;
  }

  std::string root_;
  int home_ = -1;
};
