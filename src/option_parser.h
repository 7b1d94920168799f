// The option tokens of the environment variable and the command line.
#pragma once

/// Applies every option of one token; 0 when the token is not an option (a file
/// spec), else 1. Errors end the run.
int parseOption(const char* token, int fromEnvironment);
