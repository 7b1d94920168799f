// The help text (/?) and the settings report of the debug log.
#include "option_help.h"

#include <cstdlib>

#include "option_settings.h"
#include "option_state.h"
#include "qel.h"

namespace {

// Holds the fixed help text and turns the current settings into sentences for the debug log.
// showHelp walks this table and fills each null entry with a line built from the default settings;
// the entries carry no key, so their order here must match the cases of its switch. The report
// functions only read the settings, mostly from op, which reconcileOptions fills from the option
// flags, so their output describes the run only after that call.
const char* const helpLines[] = {
    "usage (1): ZARN [options] file1 file2 [>report]",
    "   or (2): ZARN [options] files other-path [>report]",
    "",
    "Form (1) compares single files. Either or both may have paths.",
    "Form (2) compares groups of files. files is one or more file specs, possibly",
    "with wildcards. The first one of files may have a path.",
    "",
    "Options begin with a - or / character and can come before, among, or after the",
    "file specs.",
    "",
    "Options affecting input files:",
    "  /R       Compare files as binary, not text.",
    "  /Wwidth  With text files, compare only the first 'width' characters of each",
    "           line; with binary files, read 'width' characters at a time.",
    nullptr,  // default width
    "  /S       After comparing the indicated files, work down through the sub-",
    "           directory tree and compare files.",
    "  /B       Collapse all runs of spaces and/or tabs to a single space.",
    "  /E       Ignore empty lines.",
    "Options affecting comparison:",
    "  /I       Ignore case: treat A-Z as equal to a-z.",
    "  /Llook,resync  When a difference is found, look ahead 'look' lines for",
    "           matching lines, and require 'resync' consecutive lines to match.",
    nullptr,  // default look-ahead and resync
    "  /2       Rearrange comparisons so that the newer file of each pair is always",
    "           second.",
    "  /Cn      Complain about expected files not found. 'n' may be",
    "           0 = don't complain about missing files",
    "           1 = complain about file specs not found in the first directory",
    "           2 = complain when file in first dir has no counterpart in second dir",
    "           3 = complain about both types of missing files",
    "  /An      Stop reading any given pair of files after reporting 'n' blocks of",
    "           differences. The default, /A0, means to read every file to the end",
    "           and report all differences.",
    "Options affecting output:",
    "  /U       Display diffs in UNIX style.",
    "  /Fn      Line numbers take 'n' columns, right justified.",
    "  /F-n     Line numbers take 'n' columns, left justified.",
    "                   Default: display each line number with no padding.",
    "  /Nstr    Separate line numbers from lines with 'str' (1-6 characters).",
    nullptr,  // default separator
    "  /M       Display lines as massaged by the /B or /I option.",
    "General options:",
    "  /?       Display this message.",
    "  /0       Set ERRORLEVEL to 0 if there were differences in any files,",
    "                          or 1 if all files were identical.",
    "  /1       Set ERRORLEVEL to 1 if there were differences in any files,",
    "                          or 0 if all files were identical.",
    "  /Dfile   Append debugging information to the file. Plain /D sends debug",
    "           info to stderr; /D- sends it to stdout.",
    "  /Qlevel  Set quietness level (default 0). 'level' may be",
    "           0 = display all messages",
    "           1 = suppress program logo, warning messages for truncated lines, and",
    "               line counts of compared files",
    "           2 = suppress the above as well as blank lines between difference",
    "               blocks; send headers and footers to stderr",
    "           3 = don't show differing lines, only whether each pair of files had",
    "               any differences",
    "  /Z       Reset all options to default values.",
    "",
    "TIP: Type 'zarn /? | more' to paginate this help message.",
};

// /W and /S are reported in both modes. /B and /E are left out for binary files because
// reconcileOptions has already switched them off there.
void reportInput() {
  qel_debug("CC: These option settings affect input:");
  if (op.binary) {
    qel_debugmore("(/R) all files are read as binary");
    qel_debugmore("(/W%d) files are read %d characters at a time", op.width, op.width);
  } else {
    qel_debugmore("(no /R) all files are read as text");
    qel_debugmore("(/W%d) only the first %d characters of each line are compared", op.width,
                  op.width);
    // The two inserts change together: with /B set the line reads "(/B) runs of spaces/tabs are
    // collapsed", without it "(no /B) runs of spaces/tabs are not collapsed".
    qel_debugmore("(%s/B) runs of spaces/tabs are%s collapsed to one space",
                  op.collapseBlanks ? "" : "no ", op.collapseBlanks ? "" : " not");
    qel_debugmore("(%s/E) empty lines are %s", op.ignoreEmpty ? "" : "no ",
                  op.ignoreEmpty ? "ignored" : "treated like any other lines");
  }
  qel_debugmore("(%s/S) files in subdirectories will%s also be compared",
                op.subdirs ? "" : "no ", op.subdirs ? "" : " not");
}

void reportComparison() {
  qel_debug("CC: These option settings affect comparison:");
  qel_debugmore("(%s/I) A-Z compare %s a-z", op.ignoreCase ? "" : "no ",
                op.ignoreCase ? "the same as" : "different from");
  // This call and the next print one sentence over two log lines, so they must stay together and
  // in this order.
  qel_debugmore("(/L%d,%d) look ahead %d lines to try to find the end of a ", op.lookAhead,
                op.resyncLines, op.lookAhead);
  qel_debugmore("          difference block, and require %d line%s to resync", op.resyncLines,
                op.resyncLines == 1 ? "" : "s");
  if (op.newerSecond)
    qel_debugmore("(/2) put newer file second in every comparison");
  else
    qel_debugmore("(no /2) compare files in command-line order");
  // The words tell only whether there are complaints at all; which kind of missing file is meant
  // shows only in the digit, 1 to 3, as the help text explains.
  qel_debugmore("(/C%d) %scomplain about missing files", op.complain,
                op.complain != 0 ? "" : "don't ");
  // 0 stands for no limit, not for stopping at once. Under /Q3 reconcileOptions sets the limit to
  // 1, so the log then shows /A1 even if the user gave another value or none.
  if (op.stopAfter != 0)
    qel_debugmore("(/A%d) stop reading each file after %d difference block%s", op.stopAfter,
                  op.stopAfter, op.stopAfter == 1 ? "" : "s");
  else
    qel_debugmore("(/A0) read all files to the end and report all differences");
}

void reportOutput() {
  qel_debug("CC: These option settings affect output:");
  // The separator is reported for the traditional style only, since showLine starts a UNIX-style
  // line with "< " or "> " and prints no number. At /Q2 and above reconcileOptions has cleared /U,
  // so the traditional branch is taken.
  if (op.unixStyle) {
    qel_debugmore("(/U) differing lines will be displayed in UNIX style");
  } else {
    qel_debugmore("(no /U) differing lines will be displayed in traditional style");
    qel_debugmore("(/N%s) line number and line separated by '%s'", op.lineNumSep,
                  op.lineNumSep);
  }
  // The sign of the width holds the justification and its absolute value the columns: -4 is
  // reported as left justified in 4 columns. It is the same value that reconcileOptions copies to
  // op.lineNumColumns for showLine.
  const int width = optstate::lineNumWidth;
  // The format goes in as an argument, so its own percent signs are printed and not interpreted.
  // For /F5 in the traditional style it reads "%c.%5lu%s"; zero padding shows only there, as
  // "%05lu".
  qel_debugmore("(/F%d) line numbers %s justified in %d columns, format %s", width,
                width < 0 ? "left" : "right", std::abs(width), op.lineNumFmtC);
  // A /M given without /B or /I is reported as not set, because reconcileOptions clears it when
  // there is no massaging to show.
  if (op.showMassaged)
    qel_debugmore("(/M) massaged lines will be shown in difference reports");
  else
    qel_debugmore("(no /M) reports will show lines as originally read from file");
}

void reportGeneral() {
  qel_debug("CC: These general options are set:");
  switch (op.quiet) {
    case 0: qel_debugmore("(/Q0) all messages will be displayed"); break;
    case 1:
      qel_debugmore("(/Q1) suppress logo, individual line truncation warnings,");
      qel_debugmore("      and summary counts");
      break;
    case 2: qel_debugmore("(/Q2) show only the lines that are different"); break;
    // Stands for level 3, as parseQuiet accepts no level above it.
    default: qel_debugmore("(/Q3) one line of output per pair of files compared"); break;
  }
  // /0 and /1 each give the two fields opposite codes, so equal values mean that neither option is
  // in force.
  if (op.exitOnDiff == op.exitOnSame) {
    qel_debugmore("(no /0 or /1) ERRORLEVEL always 0 if program runs to completion");
  } else {
    // The code for differing files also serves as the name of the option, which works because /0
    // returns 0 and /1 returns 1 when files differ.
    qel_debugmore("(/%d) ERRORLEVEL returns %d if any files compare different", op.exitOnDiff,
                  op.exitOnDiff);
    qel_debugmore("                         %d if no differences at all", op.exitOnSame);
  }
}

}  // namespace

// Resets every option first, so that the filled-in lines show the defaults and not values parsed
// before /?. The settings read so far are lost, which does no harm in applyOption, as it ends the
// run right afterwards.
void showHelp() {
  setDefaultOptions();
  qel_banner(nullptr);
  int placeholder = 0;
  for (const char* line : helpLines) {
    if (line != nullptr) {
      // Passing the text through "%s" lets a help line contain a percent sign without being read
      // as a format.
      qel_printline("%s", line);
      continue;
    }
    // Counts the null entries met so far: the first gives the width, the second the look-ahead and
    // resync, and any later one the separator. A new null entry needs its own case at the matching
    // position.
    switch (placeholder++) {
      case 0: qel_printline("           Default width: %d", op.width); break;
      case 1: qel_printline("           Default: /L%d,%d", op.lookAhead, op.resyncLines); break;
      default: qel_printline("           Default: \"%s\"", op.lineNumSep); break;
    }
  }
}

void reportOptions() {
  reportInput();
  reportComparison();
  reportOutput();
  reportGeneral();
}
