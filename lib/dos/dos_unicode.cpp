// UTF-8 sequences and simple case folding (see dos_unicode.h).
#include "dos/dos_unicode.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace {

// A run of code points with the same step between them and the same distance to
// their folded forms.
struct FoldRun {
  char32_t first, last;
  std::uint8_t step;
  std::int32_t delta;
};

constexpr FoldRun foldRuns[] = {
#include "dos/dos_casefold_table.inc"
};

bool isContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8_sequence(std::string_view text, std::size_t at, char32_t& code) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  std::size_t length;
  char32_t value;
  if (lead < 0x80) {
    code = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() - at < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (!isContinuation(byte(i))) return 0;
    value = (value << 6) | (byte(i) & 0x3F);
  }
  // The shortest form only, no surrogate, nothing past the last code point.
  static constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < smallest[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
    return 0;
  code = value;
  return length;
}

bool utf8_valid(std::string_view text) {
  char32_t code;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8_sequence(text, at, code);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

void utf8_append(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return;
  }
  const std::size_t length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  static constexpr unsigned char leads[] = {0, 0, 0xC0, 0xE0, 0xF0};
  char bytes[4];
  for (std::size_t i = length - 1; i > 0; --i) {
    bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
    code >>= 6;
  }
  bytes[0] = static_cast<char>(leads[length] | code);
  out.append(bytes, length);
}

char32_t unicode_simplefold(char32_t code) {
  // ASCII, the common case, without the search: only A-Z fold there.
  if (code < 0x80) return (code >= 'A' && code <= 'Z') ? code + ('a' - 'A') : code;
  // The last run that starts at or before `code`.
  const FoldRun* run = std::upper_bound(std::begin(foldRuns), std::end(foldRuns), code,
                                        [](char32_t c, const FoldRun& r) { return c < r.first; });
  if (run == std::begin(foldRuns)) return code;
  --run;
  if (code > run->last || (code - run->first) % run->step != 0) return code;
  return static_cast<char32_t>(static_cast<std::int32_t>(code) + run->delta);
}
