// Operations on one look-ahead window.
#include "window.h"

#include "options.h"
#include "qel.h"

Window buffA, buffB;

bool openWindow(Window& w, const char* name, bool stream) {
  resetSync(w);
  w.atEof = 0;
  w.used = 0;
  w.lineCount = 0;
  w.reported = 0;
  w.name = name;
  return openInput(w.in, name, stream);
}

void closeWindow(Window& w) { closeInput(w.in); }

void resetSync(Window& w) {
  w.matches = 0;
  w.syncAt = -1;
}

int eod(const Window& w) { return w.matches < op.resyncLines ? w.used : w.syncAt; }

void dropLines(Window& w, int n) {
  if (n < 1) n = w.syncAt == -1 ? w.used : w.syncAt + op.resyncLines;
  if (n > w.used) n = w.used;
  for (int i = n; i < w.used; ++i) moveLineRec(w.slots[i - n], w.slots[i]);
  w.used -= n;
  resetSync(w);
}

int showDiffLines(Window& w) {
  const int n = eod(w);
  for (int i = 0; i < n; ++i) showLine(w.slots[i], w.letter);
  w.reported += static_cast<qel_count>(n);
  return n;
}

void dumpWindow(const char* label, const Window& w) {
  if (w.syncAt != -1)
    qel_debugtext("%s CP: %s used %d, eod %d, syncAt %d(%" PRIu64 "), matches %d",
                  qel_progname(), label, w.used, eod(w), w.syncAt, w.slots[w.syncAt]->lineNo,
                  w.matches);
  else
    qel_debugtext("%s CP: %s used %d, eod %d, no sync", qel_progname(), label, w.used, eod(w));
  if (w.atEof) qel_debugtext(", at EOF");
  if (w.used != 0) {
    qel_debugtext(", line #s");
    for (int i = 0; i < w.used; ++i) qel_debugtext(" %" PRIu64, w.slots[i]->lineNo);
  }
  qel_debugtext("\n");
}

void dumpWindows(const char* caption) {
  if (!op.debug) return;
  if (caption[0] != '\0') qel_debug("CP: %s", caption);
  dumpWindow("buffA", buffA);
  dumpWindow("buffB", buffB);
}
