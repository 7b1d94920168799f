// Settling the options that conflict, once all of them are read, and building
// the line-number formats of the report.
#include "option_reconcile.h"

#include <cstddef>
#include <cstdio>

#include "option_settings.h"
#include "option_state.h"
#include "qel.h"

namespace {

void warnIgnored(const char* setName, const char* ignoredName) {
  qel_warn(2, "The /%s option is set; therefore /%s is ignored.", setName, ignoredName);
}

// The layout of a line number: its columns, with zeros or blanks, and the same
// layout as a format text for the settings report, which has always named it
// this way: "%c", then "." in the traditional style, "%0" or "%", the /F width,
// "lu", and "%s" for the separator in the traditional style. The report itself
// prints with formats of its own, checked by the compiler, that fit a count.
void buildLineNumFormats() {
  op.lineNumColumns = optstate::lineNumWidth;
  op.lineNumZeros = optstate::lineNumZeroPad;
  const int n = std::snprintf(op.lineNumFmtC, sizeof op.lineNumFmtC, "%%c%s%s%dlu%s",
                              op.unixStyle ? "" : ".", optstate::lineNumZeroPad ? "%0" : "%",
                              optstate::lineNumWidth, op.unixStyle ? "" : "%s");
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof op.lineNumFmtC)
    qel_fail(QEL_FAILURE, QEL_EXIT_INTERNAL, "internal error at op.lineNumFmtC");
}

}  // namespace

void reconcileOptions() {
  using optstate::flag;
  op.showMassaged = flag('M');
  op.binary = flag('R');
  op.ignoreCase = flag('I');
  op.collapseBlanks = flag('B');
  op.ignoreEmpty = flag('E');
  op.subdirs = flag('S');
  op.unixStyle = flag('U');

  if (op.binary) {
    if (op.collapseBlanks) {
      op.collapseBlanks = 0;
      warnIgnored("R (binary)", "B");
    }
    if (op.ignoreEmpty) {
      op.ignoreEmpty = 0;
      warnIgnored("R (binary)", "E");
    }
  }
  if (op.quiet >= 2) {
    if (op.unixStyle) {
      warnIgnored("Q2 or Q3", "U (UNIX output)");
      op.unixStyle = 0;
    }
    if (op.quiet >= 3) {
      if (flag('A')) qel_warn(2, "With /Q3, /A1 is implied.");
      op.stopAfter = 1;
      if (flag('F')) warnIgnored("Q3", "F");
    }
  }
  if ((op.unixStyle || op.quiet >= 3) && flag('N')) warnIgnored("Q3 or U", "N");
  if (op.showMassaged && !isMassaging()) {
    qel_warn(2, "The /M option has meaning only when /B or /I is set.");
    op.showMassaged = 0;
  }
  if (op.lookAhead - op.resyncLines < 2)
    qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE,
             "/L option: lookahead must be at least 2 greater than resync.");
  // Files are always read byte for byte on this host: no mode to switch.
  buildLineNumFormats();
}
