// Names and texts between the program's UTF-8 and Windows' UTF-16, and the
// text of the console writer.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

#include "dos/dos_unicode.h"

namespace dos {
namespace win32 {

// UTF-8 to UTF-16 in `out` (whose capacity is kept from call to call, so that
// the paths of a comparison take no new memory); false for bytes that are no UTF-8.
inline bool toWide(std::string_view s, std::wstring& out) {
  out.clear();
  if (s.empty()) return true;
  if (s.size() > static_cast<std::size_t>(INT_MAX)) return false;
  const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(),
                                      static_cast<int>(s.size()), nullptr, 0);
  if (n <= 0) return false;
  out.resize(static_cast<std::size_t>(n));
  return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, s.data(), static_cast<int>(s.size()),
                               &out[0], n) == n;
}

// UTF-16 to UTF-8. A name that is no well-formed UTF-16 (a lone surrogate) gets
// U+FFFD in its place; such an entry then cannot be opened by that name.
inline bool toUtf8(std::wstring_view w, std::string& out) {
  out.clear();
  if (w.empty()) return true;
  if (w.size() > static_cast<std::size_t>(INT_MAX)) return false;
  const int len = static_cast<int>(w.size());
  const int n = ::WideCharToMultiByte(CP_UTF8, 0, w.data(), len, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return false;
  out.resize(static_cast<std::size_t>(n));
  return ::WideCharToMultiByte(CP_UTF8, 0, w.data(), len, &out[0], n, nullptr, nullptr) == n;
}

// The UTF-16 form of `bytes` for a console whose own code page is `codePage`,
// into `out`, which has room for `room` units; the count of units. Runs of
// UTF-8 come out as such, and a byte that begins no UTF-8 sequence as the
// console would have shown it in its own code page. Each byte gives one unit at
// most but a four-byte sequence, which gives two: room for as many units as
// bytes is enough.
inline std::size_t consoleUnits(std::string_view bytes, UINT codePage, wchar_t* out,
                                std::size_t room) {
  std::size_t units = 0, at = 0;
  char32_t code;
  while (at < bytes.size()) {
    std::size_t end = at;
    while (end < bytes.size()) {
      const std::size_t length = utf8_sequence(bytes, end, code);
      if (length == 0) break;
      end += length;
    }
    if (end > at)
      units += static_cast<std::size_t>(
          ::MultiByteToWideChar(CP_UTF8, 0, bytes.data() + at, static_cast<int>(end - at),
                                out + units, static_cast<int>(room - units)));
    if (end < bytes.size()) {
      const int one = ::MultiByteToWideChar(codePage, 0, bytes.data() + end, 1, out + units,
                                            static_cast<int>(room - units));
      units += one > 0 ? static_cast<std::size_t>(one) : 0;
      ++end;  // past the byte, whatever the code page made of it
    }
    at = end;
  }
  return units;
}

// The bytes at the end of `bytes` that begin a UTF-8 sequence whose remaining
// bytes are still to come.
inline std::size_t unfinishedUtf8(std::string_view bytes) {
  const std::size_t n = bytes.size();
  for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
    const unsigned char b = static_cast<unsigned char>(bytes[n - back]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 1;
    return length > back && b >= 0xC2 && b <= 0xF4 ? back : 0;
  }
  return 0;
}

// How many of the `count` units of `text` one write to the console takes: all,
// up to `limit`, but never the first half of a surrogate pair without the
// second, which the console would show as two broken characters.
inline std::size_t consoleCut(const wchar_t* text, std::size_t count, std::size_t limit) {
  std::size_t n = std::min(count, limit);
  if (n < count && n > 1 && text[n - 1] >= 0xD800 && text[n - 1] <= 0xDBFF) --n;
  return n;
}

}  // namespace win32
}  // namespace dos
