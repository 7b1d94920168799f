// Line records: one block per slot of the look-ahead windows, allocated once,
// holding a line (or binary record) with the text to compare and the text to
// show.
#pragma once

#include <cstddef>

#include "qel.h"

struct LineRec {
  unsigned char* matchText;  ///< the text that sameLine compares; inside this block
  unsigned char* text;       ///< the text that showLine displays; inside this block
  qel_count lineNo;          ///< line (or record) number in its file, from 1
  int matchLen;              ///< bytes of matchText
  int len;                   ///< bytes read for the line, trailing blanks stripped
};

/// Where the line reader puts each line before it goes into a block.
extern unsigned char* tempLine;

void makeTempLine();
/// Releases the temporary read buffer; the blocks of a later run are laid out
/// for the settings of that run.
void releaseLineStore();
/// A new block for slot `index` (named only when memory runs out).
LineRec* newLineRec(int index);
void freeLineRec(LineRec* rec);
/// 1 when the two lines are equal for the comparison.
int sameLine(const LineRec* a, const LineRec* b);
/// Writes one line of a difference block to standard output.
void showLine(const LineRec* rec, char letter);
