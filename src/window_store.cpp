// The windows of the run: every slot's block and each file's input buffer,
// allocated once before the first comparison and released after the last.
#include <cstdlib>

#include "line_store.h"
#include "options.h"
#include "qel.h"
#include "window.h"

namespace {

// Input of each file goes through a buffer of this size, allocated once: large
// enough that big files take few reads, small enough to stay in the cache (a
// larger buffer made a tree of small files measurably slower).
constexpr std::size_t inputCapacity = 64 * 1024;

// From this many lines of look-ahead on, allocating the windows takes long
// enough to tell the user.
constexpr int slowAllocation = 5000;

}  // namespace

void allocateWindows() {
  const std::size_t slots = static_cast<std::size_t>(op.lookAhead);
  const std::size_t keep = static_cast<std::size_t>(op.width) + 1;
  buffA.slots = static_cast<LineRec**>(std::calloc(slots, sizeof(LineRec*)));
  buffB.slots = static_cast<LineRec**>(std::calloc(slots, sizeof(LineRec*)));
  if (buffA.slots == nullptr || buffB.slots == nullptr ||
      !allocInput(buffA.in, inputCapacity, keep) || !allocInput(buffB.in, inputCapacity, keep))
    qel_nomemory("zarn", __LINE__, "can't allocate look-ahead buffers");
  if (op.lookAhead >= slowAllocation)
    qel_warn(1, "allocating look-ahead buffers; this may take a while");
  for (int i = 0; i < op.lookAhead; ++i) {
    buffA.slots[i] = newLineRec(i);
    buffB.slots[i] = newLineRec(i);
  }
  buffA.letter = '1';
  buffB.letter = '2';
}

void releaseWindows() {
  for (int i = 0; i < op.lookAhead; ++i) {
    freeLineRec(buffA.slots[i]);
    freeLineRec(buffB.slots[i]);
  }
  std::free(buffA.slots);
  std::free(buffB.slots);
  buffA.slots = buffB.slots = nullptr;
  freeInput(buffA.in);
  freeInput(buffB.in);
}

