// The fast path of a comparison: while both windows are empty, lines that are
// byte for byte the same in both files would each be read, found equal at the
// heads of both windows and dropped at once. Taking them straight from the two
// input buffers gives the same result without copying a line.
#include "equal_lines.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "option_settings.h"
#include "qel.h"

namespace {

// Offset of the first byte that differs in the first `n` bytes, or `n`: large
// steps while the bytes agree, then smaller ones down to the byte.
std::size_t firstDifference(const unsigned char* a, const unsigned char* b, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t step : {std::size_t{4096}, std::size_t{256}, std::size_t{16}})
    while (i + step <= n && std::memcmp(a + i, b + i, step) == 0) i += step;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

// A run of 64 bytes in which each holds a line feed has no line longer than
// this between two of them.
constexpr std::size_t denseLineMax = 2 * 64 - 2;

#if defined(__SSE2__)
// Counts the line feeds of p[from, n) 64 bytes at a time while every 64 bytes
// hold one, and returns where it stopped: at 64 bytes without a line feed, or
// where fewer than 64 are left. This is the hot loop of identical files. It
// never looks at single lines: the equal bytes of both files hold the same
// line ends, so counting them in one file is enough, and while they are this
// dense no line between them can be too long for a width of at least
// denseLineMax. Each byte of `acc` counts the line feeds in its column, at
// most four a block, so it is summed before 64 blocks could overflow it.
std::size_t countDenseLines(const unsigned char* p, std::size_t from, std::size_t n,
                            qel_count& lines) {
  if (static_cast<std::size_t>(op.width) < denseLineMax) return from;
  const __m128i nl = _mm_set1_epi8('\n');
  const __m128i zero = _mm_setzero_si128();
  std::size_t i = from;
  for (bool dense = true; dense && i + 64 <= n;) {
    __m128i acc = zero;
    for (int blocks = 0; blocks < 63 && i + 64 <= n; ++blocks, i += 64) {
      const auto* q = reinterpret_cast<const __m128i*>(p + i);
      const __m128i e0 = _mm_cmpeq_epi8(_mm_loadu_si128(q), nl);
      const __m128i e1 = _mm_cmpeq_epi8(_mm_loadu_si128(q + 1), nl);
      const __m128i e2 = _mm_cmpeq_epi8(_mm_loadu_si128(q + 2), nl);
      const __m128i e3 = _mm_cmpeq_epi8(_mm_loadu_si128(q + 3), nl);
      if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(e0, e1), _mm_or_si128(e2, e3))) == 0) {
        dense = false;
        break;
      }
      // A line feed compares as -1: subtracting it counts one.
      acc = _mm_sub_epi8(acc, _mm_add_epi8(_mm_add_epi8(e0, e1), _mm_add_epi8(e2, e3)));
    }
    const __m128i sums = _mm_sad_epu8(acc, zero);
    lines += static_cast<qel_count>(_mm_cvtsi128_si32(sums)) +
             static_cast<qel_count>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
  }
  return i;
}
#else
std::size_t countDenseLines(const unsigned char*, std::size_t from, std::size_t, qel_count&) {
  return from;
}
#endif

// The start of the line that holds offset `at`: one past the last line feed in
// p[from, at), or `from`, itself a line start.
std::size_t lineStart(const unsigned char* p, std::size_t from, std::size_t at) {
  while (at > from && p[at - 1] != '\n') --at;
  return at;
}

// Bytes of the whole text lines, none longer than the width, that lie in the
// first `same` bytes of `p`; their count goes to `lines`.
std::size_t wholeLines(const unsigned char* p, std::size_t same, qel_count& lines) {
  const std::size_t room = static_cast<std::size_t>(op.width) + 1;
  std::size_t off = 0;
  for (;;) {
    // Many lines at once, then the line where that stopped on its own.
    off = lineStart(p, off, countDenseLines(p, off, same, lines));
    const std::size_t left = same - off;
    const auto* nl = static_cast<const unsigned char*>(
        std::memchr(p + off, '\n', left < room ? left : room));
    if (nl == nullptr) return off;
    off = static_cast<std::size_t>(nl - p) + 1;
    ++lines;
  }
}

// Bytes of the whole records in the first `same` bytes; their count to `records`.
std::size_t wholeRecords(std::size_t same, qel_count& records) {
  const std::size_t width = static_cast<std::size_t>(op.width);
  records = same / width;
  return records * width;
}

}  // namespace

void skipEqualLines(Window& a, Window& b) {
  // Enough bytes for one whole line or record; less than that only at the end
  // of a file, which the line reader handles.
  const std::size_t want = static_cast<std::size_t>(op.width) + (op.binary ? 0 : 1);
  for (;;) {
    const std::size_t availA = fillInput(a.in, want);
    const std::size_t availB = fillInput(b.in, want);
    if (availA < want || availB < want) return;
    const std::size_t n = availA < availB ? availA : availB;
    const unsigned char* pa = inputBytes(a.in);
    const std::size_t same = firstDifference(pa, inputBytes(b.in), n);
    qel_count lines = 0;
    const std::size_t taken = op.binary ? wholeRecords(same, lines) : wholeLines(pa, same, lines);
    a.in.pos += taken;
    b.in.pos += taken;
    a.lineCount += lines;
    b.lineCount += lines;
    // Stop at a difference, and at a line too long for the width.
    if (same < n || lines == 0) return;
  }
}
