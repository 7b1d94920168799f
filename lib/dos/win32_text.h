// Names and texts between the program's UTF-8 and Windows' UTF-16.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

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

}  // namespace win32
}  // namespace dos
