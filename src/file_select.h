// File selection: the file specs of the command line, single or multiple
// compare, the comparison pass over directories, and the order of a pair.
#pragma once

#include <string>

/// Collects a file spec; `remaining` counts the arguments from this one on.
void addFilespec(const char* spec, int remaining);
/// Chooses single or multiple compare and checks the specs; failures end the run.
void analyzeFilespecs(int subdirs);
void logFilespecs();
void freeFilespecs();
/// Rewrites a directory spec as a prefix ending in "\".
void normalizeDir(std::string& dir);

// What the analysis leaves for the comparison pass, which only reads it.
bool isSingleCompare();        ///< one pair of named files
bool walksSubdirs();           ///< /S: the directories below path A as well
int specCount();               ///< the specs to search in each directory
const char* specAt(int k);     ///< spec `k`, from 0
const std::string& dirA();     ///< path A: the first spec's directory, ending in "\"
const std::string& dirB();     ///< path B: the last spec, ending in "\"

/// Runs every comparison; 1 when any pair was different.
int compareFiles();

/// With /2: exchanges the names so that the newer file is second.
void orderByAge(const char** name1, const char** name2);
