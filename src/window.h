// The look-ahead windows: for each file of a pair, the lines not yet matched or
// reported, in file order, in a fixed row of op.lookAhead slots.
#pragma once

#include <cstdint>

#include "input_buffer.h"
#include "line_index.h"
#include "line_store.h"
#include "qel.h"

struct Window {
  char letter = ' ';           ///< '1' for buffA, '2' for buffB
  InputBuffer in;              ///< the open file and its buffer
  const char* name = nullptr;  ///< the file name; not owned
  int atEof = 0;               ///< the end of the file has been reached
  qel_count lineCount = 0;     ///< lines or records read, skipped ones included
  qel_count reported = 0;      ///< lines shown in difference blocks
  int used = 0;                ///< slots holding lines
  int syncAt = -1;             ///< first slot of the resync candidate, -1 none
  int matches = 0;             ///< equal line pairs counted for the candidate
  LineRec** slots = nullptr;   ///< slot i holds slots[i]: a view into `ring` from `head`
  /// The op.lookAhead blocks in a ring, listed twice over so that the slots
  /// from any head are one row. Purging moves the head: no block is copied.
  LineRec** ring = nullptr;
  int head = 0;                ///< ring position of slot 0
  LineIndex index;             ///< the lines in the slots by their compared text
};

extern Window buffA, buffB;

/// Resets the window and opens its file, taking it from `work` where that
/// opened it ahead; false when it cannot be opened.
bool openWindow(Window& w, const char* name, bool stream, dos::WorkAhead* work = nullptr);
void closeWindow(Window& w);
void resetSync(Window& w);
/// Lines at the head of the window that belong to the current difference.
int eod(const Window& w);
/// Removes `n` lines from the head (n < 1: the difference and its resync lines).
void dropLines(Window& w, int n);
/// Takes the line that the reader put into slot `used` into the window.
void addLine(Window& w);
/// The earliest slot at or after `from` whose line equals `line`, -1 none.
/// `hash` is the hash of the line's compared text (lineHash).
int findLine(const Window& w, const LineRec* line, std::uint32_t hash, int from);
/// The hash of the compared text of the line in slot `i`.
std::uint32_t lineHash(const Window& w, int i);
/// Shows the difference lines at the head; returns their number.
int showDiffLines(Window& w);
/// Both windows into the debug log, after `caption` unless it is empty.
void dumpWindows(const char* caption, const Window& a, const Window& b);
