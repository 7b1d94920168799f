// The file specs of the command line: single compare of two named files, or
// multiple compare of the files of path A against those of path B.
#include "file_specs.h"

#include <new>
#include <string>
#include <vector>

#include "dos/dos.h"
#include "dos/dos_pattern.h"
#include "qel.h"
#include "qel_path.h"

namespace {

const char* firstSpec = nullptr;     // the first spec, as given
std::vector<const char*> filespecs;  // the specs to search (slot 0 set by the analysis)
int filespecCount = 0;               // specs in `filespecs` that count
int singleCompare = 0;             // 1: one pair of named files
int walkSubdirs = 0;               // 1: /S
std::string pathA;                 // directory of the first spec, ending in "\"
std::string pathB;                 // the other path, ending in "\"

// Only the first and the last spec may name a directory or hold a path.
void checkMiddleSpec(const char* spec) {
  if (qel_filebase(spec) != spec)
    qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE,
             "'%s' -- only the first and last file specs may contain paths", spec);
  const std::string joined = qel_filefullname(pathA.c_str(), spec);
  if (qel_pathtype(joined.c_str()) < 0)
    qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE,
             "'%s' is a directory, but only the first and last specs may have paths", spec);
}

void prepareMultiple() {
  if (qel_pathtype(firstSpec) < 0) {
    pathA = firstSpec;
    filespecs[0] = "*.*";
  } else {
    pathA = qel_filedir(firstSpec);
    filespecs[0] = qel_filebase(firstSpec);
  }
  normalizeDir(pathA);
  for (int k = 1; k < filespecCount - 1; ++k) checkMiddleSpec(filespecs[k]);
  const char* last = filespecs[filespecCount - 1];
  if (*qel_filebase(last) != '\0' && qel_pathtype(last) >= 0)
    qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE,
             "multiple compare--final file spec must be a bare drive or path.");
  pathB = last;
  --filespecCount;
  normalizeDir(pathB);
}

}  // namespace

void addFilespec(const char* spec) {
  try {
    filespecs.push_back(filespecs.empty() ? nullptr : spec);
  } catch (const std::bad_alloc&) {
    qel_nomemory("zarn_file", __LINE__, "can't make space for list of file specs");
  }
  if (filespecCount == 0) firstSpec = spec;
  filespecCount = static_cast<int>(filespecs.size());
}

void analyzeFilespecs(int subdirs) {
  // The analysis and a single compare work from one snapshot of the
  // directories they look into; the directory pass takes its own.
  dos::beginpass(nullptr, nullptr);
  walkSubdirs = subdirs != 0;
  if (filespecCount < 2)
    qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE, "comparison requires at least two file specs");
  if (dos_haswild(filespecs[filespecCount - 1]))
    qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE, "last filespec must not contain wild cards ? and *");
  singleCompare =
      filespecCount == 2 && !subdirs && !dos_haswild(firstSpec) && !dos_haswild(filespecs[1]);
  qel_debug("CF: starting with singleCompare==%d", singleCompare);
  qel_debugmore("filespecs: %d   subdirs? %d", filespecCount, subdirs);
  if (singleCompare && qel_pathtype(firstSpec) < 0) singleCompare = 0;
  if (singleCompare && (*qel_filebase(filespecs[1]) == '\0' || qel_pathtype(filespecs[1]) < 0)) {
    singleCompare = 0;
    qel_debug("CF: no base name for second spec, or it's a directory: not single compare");
  }
  if (singleCompare) {
    pathA.clear();
    filespecs[0] = firstSpec;
    return;
  }
  prepareMultiple();
}

void logFilespecs() {
  const bool single = singleCompare != 0;
  qel_debug("CF: %s compare:", single ? "single" : "multiple");
  if (!single) {
    qel_debugmore("path A = %s", pathA.c_str());
    qel_debugmore("path B = %s", pathB.c_str());
  }
  for (int k = 1; k <= filespecCount; ++k)
    qel_debugmore("file %s %d = %s", single ? "spec" : "name(s)", k, filespecs[k - 1]);
}

void freeFilespecs() {
  // The run's own wind-up gives the memory back, as a driver that runs the
  // program again expects.
  std::vector<const char*>().swap(filespecs);
  firstSpec = nullptr;
  filespecCount = 0;
}

void normalizeDir(std::string& dir) {
  if (dir.empty() || dos_isbaredrive(dir)) dir += '.';
  for (char& c : dir)
    if (dos_issep(c)) c = '\\';
  if (!dos_issep(dir.back())) dir += '\\';
}

bool isSingleCompare() { return singleCompare != 0; }
bool walksSubdirs() { return walkSubdirs != 0; }
int specCount() { return filespecCount; }
const char* specAt(int k) { return filespecs[k]; }
const std::string& dirA() { return pathA; }
const std::string& dirB() { return pathB; }
