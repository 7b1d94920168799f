// File selection: the file specs of the command line, single or multiple
// compare, the comparison pass over directories, and the order of a pair.
#pragma once

#include <string>

/// The two files of one comparison; the names are not owned.
struct FilePair {
  const char* name1;
  const char* name2;
  int mustExist;  ///< 1: a file that cannot be opened ends the run
};

/// Collects a file spec; `remaining` counts the arguments from this one on.
void addFilespec(const char* spec, int remaining);
/// Chooses single or multiple compare and checks the specs; failures end the run.
void analyzeFilespecs(int subdirs);
void logFilespecs();
void freeFilespecs();
/// Rewrites a directory spec as a prefix ending in "\".
void normalizeDir(std::string& dir);

/// Runs every comparison; 1 when any pair was different.
int compareFiles();

/// With /2: exchanges the names so that the newer file is second.
void orderByAge(const char** name1, const char** name2);

/// Compares one pair: blocks reported, 0 when no difference was found (or file 1
/// of a group compare could not be opened), -1 when file 2 is missing.
int comparePair(FilePair pair);
