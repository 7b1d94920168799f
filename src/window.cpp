// Operations on one look-ahead window.
#include "window.h"

#include <cstdlib>

#include "option_settings.h"
#include "qel.h"

Window buffA, buffB;

namespace {

// The ring position of slot i.
int ringPos(const Window& w, int i) {
  const int p = w.head + i;
  return p < op.lookAhead ? p : p - op.lookAhead;
}

// Slot of the line at ring position p.
int slotOf(const Window& w, int p) {
  const int i = p - w.head;
  return i >= 0 ? i : i + op.lookAhead;
}

// Takes the first n lines out of the index and moves the head past them. An
// empty window starts again from the first block, so that a comparison that
// keeps its windows nearly empty works in the same few blocks all the time
// and keeps them in the cache.
void advanceHead(Window& w, int n) {
  for (int i = 0; i < n; ++i) indexRemove(w.index, ringPos(w, i));
  w.used -= n;
  w.head = w.used == 0 ? 0 : ringPos(w, n);
  w.slots = w.ring + w.head;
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

}  // namespace

bool openWindow(Window& w, const char* name, bool stream, dos::WorkAhead* work) {
  advanceHead(w, w.used);  // the lines left from the pair before
  resetSync(w);
  w.atEof = 0;
  w.lineCount = 0;
  w.reported = 0;
  w.name = name;
  return openInput(w.in, name, stream, work);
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
  advanceHead(w, n);
  resetSync(w);
}

void addLine(Window& w) {
  const LineRec* r = w.slots[w.used];
  indexAdd(w.index, ringPos(w, w.used), hashText(r->matchText, r->matchLen));
  ++w.used;
}

std::uint32_t lineHash(const Window& w, int i) { return w.index.hashes[ringPos(w, i)]; }

int findLine(const Window& w, const LineRec* line, std::uint32_t hash, int from) {
  // A bucket lists its lines oldest first, so the first equal one found at or
  // after `from` is the earliest.
  for (int p = indexFirst(w.index, hash); p != -1; p = indexNext(w.index, p)) {
    const int i = slotOf(w, p);
    if (i >= from && w.index.hashes[p] == hash && sameLine(w.slots[i], line)) return i;
  }
  return -1;
}

int showDiffLines(Window& w) {
  const int n = eod(w);
  for (int i = 0; i < n; ++i) showLine(w.slots[i], w.letter);
  w.reported += static_cast<qel_count>(n);
  return n;
}


void dumpWindows(const char* caption, const Window& a, const Window& b) {
  if (!op.debug) return;
  if (caption[0] != '\0') qel_debug("CP: %s", caption);
  dumpWindow("buffA", a);
  dumpWindow("buffB", b);
}
