// The line reader: appends the next line or binary record of a file to its
// window, cutting over-long lines, stripping trailing blanks and massaging for
// /B and /I.
#include "line_reader.h"

#include <cstring>

#include "option_settings.h"
#include "qel.h"
#include "qel_chars.h"

namespace {

// Most characters chopped from one line in the run: only the run's wind-up
// reads it, to advise a width.
qel_count longest = 0;

// Skips the rest of an over-long line up to and including its line feed;
// returns the number of characters skipped before it.
qel_count skipRestOfLine(InputBuffer& in) {
  qel_count skipped = 0;
  for (;;) {
    const std::size_t avail = fillInput(in, 1);
    if (avail == 0) return skipped;
    const unsigned char* p = inputBytes(in);
    const auto* nl = static_cast<const unsigned char*>(std::memchr(p, '\n', avail));
    const std::size_t n = nl != nullptr ? static_cast<std::size_t>(nl - p) : avail;
    skipped += n;
    in.pos += nl != nullptr ? n + 1 : n;
    if (nl != nullptr) return skipped;
  }
}

// Reads up to width + 1 characters, through the first line feed, into tempLine;
// returns their number, 0 at the end of the file.
std::size_t takeLine(InputBuffer& in) {
  const std::size_t room = static_cast<std::size_t>(op.width) + 1;
  const std::size_t avail = fillInput(in, room);
  const unsigned char* p = inputBytes(in);
  const std::size_t limit = avail < room ? avail : room;
  const auto* nl = static_cast<const unsigned char*>(std::memchr(p, '\n', limit));
  const std::size_t n = nl != nullptr ? static_cast<std::size_t>(nl - p) + 1 : limit;
  std::memcpy(tempLine, p, n);
  in.pos += n;
  return n;
}

// A text line into tempLine; its length after stripping, or -1 at end of file.
int readTextLine(Window& w, int& truncated) {
  for (;;) {
    std::size_t n = takeLine(w.in);
    if (n == 0) return -1;
    ++w.lineCount;
    const std::size_t width = static_cast<std::size_t>(op.width);
    if (n == width + 1 && tempLine[width] != '\n') {
      n = width;
      const qel_count chopped = 1 + skipRestOfLine(w.in);
      truncated = 1;
      qel_warn(0, "%s line %" PRIu64 ": last %" PRIu64 " char%s chopped", w.name, w.lineCount,
               chopped, chopped == 1 ? "" : "s");
      if (chopped > longest) longest = chopped;
    }
    while (n > 0 && qel_isblank(tempLine[n - 1])) --n;
    if (n > 0 || !op.ignoreEmpty) return static_cast<int>(n);
  }
}

int readRecord(Window& w) {
  const std::size_t width = static_cast<std::size_t>(op.width);
  const std::size_t avail = fillInput(w.in, width);
  const std::size_t n = avail < width ? avail : width;
  if (n == 0) return -1;
  std::memcpy(tempLine, inputBytes(w.in), n);
  w.in.pos += n;
  ++w.lineCount;
  return static_cast<int>(n);
}

// Collapses blanks (/B) and folds case (/I) from tempLine into `out`.
int massage(int len, unsigned char* out) {
  int written = 0;
  bool collapsed = false;
  for (int i = 0; i < len; ++i) {
    const unsigned char c = tempLine[i];
    if (op.collapseBlanks && qel_isblank(c)) {
      if (!collapsed) out[written++] = ' ';
      collapsed = true;
    } else {
      out[written++] = op.ignoreCase && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
      collapsed = false;
    }
  }
  return written;
}

}  // namespace

qel_count longestChop() { return longest; }

void resetLongestChop() { longest = 0; }

int readLine(Window& w, int& truncated) {
  if (w.atEof) return 0;
  const int len = op.binary ? readRecord(w) : readTextLine(w, truncated);
  if (len < 0) {
    w.atEof = 1;
    return 0;
  }
  LineRec* r = w.slots[w.used];
  r->len = len;
  const bool text = !op.binary;
  if (keepsOriginal() || !isMassaging()) {
    std::memcpy(r->text, tempLine, static_cast<std::size_t>(len));
    if (text) r->text[len] = '\0';
  }
  if (isMassaging()) {
    r->matchLen = massage(len, r->matchText);
    if (text) r->matchText[r->matchLen] = '\0';
  } else {
    r->matchLen = len;
  }
  r->lineNo = w.lineCount;
  addLine(w);
  return 1;
}
