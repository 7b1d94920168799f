// The option record `op` and its defaults. Only the option module
// (option_*.cpp) writes `op`; after reconcileOptions it is read-only.
#pragma once

struct Options {
  int binary;          ///< /R: compare binary records of `width` bytes
  int ignoreCase;      ///< /I: A-Z equal to a-z
  int collapseBlanks;  ///< /B: runs of spaces and tabs count as one space
  int complain;        ///< /C: which missing files are reported (bit 1 specs, bit 2 files)
  int debug;           ///< /D: a debug log was asked for
  int lookAhead;       ///< /L look: lines of look-ahead per file
  int ignoreEmpty;     ///< /E: empty lines are skipped
  char lineNumSep[7];  ///< /N: separator between line number and line
  char lineNumFmtC[12];  ///< the line-number format, as the settings report names it
  int lineNumColumns;  ///< /F: columns of a line number; negative: left-justified
  int lineNumZeros;    ///< /F0n: a right-justified line number is padded with zeros
  int newerSecond;     ///< /2: the newer file of each pair is file 2
  int quiet;           ///< /Q: quietness level 0 to 3
  int resyncLines;     ///< /L ,resync: equal lines needed to end a difference
  int exitOnDiff;      ///< exit code when any pair differed
  int exitOnSame;      ///< exit code when all pairs were identical
  int showMassaged;    ///< /M: reports show lines as massaged
  int stopAfter;       ///< /A: stop a pair after this many blocks; 0 never
  int subdirs;         ///< /S: also compare in subdirectories
  int unixStyle;       ///< /U: differences in UNIX style
  int width;           ///< /W: compared characters per line, or bytes per record
};

extern Options op;

/// The widest line (or record) that /W accepts.
constexpr int maxWidth = 32764;

/// Puts every setting back to its default (start-up, /Z, before the help text).
void setDefaultOptions();
/// The option module as at start-up: the defaults, and no /F read. For a
/// driver that runs the program again in the same process.
void resetOptions();
/// Lines are changed before they are compared (/B or /I).
bool isMassaging();
/// The original text is kept beside the massaged one (massaging without /M).
bool keepsOriginal();
