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
#include <xmmintrin.h>
#endif
// Where the compiler can build for AVX2 beside the baseline, the hot loop
// has a version that takes 32 bytes a step, chosen once at start-up.
#if defined(__GNUC__) && defined(__x86_64__)
#define ZARN_AVX2_LOOP 1
#include <immintrin.h>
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

// The hot loops ask for the bytes this far ahead of where they compare: the
// bytes come from other cores, which copied them from the page cache, and
// the processor's own prefetching starts anew after every difference.
constexpr std::size_t prefetchAhead = 4096;

#if defined(__SSE2__)
void prefetchPair(const unsigned char* p, const unsigned char* q, std::size_t i, std::size_t n) {
  if (i + prefetchAhead >= n) return;
  _mm_prefetch(reinterpret_cast<const char*>(p + i + prefetchAhead), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(q + i + prefetchAhead), _MM_HINT_T0);
}
#endif

#if defined(__SSE2__)
// Takes the bytes of p[from, n) and q[from, n) 64 at a time while they are the
// same in both and every 64 of them hold a line feed, counts those line feeds,
// and returns where it stopped: at 64 bytes that differ or hold no line feed,
// or where fewer than 64 are left. This is the hot loop of identical files: it
// reads each byte once, comparing and counting together, and never looks at
// single lines. Counting the line ends of one file is enough, the bytes being
// the same, and while they are this dense no line between them can be too
// long for a width of at least denseLineMax. Each byte of `acc` counts the
// line feeds in its column, at most four a block, so it is summed before 64
// blocks could overflow it.
std::size_t sameDenseLines16(const unsigned char* p, const unsigned char* q, std::size_t from,
                             std::size_t n, qel_count& lines) {
  const __m128i nl = _mm_set1_epi8('\n');
  const __m128i zero = _mm_setzero_si128();
  std::size_t i = from;
  for (bool dense = true; dense && i + 64 <= n;) {
    __m128i acc = zero;
    for (int blocks = 0; blocks < 63 && i + 64 <= n; ++blocks, i += 64) {
      prefetchPair(p, q, i, n);
      const auto* a = reinterpret_cast<const __m128i*>(p + i);
      const auto* b = reinterpret_cast<const __m128i*>(q + i);
      const __m128i a0 = _mm_loadu_si128(a), a1 = _mm_loadu_si128(a + 1);
      const __m128i a2 = _mm_loadu_si128(a + 2), a3 = _mm_loadu_si128(a + 3);
      const __m128i same01 = _mm_and_si128(_mm_cmpeq_epi8(a0, _mm_loadu_si128(b)),
                                           _mm_cmpeq_epi8(a1, _mm_loadu_si128(b + 1)));
      const __m128i same23 = _mm_and_si128(_mm_cmpeq_epi8(a2, _mm_loadu_si128(b + 2)),
                                           _mm_cmpeq_epi8(a3, _mm_loadu_si128(b + 3)));
      const __m128i same = _mm_and_si128(same01, same23);
      const __m128i e0 = _mm_cmpeq_epi8(a0, nl), e1 = _mm_cmpeq_epi8(a1, nl);
      const __m128i e2 = _mm_cmpeq_epi8(a2, nl), e3 = _mm_cmpeq_epi8(a3, nl);
      if (_mm_movemask_epi8(same) != 0xFFFF ||
          _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(e0, e1), _mm_or_si128(e2, e3))) == 0) {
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
#endif

#if defined(ZARN_AVX2_LOOP)
// sameDenseLines16 32 bytes a step; each byte of `acc` counts at most two
// line feeds a block.
__attribute__((target("avx2"))) std::size_t sameDenseLines32(const unsigned char* p,
                                                             const unsigned char* q,
                                                             std::size_t from, std::size_t n,
                                                             qel_count& lines) {
  const __m256i nl = _mm256_set1_epi8('\n');
  const __m256i zero = _mm256_setzero_si256();
  std::size_t i = from;
  for (bool dense = true; dense && i + 64 <= n;) {
    __m256i acc = zero;
    for (int blocks = 0; blocks < 63 && i + 64 <= n; ++blocks, i += 64) {
      prefetchPair(p, q, i, n);
      const auto* a = reinterpret_cast<const __m256i*>(p + i);
      const auto* b = reinterpret_cast<const __m256i*>(q + i);
      const __m256i a0 = _mm256_loadu_si256(a), a1 = _mm256_loadu_si256(a + 1);
      const __m256i same = _mm256_and_si256(_mm256_cmpeq_epi8(a0, _mm256_loadu_si256(b)),
                                            _mm256_cmpeq_epi8(a1, _mm256_loadu_si256(b + 1)));
      const __m256i e0 = _mm256_cmpeq_epi8(a0, nl), e1 = _mm256_cmpeq_epi8(a1, nl);
      const __m256i any = _mm256_or_si256(e0, e1);
      if (_mm256_movemask_epi8(same) != -1 || _mm256_testz_si256(any, any) != 0) {
        dense = false;
        break;
      }
      acc = _mm256_sub_epi8(acc, _mm256_add_epi8(e0, e1));
    }
    const __m256i sums = _mm256_sad_epu8(acc, zero);
    lines += static_cast<qel_count>(_mm256_extract_epi64(sums, 0) + _mm256_extract_epi64(sums, 1) +
                                    _mm256_extract_epi64(sums, 2) + _mm256_extract_epi64(sums, 3));
  }
  return i;
}

const bool haveAvx2 = []() noexcept {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// The bytes from `from` on that both files hold alike, 64 at a time, while
// every 64 hold a line feed, with those line feeds counted to `lines`; where
// it stopped. Nothing is taken at a width below denseLineMax.
std::size_t sameDenseLines(const unsigned char* p, const unsigned char* q, std::size_t from,
                           std::size_t n, qel_count& lines) {
  if (static_cast<std::size_t>(op.width) < denseLineMax) return from;
#if defined(ZARN_AVX2_LOOP)
  if (haveAvx2) return sameDenseLines32(p, q, from, n, lines);
#endif
#if defined(__SSE2__)
  return sameDenseLines16(p, q, from, n, lines);
#else
  (void)p, (void)q, (void)n, (void)lines;
  return from;
#endif
}

// The start of the line that holds offset `at`: one past the last line feed in
// p[from, at), or `from`, itself a line start.
std::size_t lineStart(const unsigned char* p, std::size_t from, std::size_t at) {
  while (at > from && p[at - 1] != '\n') --at;
  return at;
}

// Where the whole text lines that p[0, n) and q[0, n) hold alike end, none of
// them longer than the width; their count goes to `lines`. `ranOut` tells that
// it stopped only for want of bytes, not at a difference or a line too long.
std::size_t sameLines(const unsigned char* p, const unsigned char* q, std::size_t n,
                      qel_count& lines, bool& ranOut) {
  const std::size_t room = static_cast<std::size_t>(op.width) + 1;
  std::size_t off = 0;
  for (;;) {
    // Many lines at once, then the line where that stopped on its own.
    off = lineStart(p, off, sameDenseLines(p, q, off, n, lines));
    const std::size_t left = n - off;
    const auto* nl = static_cast<const unsigned char*>(
        std::memchr(p + off, '\n', left < room ? left : room));
    ranOut = nl == nullptr && left < room;
    if (nl == nullptr) return off;
    const std::size_t end = static_cast<std::size_t>(nl - p) + 1;
    if (std::memcmp(p + off, q + off, end - off) != 0) return off;
    off = end;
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
    const unsigned char* pb = inputBytes(b.in);
    qel_count lines = 0;
    bool more = false;
    std::size_t taken = 0;
    if (op.binary) {
      const std::size_t same = firstDifference(pa, pb, n);
      taken = wholeRecords(same, lines);
      more = same == n;
    } else {
      taken = sameLines(pa, pb, n, lines, more);
    }
    a.in.pos += taken;
    b.in.pos += taken;
    a.lineCount += lines;
    b.lineCount += lines;
    // Stop at a difference, and at a line too long for the width.
    if (!more || lines == 0) return;
  }
}
