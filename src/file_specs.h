// The file specs of the command line: single compare of two named files, or
// multiple compare of the files of path A against those of path B.
#pragma once

#include <string>

/// Collects a file spec, in command-line order.
void addFilespec(const char* spec);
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
