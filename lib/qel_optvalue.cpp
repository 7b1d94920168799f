// The number that follows an option letter.
#include <cctype>
#include <climits>
#include <cstring>

#include "qel.h"
#include "qel_chars.h"
#include "qel_options.h"

namespace {

// Signed decimal with optional leading blanks and one sign, as strtol reads it,
// but with an out-of-range value kept as "too large" rather than clamped to a
// value that might pass the range test. False when no digit is there.
bool readDecimal(const char* p, long long& value, const char*& last) {
  while (qel_isblank(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  if (!std::isdigit(static_cast<unsigned char>(*p))) return false;
  long long v = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
    if (v <= INT_MAX) v = v * 10 + (*p - '0');
  value = negative ? -v : v;
  last = p - 1;
  return true;
}

}  // namespace

int qel_optvalue(const char*& scan, int smallest, int largest, const char* optName,
                 const char* token, const char* source) {
  const int width = static_cast<int>(std::strlen(qel_progname())) + 13;
  long long value = 0;
  const char* last = nullptr;
  if (!readDecimal(scan + 1, value, last))
    qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE,
             "/%s option: bad chars or no value\n%*c(found in '%s' in %s)", optName, width, ' ',
             token, source);
  if (value < smallest || value > largest)
    qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE,
             "/%s value out of range in %s in %s\n%*c(values %d to %d are allowed)", optName,
             token, source, width, ' ', smallest, largest);
  scan = last;
  return static_cast<int>(value);
}
