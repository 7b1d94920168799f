// Option tokens from the environment variable and the command line. Each option
// takes effect as it is read; conflicts are settled later by reconcileOptions.
#include "option_parser.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>

#include "dos/dos_unicode.h"
#include "option_help.h"
#include "option_settings.h"
#include "option_state.h"
#include "qel.h"
#include "qel_chars.h"
#include "qel_options.h"

namespace {

// A look-ahead from this many lines on may make compares slow.
constexpr int slowLookAhead = 1000;
// Characters of a /N separator at most.
constexpr int separatorMax = sizeof op.lineNumSep - 1;
// The value of a character that is a digit of no base.
constexpr int notADigit = 99;

// The option character as written: a character beyond ASCII is the whole of
// its UTF-8 sequence, a byte of none the byte alone.
[[noreturn]] void invalidOption(const char* scan, const char* token, const char* source) {
  char32_t code;
  const std::size_t length =
      utf8_sequence(token, static_cast<std::size_t>(scan - token), code);
  qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE, "invalid option '%.*s' in '%s' in %s",
           static_cast<int>(length > 1 ? length : 1), scan, token, source);
}

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return notADigit;
}

// An unsigned 32-bit number with automatic base ("0x" hexadecimal, a leading 0
// octal, else decimal) after optional blanks and one sign; a minus sign negates
// modulo 2^32, and a value too large saturates, whatever its sign, as the
// run-time's unsigned conversion does. False when no digit is there ("0x"
// without a hexadecimal digit counts as none).
bool readAutoBase(const char* p, std::uint32_t& value, const char*& last) {
  while (qel_isblank(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  int base = 10;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    if (digitValue(p[2]) >= 16) return false;
    base = 16;
    p += 2;
  } else if (p[0] == '0') {
    base = 8;
  } else if (digitValue(*p) >= 10) {
    return false;
  }
  std::uint64_t v = 0;
  for (; digitValue(*p) < base; ++p) {
    v = v * static_cast<unsigned>(base) + static_cast<unsigned>(digitValue(*p));
    if (v > UINT32_MAX) v = UINT32_MAX + std::uint64_t{1};
  }
  if (v > UINT32_MAX)
    value = UINT32_MAX;
  else
    value = negative ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
  last = p - 1;
  return true;
}

// /N: the rest of the token up to a blank is the separator, with "\number" for
// any byte; at most 6 characters.
void parseSeparator(const char*& scan, const char* source) {
  optstate::flag('N') = 1;
  // One character more than a separator holds tells that it is too long.
  char collected[separatorMax + 2] = {};
  int count = 0;
  while (scan[1] != '\0' && !qel_isblank(scan[1]) && count <= separatorMax) {
    if (scan[1] == '\\') {
      std::uint32_t code = 0;
      const char* last = nullptr;
      if (!readAutoBase(scan + 2, code, last))
        qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE, "invalid use of '\\' in /N option in %s",
                 source);
      collected[count++] = static_cast<char>(code & 0xFF);
      scan = last;
    } else {
      collected[count++] = scan[1];
      ++scan;
    }
  }
  if (count > separatorMax)
    qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE, "/N option string must not exceed %d chars in %s",
             separatorMax, source);
  // A character code 0 ends the separator, as it ends any text; the bytes after
  // the last one collected are 0 as well.
  static_assert(sizeof collected > sizeof op.lineNumSep, "the separator is a text");
  std::memcpy(op.lineNumSep, collected, sizeof op.lineNumSep);
}

void parseQuiet(const char*& scan, const char* token, const char* source) {
  if (scan[1] == 'Q' || scan[1] == 'q') {
    op.quiet = 2;
    ++scan;
  } else if (std::isdigit(static_cast<unsigned char>(scan[1]))) {
    op.quiet = qel_optvalue(scan, 0, 3, "Q", token, source);
  } else {
    op.quiet = op.quiet == 0 ? 1 : 0;
  }
  qel_setquiet(op.quiet);
}

void parseLookAhead(const char*& scan, const char* token, const char* source) {
  if (scan[1] != ',') {
    op.lookAhead = qel_optvalue(scan, 2, 32000, "L lookahead", token, source);
    if (op.lookAhead >= slowLookAhead)
      qel_warn(2, "Compares may be slow with large /L, depending on file contents.");
  }
  if (scan[1] == ',') {
    ++scan;
    op.resyncLines = qel_optvalue(scan, 1, 32000, "L resync", token, source);
  }
}

// Applies the option at `scan`; leaves `scan` on its last character.
void applyOption(const char*& scan, const char* token, const char* source) {
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(*scan)));
  switch (c) {
    case '-': case '/': break;
    case '0': op.exitOnDiff = QEL_EXIT_TRUE; op.exitOnSame = QEL_EXIT_FALSE; break;
    case '1': op.exitOnDiff = QEL_EXIT_FALSE; op.exitOnSame = QEL_EXIT_TRUE; break;
    case '2': op.newerSecond = !op.newerSecond; break;
    case '?':
      showHelp();
      qel_fail(QEL_USER_ALERT, QEL_EXIT_HELP, "%s", "");
    case 'B': case 'E': case 'I': case 'M': case 'R': case 'S': case 'U':
      optstate::flag(c) = !optstate::flag(c);
      break;
    case 'A':
      optstate::flag('A') = 1;
      op.stopAfter = qel_optvalue(scan, 0, 32765, "A", token, source);
      break;
    case 'C': op.complain = qel_optvalue(scan, 0, 3, "C", token, source); break;
    case 'D':
      qel_debugopen(scan);
      op.debug = 1;
      break;
    case 'F':
      optstate::flag('F') = 1;
      optstate::lineNumZeroPad = scan[1] == '0';
      optstate::lineNumWidth = qel_optvalue(scan, -10, 10, "F", token, source);
      break;
    case 'L': parseLookAhead(scan, token, source); break;
    case 'N': parseSeparator(scan, source); break;
    case 'Q': parseQuiet(scan, token, source); break;
    case 'T': qel_warn(3, "The /T option no longer exists; use the /B option."); break;
    case 'W': op.width = qel_optvalue(scan, 2, maxWidth, "W", token, source); break;
    case 'Z': setDefaultOptions(); break;
    default: invalidOption(scan, token, source);
  }
}

}  // namespace

int parseOption(const char* token, int fromEnvironment) {
  if (!qel_isoptionstart(token[0])) return 0;
  // Messages name where the token came from; the variable's name is the one the
  // identity gives now.
  const std::string source = fromEnvironment
                                 ? std::string("environment variable ") + qel_envvarname()
                                 : std::string("command line");
  for (const char* scan = token + 1; *scan != '\0'; ++scan)
    applyOption(scan, token, source.c_str());
  return 1;
}
