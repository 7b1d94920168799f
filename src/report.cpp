// Difference blocks in traditional or UNIX style, verdicts, and the notice
// about a missing file.
#include "report.h"

#include <cstdarg>

#include "dos/dos.h"
#include "line_reader.h"
#include "option_settings.h"
#include "qel.h"
#include "window.h"

namespace {

// A line number in the columns of /F, and one led by a range character.
void printNumber(qel_count n) {
  std::printf(op.lineNumZeros ? "%0*" PRIu64 : "%*" PRIu64, op.lineNumColumns, n);
}
void printRange(char c, qel_count n) {
  std::printf(op.lineNumZeros ? "%c%0*" PRIu64 : "%c%*" PRIu64, c, op.lineNumColumns, n);
}

// The first line of file 1 before an addition, or of file 2 before a deletion.
qel_count lineBefore(const Window& w) {
  return w.used > 0 ? w.slots[0]->lineNo - 1 : w.lineCount;
}

// "12,15c13,16", "2a3,5", "4,5d3": the ranges of a block in UNIX style.
void unixHeader(int d1, int d2) {
  const Window& a = buffA;
  const Window& b = buffB;
  if (d1 == 0) {
    printNumber(lineBefore(a));
    printRange('a', b.slots[0]->lineNo);
    if (d2 > 1) printRange(',', b.slots[d2 - 1]->lineNo);
  } else {
    printNumber(a.slots[0]->lineNo);
    if (d1 > 1) printRange(',', a.slots[d1 - 1]->lineNo);
    if (d2 == 0) {
      printRange('d', lineBefore(b));
    } else {
      printRange('c', b.slots[0]->lineNo);
      if (d2 > 1) printRange(',', b.slots[d2 - 1]->lineNo);
    }
  }
  std::putchar('\n');
}

}  // namespace

int reportBlock() {
  dumpWindows("about to make report");
  const int d1 = eod(buffA);
  const int d2 = eod(buffB);
  if (d1 == 0 && d2 == 0) return 0;
  if (op.quiet >= 3) {
    dropLines(buffA, 0);
    dropLines(buffB, 0);
    return 1;
  }
  if (op.unixStyle)
    unixHeader(d1, d2);
  else if (op.quiet < 2)
    std::putchar('\n');
  showDiffLines(buffA);
  dropLines(buffA, 0);
  if (op.unixStyle && d1 != 0 && d2 != 0) std::fputs("---\n", stdout);
  showDiffLines(buffB);
  dropLines(buffB, 0);
  dumpWindows("finished post-report purge");
  // A long report to a full disk ends when the first write fails.
  qel_checkoutput();
  return 1;
}

const char* verdictText() {
  const bool options = op.collapseBlanks || op.ignoreEmpty || op.ignoreCase;
  const bool chopped = pairTruncated != 0;
  if (op.quiet >= 3) {
    if (!options) return chopped ? "identical/trucated" : "identical";
    return chopped ? "identical/truncated/massaged" : "identical/massaged";
  }
  if (!options) return chopped ? "effectively identical within the /W width" : "identical";
  return chopped ? "effectively identical for the options and /W width"
                 : "effectively identical for the options chosen";
}

void writeVerdict(FILE* out, int blocks, const char* name1, const char* name2) {
  if (op.quiet >= 3) {
    std::printf("%s: %s and %s\n", blocks != 0 ? "different" : verdictText(), name1, name2);
  } else if (blocks == 0) {
    qel_fprintf(out, "** The files are %s.\n", verdictText());
  } else {
    const qel_count lines = buffA.reported + buffB.reported;
    qel_fprintf(out,
                "** The files are significantly different (%" PRIu64 "+%" PRIu64
                " line%s in %d block%s)\n",
                buffA.reported, buffB.reported, lines == 1 ? "" : "s", blocks,
                blocks == 1 ? "" : "s");
  }
}

void complainMissing(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  if (op.quiet >= 3) {
    // The one argument of the format is the name.
    std::printf("not found: %s\n", va_arg(ap, const char*));
    va_end(ap);
    return;
  }
  va_list again;
  va_copy(again, ap);
  qel_vwarn(2, fmt, ap);
  // A report that goes to a file or a pipe records the missing file as well.
  if (op.quiet <= 1 && (!dos::isterminal(1) || !dos::isterminal(2))) {
    std::printf("\n%s warning: ", qel_progname());
    std::vprintf(fmt, again);
    std::putchar('\n');
  }
  va_end(again);
  va_end(ap);
}
