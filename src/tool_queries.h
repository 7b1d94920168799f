// The two questions that every tool of a Linux system answers when it is asked
// nothing else: --help and --version.
#pragma once

#include "run_sequence.h"

/// True when the command line is "--help" or "--version" and nothing more.
/// Anywhere else these are option tokens like any other.
bool isToolQuery(int argc, char** argv);

/// Answers the query on standard output: the help text of /?, or one line with
/// the name, the version, the build and the licence. Returns the exit code, 0:
/// an answer asked for is a success, unlike /?, whose code the DOS callers
/// test.
int answerToolQuery(const char* query, const BuildIdentity& identity);
