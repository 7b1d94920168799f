// The comparison of one pair of files: both are read alternately into their
// windows, equal lines leave at once, and after a difference both windows are
// searched for a place where the files agree again for op.resyncLines lines.
#include "compare_pair.h"

#include <cstdio>

#include "dos/dos.h"
#include "equal_lines.h"
#include "file_order.h"
#include "line_reader.h"
#include "option_settings.h"
#include "qel.h"
#include "report.h"
#include "resync.h"
#include "window.h"

namespace {

#ifdef ZARN_NO_EQUAL_LINES_FAST_PATH
constexpr bool equalLinesFastPath = false;  // a test build: every line through the reader
#else
constexpr bool equalLinesFastPath = true;
#endif

// Reads one line into the window that is behind; returns when a block limit
// (/A) was reached or both windows are done. A chopped line sets `truncated`.
int compareLines(Window& a, Window& b, int& truncated) {
  const int L = op.lookAhead;
  const int S = op.stopAfter;
  int blocks = 0;
  for (;;) {
    if (equalLinesFastPath && a.used == 0 && b.used == 0 && !a.atEof && !b.atEof)
      skipEqualLines(a, b);
    bool added = false;
    if (a.used < L && (b.used >= a.used || b.atEof) && readLine(a, truncated)) {
      added = true;
      if (a.matches == 0) seekResync(a, b, a.used - 1, 0);
    }
    if (!added && b.used < L && (b.used < a.used || a.atEof) && readLine(b, truncated) &&
        b.matches == 0)
      seekResync(a, b, 0, b.used - 1);
    if (a.matches > 0) confirmResync(a, b);
    if (a.matches >= op.resyncLines) {
      blocks += reportBlock(a, b);
      if (S != 0 && blocks >= S) return blocks;
    }
    if ((!a.atEof && a.used < L) || (!b.atEof && b.used < L)) continue;
    qel_debug("CP: both files at an end");
    if (a.used != 0 || b.used != 0) blocks += reportBlock(a, b);
    return blocks;
  }
}

void writeFooter(FILE* out, const Window& a, const Window& b, double seconds, int blocks) {
  qel_fprintf(out, "\n** Time: %0.1lf s", seconds);
  if (a.atEof && b.atEof)
    qel_fprintf(out, "    %s in file 1: %" PRIu64 "   file 2: %" PRIu64 "\n",
                op.binary ? "Blocks" : "Lines", a.lineCount, b.lineCount);
  else if (op.stopAfter != 0 && blocks >= op.stopAfter)
    qel_fputs("; compare stopped before end of files (/A option)\n", out);
  else if (a.atEof || b.atEof)
    qel_fprintf(out, "; file %c ended before file %c\n", a.atEof ? a.letter : b.letter,
                a.atEof ? b.letter : a.letter);
  else
    qel_fprintf(out, "; %d lines (/L) from both files with no match\n", op.lookAhead);
}

// File 2 of the pair cannot be opened: fatal in a single compare, else the
// pair is missing, and complained about as /C asks.
int missingSecond(const FilePair& pair) {
  qel_debug("CF:     bypassed: other file '%s' not found", pair.name2);
  if (pair.mustExist)
    qel_fail(QEL_USER_ALERT, QEL_EXIT_FILE, "file '%s' not found for comparison", pair.name2);
  if (op.complain & 2) complainMissing("%s not found in second directory", pair.name2);
  return -1;
}

}  // namespace

int comparePair(FilePair pair) {
  FILE* out = op.quiet >= 2 ? stderr : stdout;
  qel_debug("CF: comparing '%s' and '%s'", pair.name1, pair.name2);
  if (op.newerSecond) orderByAge(&pair.name1, &pair.name2);
  // A file named on the command line may be a pipe or a device, read to its
  // end; the files of a group compare are regular files only.
  const bool stream = pair.mustExist != 0;
  // A counterpart that the listing of its directory does not show as a file
  // is missing before anything is opened: file 1 is not opened for a pair
  // that cannot be compared.
  if (!stream && !dos::listedfile(pair.name2)) return missingSecond(pair);
  if (!openWindow(buffA, pair.name1, stream, pair.ahead)) {
    if (pair.mustExist)
      qel_fail(QEL_USER_ALERT, QEL_EXIT_FILE, "file '%s' not found for comparison", pair.name1);
    // A file that was found but never read is no "same" pair: it counts as
    // missing, and the user is told.
    qel_warn(2, "file '%s' not found for comparison", pair.name1);
    return -1;
  }
  if (!openWindow(buffB, pair.name2, stream, pair.ahead)) {
    closeWindow(buffA);
    return missingSecond(pair);
  }
  if (op.quiet < 3)
    qel_fprintf(out, "\n** comparing (1) %s and (2) %s\n", pair.name1, pair.name2);
  const long start = dos::clockms();
  int truncated = 0;  // some line of this pair was chopped
  const int blocks = compareLines(buffA, buffB, truncated);
  const long elapsed = dos::clockms() - start;
  const double seconds = static_cast<double>(elapsed) / 1000.0;
  qel_debug("CP: end compare in %ld clocks, %0.1lf s elapsed", elapsed, seconds);
  if (op.quiet == 0) writeFooter(out, buffA, buffB, seconds, blocks);
  writeVerdict(out, buffA, buffB, blocks, truncated);
  qel_checkoutput();
  closeWindow(buffA);
  closeWindow(buffB);
  return blocks;
}
