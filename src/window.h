// The look-ahead windows: for each file of a pair, the lines not yet matched or
// reported, in file order, in a fixed row of op.lookAhead slots.
#pragma once

#include "input_buffer.h"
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
  LineRec** slots = nullptr;   ///< op.lookAhead blocks
};

extern Window buffA, buffB;

/// Allocates both windows of the run (every slot's block, each input buffer);
/// memory that runs out ends the run.
void allocateWindows();
/// Releases what allocateWindows took.
void releaseWindows();
/// Resets the window and opens its file; false when it cannot be opened.
bool openWindow(Window& w, const char* name, bool stream);
void closeWindow(Window& w);
void resetSync(Window& w);
/// Lines at the head of the window that belong to the current difference.
int eod(const Window& w);
/// Removes `n` lines from the head (n < 1: the difference and its resync lines).
void dropLines(Window& w, int n);
/// Shows the difference lines at the head; returns their number.
int showDiffLines(Window& w);
void dumpWindow(const char* label, const Window& w);
void dumpWindows(const char* caption);
