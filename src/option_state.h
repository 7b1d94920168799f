// The state of the options while they are read: private to the option module
// (option_*.cpp), which settles it into `op` in reconcileOptions.
#pragma once

namespace optstate {
extern int letterFlags[26];  ///< toggles and explicit uses, by letter
extern int lineNumWidth;     ///< /F: the signed width
extern int lineNumZeroPad;   ///< /F: the value began with "0"
inline int& flag(char letter) { return letterFlags[letter - 'A']; }
}  // namespace optstate
