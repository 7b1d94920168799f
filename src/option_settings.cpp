// The option record and its defaults.
#include "option_settings.h"

#include <cstring>

#include "option_state.h"
#include "qel.h"

// Holds the option record and the state gathered while options are read, restores their defaults,
// and derives from the record whether lines are massaged.
Options op;

namespace optstate {
int letterFlags[26];
int lineNumWidth = 0;
int lineNumZeroPad = 0;
}  // namespace optstate

// Leaves lineNumZeroPad as it stands, so a leading zero already read survives this call;
// resetOptions clears it.
void setDefaultOptions() {
  op.showMassaged = op.binary = op.ignoreCase = op.collapseBlanks = op.complain = 0;
  op.debug = 0;
  qel_debugclose();
  op.lookAhead = 20;
  op.ignoreEmpty = 0;
  // sizeof counts the terminating null, so two bytes are copied.
  std::memcpy(op.lineNumSep, ">", sizeof ">");
  optstate::lineNumWidth = 0;
  op.newerSecond = op.quiet = 0;
  qel_setquiet(0);
  op.resyncLines = 2;
  op.exitOnDiff = op.exitOnSame = QEL_EXIT_TRUE;
  op.stopAfter = op.subdirs = op.unixStyle = 0;
  op.width = 254;
  std::memset(optstate::letterFlags, 0, sizeof optstate::letterFlags);
}

void resetOptions() {
  setDefaultOptions();
  optstate::lineNumZeroPad = 0;
}

bool isMassaging() { return op.collapseBlanks != 0 || op.ignoreCase != 0; }

bool keepsOriginal() { return op.showMassaged == 0 && isMassaging(); }
