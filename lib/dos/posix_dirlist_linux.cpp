// The entries of an open directory, read from the kernel's records of them
// (see posix_dirlist.h).
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Room for the records of a few hundred entries per call. The buffer is kept,
// so that listing takes no memory for it: only the comparing thread lists.
constexpr std::size_t kRecords = std::size_t{32} * 1024;

// Appends the entries of `size` bytes of records in `buf`.
void takeRecords(const char* buf, std::size_t size, std::vector<HostEntry>& entries) {
  for (std::size_t at = 0; at + kNameAt <= size;) {
    KernelEntry head;
    std::memcpy(&head, buf + at, sizeof head < size - at ? sizeof head : size - at);
    if (head.d_reclen <= kNameAt || head.d_reclen > size - at) return;
    const char* name = buf + at + kNameAt;
    const std::size_t length = strnlen(name, head.d_reclen - kNameAt);
    at += head.d_reclen;
    const std::string_view n(name, length);
    if (dos_isdotentry(n)) continue;
    entries.push_back(HostEntry{std::string(n), std::string(), kindOfListing(head.d_type),
                                posixHiddenName(n), false});
  }
}

// Packs the entries of `size` bytes of records in `buf`; false when one does
// not fit.
bool packRecords(const char* buf, std::size_t size, PackedListing& packed) {
  for (std::size_t at = 0; at + kNameAt <= size;) {
    KernelEntry head;
    std::memcpy(&head, buf + at, sizeof head < size - at ? sizeof head : size - at);
    if (head.d_reclen <= kNameAt || head.d_reclen > size - at) return true;
    const char* name = buf + at + kNameAt;
    const std::string_view n(name, strnlen(name, head.d_reclen - kNameAt));
    at += head.d_reclen;
    if (dos_isdotentry(n)) continue;
    if (!packEntry(packed, kindOfListing(head.d_type), posixHiddenName(n), false, n)) return false;
  }
  return true;
}

}  // namespace

bool posixPackDir(int fd, PackedListing& packed, int& err) {
  // On the stack of the thread that lists: several may list at once.
  alignas(KernelEntry) char buf[kRecords];
  err = 0;
  bool fits = true;
  while (fits) {
    const long n = ::syscall(SYS_getdents64, fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : 0;
      break;
    }
    fits = packRecords(buf, static_cast<std::size_t>(n), packed);
  }
  ::close(fd);
  return fits;
}

int posixListDir(int fd, std::vector<HostEntry>& entries) {
  alignas(KernelEntry) static char buf[kRecords];
  int err = 0;
  for (;;) {
    const long n = ::syscall(SYS_getdents64, fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : 0;
      break;
    }
    takeRecords(buf, static_cast<std::size_t>(n), entries);
  }
  ::close(fd);
  return err;
}

}  // namespace dos
