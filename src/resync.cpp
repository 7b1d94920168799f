// The resync search. Scanning every slot of one window for every slot of the
// other costs the square of the look-ahead per difference; the windows' line
// indexes give the earliest equal line of the other window at once, so the
// search visits the slots of the outer window only (or none, when a single
// line is searched for) and still finds the pair that the full scan finds
// first.
#include "resync.h"

#include "option_settings.h"
#include "qel.h"

namespace {

struct SlotPair {
  int i1, i2;
};

// The first pair of equal lines, in the order of a scan of the slots of `a`
// from from1, each against those of `b` from from2; i1 is -1 when there is none.
// (A search from the last slot of an empty window starts at slot -1: there is
// nothing to scan.)
SlotPair firstEqualPair(const Window& a, const Window& b, int from1, int from2) {
  if (from1 < 0) from1 = 0;
  if (from2 < 0) from2 = 0;
  if (from1 >= a.used || from2 >= b.used) return {-1, -1};
  if (from2 == b.used - 1) {
    // Only one line of `b` is scanned: the earliest equal line of `a`.
    return {findLine(a, b.slots[from2], lineHash(b, from2), from1), from2};
  }
  for (int i1 = from1; i1 < a.used; ++i1) {
    const int i2 = findLine(b, a.slots[i1], lineHash(a, i1), from2);
    if (i2 != -1) return {i1, i2};
  }
  return {-1, -1};
}

void setCandidate(Window& a, Window& b, int i1, int i2) {
  a.syncAt = i1;
  b.syncAt = i2;
  a.matches = b.matches = 1;
}

}  // namespace

int seekResync(Window& a, Window& b, int from1, int from2) {
  for (SlotPair p = firstEqualPair(a, b, from1, from2); p.i1 != -1;
       p = firstEqualPair(a, b, 0, from2)) {
    int i1 = p.i1;
    int i2 = p.i2;
    while (i1 > 0 && i2 > 0 && sameLine(a.slots[i1 - 1], b.slots[i2 - 1])) {
      --i1;
      --i2;
    }
    if (i1 != 0 || i2 != 0) {
      setCandidate(a, b, i1, i2);
      dumpWindows("initial resync", a, b);
      return 1;
    }
    // The match reaches the heads of both windows: those lines are equal and
    // nothing is to be reported. The scan starts again from the head of `a`.
    dropLines(a, 1);
    dropLines(b, 1);
    // A search for a new line of file 2 goes on from that line's new slot.
    if (from2 > 0) --from2;
  }
  resetSync(a);
  resetSync(b);
  return 0;
}

int confirmResync(Window& a, Window& b) {
  int k1 = a.syncAt + a.matches;
  int k2 = b.syncAt + b.matches;
  while (k1 < a.used && k2 < b.used && a.matches < op.resyncLines) {
    if (sameLine(a.slots[k1], b.slots[k2])) {
      ++a.matches;
      ++b.matches;
      ++k1;
      ++k2;
      continue;
    }
    qel_debug("CP: resync aborted in midstream! %c.%" PRIu64 " =/= %c.%" PRIu64, a.letter,
              a.slots[k1]->lineNo, b.letter, b.slots[k2]->lineNo);
    if (a.matches > 1) dumpWindows("", a, b);
    if (seekResync(a, b, a.used - 1, 0) == 0 && seekResync(a, b, 0, b.used - 1) == 0) break;
    k1 = a.syncAt + a.matches;
    k2 = b.syncAt + b.matches;
  }
  return a.matches > 0 ? 1 : 0;
}
