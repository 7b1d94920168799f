// Difference blocks in traditional or UNIX style, verdicts, and the notice
// about a missing file.
#include "report.h"

#include <cstring>

#include "dos/dos.h"
#include "line_number.h"
#include "option_settings.h"
#include "qel.h"

namespace {

// A line number in the columns of /F, and one led by a range character.
void printNumber(qel_count n) {
  char text[lineNumberRoom];
  std::fwrite(text, 1, formatLineNumber(text, n, op.lineNumColumns, op.lineNumZeros != 0), stdout);
}
void printRange(char c, qel_count n) {
  std::putchar(c);
  printNumber(n);
}

// The first line of file 1 before an addition, or of file 2 before a deletion.
qel_count lineBefore(const Window& w) {
  return w.used > 0 ? w.slots[0]->lineNo - 1 : w.lineCount;
}

// "12,15c13,16", "2a3,5", "4,5d3": the ranges of a block in UNIX style.
void unixHeader(const Window& a, const Window& b, int d1, int d2) {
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

// Describes a pair without differences.
const char* verdictText(int truncated) {
  const bool options = op.collapseBlanks || op.ignoreEmpty || op.ignoreCase;
  const bool chopped = truncated != 0;
  if (op.quiet >= 3) {
    if (!options) return chopped ? "identical/trucated" : "identical";
    return chopped ? "identical/truncated/massaged" : "identical/massaged";
  }
  if (!options) return chopped ? "effectively identical within the /W width" : "identical";
  return chopped ? "effectively identical for the options and /W width"
                 : "effectively identical for the options chosen";
}

}  // namespace

int reportBlock(Window& a, Window& b) {
  dumpWindows("about to make report", a, b);
  const int d1 = eod(a);
  const int d2 = eod(b);
  if (d1 == 0 && d2 == 0) return 0;
  if (op.quiet >= 3) {
    dropLines(a, 0);
    dropLines(b, 0);
    return 1;
  }
  // A report of many small blocks writes a few short pieces for each.
  struct Held {
    Held() { qel_holdoutput(); }
    ~Held() { qel_releaseoutput(); }
  } held;
  if (op.unixStyle)
    unixHeader(a, b, d1, d2);
  else if (op.quiet < 2)
    std::putchar('\n');
  showDiffLines(a);
  dropLines(a, 0);
  if (op.unixStyle && d1 != 0 && d2 != 0) std::fputs("---\n", stdout);
  showDiffLines(b);
  dropLines(b, 0);
  dumpWindows("finished post-report purge", a, b);
  // A long report to a full disk ends when the first write fails.
  qel_checkoutput();
  return 1;
}


void writeVerdict(FILE* out, const Window& a, const Window& b, int blocks, int truncated) {
  if (op.quiet >= 3) {
    std::printf("%s: %s and %s\n", blocks != 0 ? "different" : verdictText(truncated), a.name,
                b.name);
  } else if (blocks == 0) {
    qel_fprintf(out, "** The files are %s.\n", verdictText(truncated));
  } else {
    const qel_count lines = a.reported + b.reported;
    qel_fprintf(out,
                "** The files are significantly different (%" PRIu64 "+%" PRIu64
                " line%s in %d block%s)\n",
                a.reported, b.reported, lines == 1 ? "" : "s", blocks, blocks == 1 ? "" : "s");
  }
}

void complainMissing(const char* format, const char* name) {
  // The name takes the place of the one "%s"; the rest is written as it stands,
  // so no other argument can be asked for.
  const char* at = std::strstr(format, "%s");
  const int before = static_cast<int>(at != nullptr ? at - format : std::strlen(format));
  const char* after = at != nullptr ? at + 2 : "";
  if (op.quiet >= 3) {
    std::printf("not found: %s\n", name);
    return;
  }
  qel_warn(2, "%.*s%s%s", before, format, name, after);
  // A report that goes to a file or a pipe records the missing file as well.
  if (op.quiet <= 1 && (!dos::isterminal(1) || !dos::isterminal(2)))
    std::printf("\n%s warning: %.*s%s%s\n", qel_progname(), before, format, name, after);
}
