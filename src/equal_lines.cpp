// The fast path of a comparison: while both windows are empty, lines that are
// byte for byte the same in both files would each be read, found equal at the
// heads of both windows and dropped at once. Taking them straight from the two
// input buffers gives the same result without copying a line.
#include <cstring>
#include <initializer_list>

#include "line_reader.h"
#include "options.h"
#include "qel.h"
#include "window.h"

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

// Bytes of the whole text lines, none longer than the width, that lie in the
// first `same` bytes of `p`; their count goes to `lines`.
std::size_t wholeLines(const unsigned char* p, std::size_t same, qel_count& lines) {
  const std::size_t room = static_cast<std::size_t>(op.width) + 1;
  std::size_t off = 0;
  for (;;) {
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
