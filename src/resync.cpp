// The resync search. Scanning every slot of one window for every slot of the
// other costs the square of the look-ahead per difference; the windows' line
// indexes give the earliest equal line of the other window at once, so the
// search visits the slots of the outer window only (or none, when a single
// line is searched for) and still finds the pair that the full scan finds
// first.
#include "resync.h"

#include "option_settings.h"
#include "qel.h"
#include "window.h"

namespace {

Window& A = buffA;
Window& B = buffB;

struct SlotPair {
  int i1, i2;
};

// The first pair of equal lines, in the order of a scan of A's slots from
// from1, each against B's slots from from2; i1 is -1 when there is none.
// (A search from the last slot of an empty window starts at slot -1: there is
// nothing to scan.)
SlotPair firstEqualPair(int from1, int from2) {
  if (from1 < 0) from1 = 0;
  if (from2 < 0) from2 = 0;
  if (from1 >= A.used || from2 >= B.used) return {-1, -1};
  if (from2 == B.used - 1) {
    // Only one line of B is scanned: the earliest equal line of A.
    return {findLine(A, B.slots[from2], lineHash(B, from2), from1), from2};
  }
  for (int i1 = from1; i1 < A.used; ++i1) {
    const int i2 = findLine(B, A.slots[i1], lineHash(A, i1), from2);
    if (i2 != -1) return {i1, i2};
  }
  return {-1, -1};
}

void setCandidate(int i1, int i2) {
  A.syncAt = i1;
  B.syncAt = i2;
  A.matches = B.matches = 1;
}

}  // namespace

int seekResync(int from1, int from2) {
  for (SlotPair p = firstEqualPair(from1, from2); p.i1 != -1; p = firstEqualPair(0, from2)) {
    int i1 = p.i1;
    int i2 = p.i2;
    while (i1 > 0 && i2 > 0 && sameLine(A.slots[i1 - 1], B.slots[i2 - 1])) {
      --i1;
      --i2;
    }
    if (i1 != 0 || i2 != 0) {
      setCandidate(i1, i2);
      dumpWindows("initial resync");
      return 1;
    }
    // The match reaches the heads of both windows: those lines are equal and
    // nothing is to be reported. The scan starts again from A's head.
    dropLines(A, 1);
    dropLines(B, 1);
    // A search for a new line of file 2 goes on from that line's new slot.
    if (from2 > 0) --from2;
  }
  resetSync(A);
  resetSync(B);
  return 0;
}

int confirmResync() {
  int k1 = A.syncAt + A.matches;
  int k2 = B.syncAt + B.matches;
  while (k1 < A.used && k2 < B.used && A.matches < op.resyncLines) {
    if (sameLine(A.slots[k1], B.slots[k2])) {
      ++A.matches;
      ++B.matches;
      ++k1;
      ++k2;
      continue;
    }
    qel_debug("CP: resync aborted in midstream! %c.%" PRIu64 " =/= %c.%" PRIu64, A.letter,
              A.slots[k1]->lineNo, B.letter, B.slots[k2]->lineNo);
    if (A.matches > 1) dumpWindows("");
    if (seekResync(A.used - 1, 0) == 0 && seekResync(0, B.used - 1) == 0) break;
    k1 = A.syncAt + A.matches;
    k2 = B.syncAt + B.matches;
  }
  return A.matches > 0 ? 1 : 0;
}
