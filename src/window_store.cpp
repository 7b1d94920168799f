// The windows of the run: every slot's block, the ring that holds them, the
// line index and each file's input buffer, allocated once before the first
// comparison and released after the last.
#include "window_store.h"

#include <cstdlib>

#include "option_settings.h"
#include "qel.h"

namespace {

// Each file is read through a buffer of this size, allocated once: large
// reads cost fewer system calls, and two buffers still fit in the processor's
// cache beside the rest of the program.
constexpr std::size_t readSize = std::size_t{128} * 1024;

// From this many lines of look-ahead on, allocating the windows takes long
// enough to tell the user.
constexpr int slowAllocation = 5000;

}  // namespace

bool allocWindow(Window& w, std::size_t bufferSize) {
  const std::size_t slots = static_cast<std::size_t>(op.lookAhead);
  const std::size_t keep = static_cast<std::size_t>(op.width) + 1;
  // The ring holds pointers to the blocks, not the blocks themselves.
  // NOLINTNEXTLINE(bugprone-sizeof-expression)
  w.ring = static_cast<LineRec**>(std::calloc(2 * slots, sizeof(LineRec*)));
  w.slots = w.ring;
  w.head = 0;
  w.used = 0;
  return w.ring != nullptr && allocIndex(w.index, op.lookAhead) &&
         allocInput(w.in, bufferSize, keep);
}

void placeBlock(Window& w, int i, LineRec* rec) { w.ring[i] = w.ring[i + op.lookAhead] = rec; }

void freeWindow(Window& w) {
  if (w.ring != nullptr)
    for (int i = 0; i < op.lookAhead; ++i) freeLineRec(w.ring[i]);
  std::free(w.ring);
  w.ring = w.slots = nullptr;
  freeIndex(w.index);
  freeInput(w.in);
}

void allocateWindows() {
  if (!allocWindow(buffA, readSize) || !allocWindow(buffB, readSize))
    qel_nomemory("zarn", __LINE__, "can't allocate look-ahead buffers");
  if (op.lookAhead >= slowAllocation)
    qel_warn(1, "allocating look-ahead buffers; this may take a while");
  for (int i = 0; i < op.lookAhead; ++i) {
    placeBlock(buffA, i, newLineRec(i));
    placeBlock(buffB, i, newLineRec(i));
  }
  buffA.letter = '1';
  buffB.letter = '2';
}

void releaseWindows() {
  freeWindow(buffA);
  freeWindow(buffB);
}
