// The entries of an open directory, read from the kernel's records of them
// (see posix_dirlist.h).
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "dos/dos_pattern.h"
#include "dos/posix_dirlist.h"

namespace dos {
namespace {

// The head of one record that getdents64 writes; the name follows it, ended
// by a zero byte, and the record is d_reclen bytes long.
struct KernelEntry {
  std::uint64_t d_ino;
  std::int64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
};
constexpr std::size_t kNameAt = offsetof(KernelEntry, d_type) + 1;

// Room for the records of a few hundred entries per call: kept for the
// comparing thread's listings, so that they take no memory for it.
constexpr std::size_t kRecords = std::size_t{32} * 1024;

// Calls `take(name, type)` for each entry but "." and ".." of `size` bytes of
// records in `buf`, until it returns false; false then.
template <class Take>
bool eachRecord(const char* buf, std::size_t size, Take take) {
  for (std::size_t at = 0; at + kNameAt <= size;) {
    KernelEntry head;
    std::memcpy(&head, buf + at, sizeof head < size - at ? sizeof head : size - at);
    if (head.d_reclen <= kNameAt || head.d_reclen > size - at) return true;
    const char* name = buf + at + kNameAt;
    const std::string_view n(name, strnlen(name, head.d_reclen - kNameAt));
    at += head.d_reclen;
    if (!dos_isdotentry(n) && !take(n, head.d_type)) return false;
  }
  return true;
}

// Reads the records of the open directory `fd` into `buf`, `kRecords` bytes
// at a time, and hands each batch to `batch(size)` until it returns false;
// `fd` is closed. 0, or the errno of the failure; -1 when `batch` stopped.
template <class Batch>
int readRecords(int fd, char* buf, Batch batch) {
  int err = 0;
  for (;;) {
    const long n = ::syscall(SYS_getdents64, fd, buf, kRecords);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : 0;
      break;
    }
    if (!batch(static_cast<std::size_t>(n))) {
      err = -1;
      break;
    }
  }
  ::close(fd);
  return err;
}

}  // namespace

int posixListDir(int fd, std::vector<HostEntry>& entries) {
  alignas(KernelEntry) static char buf[kRecords];
  return readRecords(fd, buf, [&](std::size_t size) {
    return eachRecord(buf, size, [&](std::string_view name, unsigned char type) {
      entries.push_back(HostEntry{std::string(name), std::string(), kindOfListing(type),
                                  posixHiddenName(name), false});
      return true;
    });
  });
}

}  // namespace dos
