// Line records and the line store.
#include "line_store.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "line_number.h"
#include "option_settings.h"
#include "qel.h"

unsigned char* tempLine = nullptr;

namespace {

std::size_t textSize = 0;
std::size_t recSize = 0;
bool firstRecord = true;

unsigned char* area1(LineRec* rec) { return reinterpret_cast<unsigned char*>(rec + 1); }

// The shown text is the massaged one when only one text is kept.
int shownLength(const LineRec* rec) {
  return rec->text == rec->matchText ? rec->matchLen : rec->len;
}

// The block layout follows the settings, which do not change once the blocks
// are made.
void computeSizes() {
  const std::size_t width = static_cast<std::size_t>(op.width);
  textSize = op.binary ? width : width + 2;
  recSize = sizeof(LineRec) + textSize;
  if (keepsOriginal()) recSize += op.binary ? width : width + 1;
}

void logSizes() {
  const qel_count slots = 2 * static_cast<qel_count>(op.lookAhead);
  // Each slot holds its block and the ring's pointer to it.
  constexpr std::size_t pointerSize = sizeof(void*);
  qel_debug("CM: approximate memory needed for look-ahead: %" PRIu64 " KB",
            (slots * (recSize + pointerSize) + 512) / 1024);
  qel_debugmore("This includes %u structs of %u bytes", static_cast<unsigned>(slots),
                static_cast<unsigned>(recSize));
}

void showBinary(const unsigned char* bytes, int len) {
  for (int i = 0; i < len; ++i) {
    const unsigned char c = bytes[i];
    if (c >= 0x20 && c <= 0x7E)
      std::putchar(c);
    else
      std::printf("<%02X>", c);
  }
}

// Points the two texts of a block at their places inside it.
void aimLineRec(LineRec* rec) {
  rec->text = area1(rec);
  rec->matchText = keepsOriginal() ? area1(rec) + textSize : area1(rec);
}

}  // namespace

void makeTempLine() {
  tempLine = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(op.width) + 2));
  if (tempLine == nullptr)
    qel_nomemory("zarn_line", __LINE__, "can't make temp buffer for reading lines");
}

void releaseLineStore() {
  std::free(tempLine);
  tempLine = nullptr;
  firstRecord = true;
}

LineRec* newLineRec(int index) {
  computeSizes();
  if (firstRecord) {
    logSizes();
    firstRecord = false;
  }
  auto* rec = static_cast<LineRec*>(std::malloc(recSize));
  if (rec == nullptr)
    qel_nomemory("zarn_line", __LINE__, "\tYou might reduce /L below %d or reduce /W%s", index,
                 keepsOriginal() ? ", or turn on the /M option." : "");
  aimLineRec(rec);
  rec->lineNo = 0;
  rec->matchLen = rec->len = 0;
  return rec;
}

void freeLineRec(LineRec* rec) { std::free(rec); }

int sameLine(const LineRec* a, const LineRec* b) {
  return a->matchLen == b->matchLen &&
         std::memcmp(a->matchText, b->matchText, static_cast<std::size_t>(a->matchLen)) == 0;
}

void showLine(const LineRec* rec, char letter) {
  if (op.unixStyle) {
    std::fputs(letter == '1' ? "< " : "> ", stdout);
  } else {
    // "1.   12>": the letter, the number in its columns, the separator.
    char head[2 + lineNumberRoom + sizeof op.lineNumSep];
    head[0] = letter;
    head[1] = '.';
    std::size_t n =
        2 + formatLineNumber(head + 2, rec->lineNo, op.lineNumColumns, op.lineNumZeros != 0);
    const std::size_t sep = std::strlen(op.lineNumSep);
    std::memcpy(head + n, op.lineNumSep, sep);
    std::fwrite(head, 1, n + sep, stdout);
  }
  if (op.binary)
    showBinary(rec->text, rec->len);
  else
    std::fwrite(rec->text, 1, static_cast<std::size_t>(shownLength(rec)), stdout);
  std::putchar('\n');
}
