// The run of zarn: identity, options, file specs, the line store, every
// comparison, and the exit code.
#pragma once

/// The build's texts that the banner and the debug header show.
struct BuildIdentity {
  const char* version;
  const char* copyright;
  const char* date;          ///< in the form that __DATE__ gives
  const char* time;          ///< in the form that __TIME__ gives
  const char* compiler;      ///< the compiler and its version number ("g++ 12.2.0")
  const char* licence = "";  ///< the licence's name, for --version
};

/// One whole run over the command line; returns the exit code. A failure ends
/// the process where it is found, unless qel_setexit and dos::setabnormalend
/// turned that end into something else.
int runZarn(int argc, char** argv, const BuildIdentity& identity);

/// Releases what a run holds: the line store, the file specs, the debug log.
/// The run's own wind-up; a driver whose run was ended early calls it as well.
void releaseRun();
