// Option values and the options of the environment variable.
#pragma once

/// True for the characters that begin an option token, "-" and "/".
inline bool qel_isoptionstart(char c) { return c == '-' || c == '/'; }

/// Reads the signed decimal value after the option letter (or the comma) at
/// `scan`, checks it against `smallest`..`largest` and leaves `scan` on its last
/// character. Ends the run with a user alert when there is no number or it is out
/// of range; `optName`, `token` and `source` serve only for those messages.
int qel_optvalue(const char*& scan, int smallest, int largest, const char* optName,
                 const char* token, const char* source);

/// Hands every blank-separated token of the environment variable named by the
/// identity to `handler` (with the source flag 1); a token that does not begin
/// with "-" or "/" ends the run.
void qel_envoptions(int (*handler)(const char* token, int fromEnvironment));
