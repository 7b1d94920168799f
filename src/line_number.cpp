// Line numbers without printf (see line_number.h).
#include "line_number.h"

#include <cstring>

// Collects the digits backwards at the end of a local buffer, at least one even for 0, then copies
// them after the padding or before it: 12 in 5 columns gives three blanks and "12".
std::size_t formatLineNumber(char* out, qel_count n, int columns, bool zeros) {
  char digits[lineNumberRoom];
  std::size_t count = 0;
  do {
    digits[sizeof digits - 1 - count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  const bool left = columns < 0;
  const std::size_t width = static_cast<std::size_t>(left ? -columns : columns);
  // The test keeps the unsigned subtraction from wrapping: 1234 in 2 columns gets a pad of 0.
  const std::size_t pad = width > count ? width - count : 0;
  std::size_t at = 0;
  if (!left) {
    std::memset(out, zeros ? '0' : ' ', pad);
    at = pad;
  }
  std::memcpy(out + at, digits + sizeof digits - count, count);
  at += count;
  if (left) {
    std::memset(out + at, ' ', pad);
    at += pad;
  }
  return at;
}
