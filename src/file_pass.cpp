// The comparison pass: the one pair of a single compare, or every file found
// for the specs in path A (and below it with /S) against its namesake under
// path B, with the counts of a summary.
#include <cstdio>
#include <string>

#include "file_select.h"
#include "file_specs.h"
#include "options.h"
#include "qel.h"
#include "qel_path.h"
#include "report.h"

using namespace filespec;

namespace {

unsigned long pairsSame = 0;
unsigned long pairsDifferent = 0;
unsigned long pairsMissing = 0;

void countResult(int result) {
  if (result > 0)
    ++pairsDifferent;
  else if (result == 0)
    ++pairsSame;
  else
    ++pairsMissing;
}

// Every file that `spec` finds in the directory of `name1` is compared with
// its namesake in the directory of `name2`.
void compareSpec(std::string& name1, std::size_t pos1, std::string& name2, std::size_t pos2,
                 const char* spec, const char* dir) {
  name1.replace(pos1, std::string::npos, spec);
  qel_debug("CF: check files matching %s ...", name1.c_str());
  static find_t found;
  qel_handle handle = nullptr;
  if (qel_findfirst(name1.c_str(), _A_RDONLY | _A_HIDDEN | _A_SYSTEM, &found, &handle) != 0) {
    qel_debug("CF:     no matching files");
    if (op.complain & 1) complainMissing(name1.c_str(), "no files match %s");
    ++pairsMissing;
    qel_findclose(handle);
    return;
  }
  do {
    qel_debug("CF: -------------------------------------");
    qel_debug("CF:     found %s in %s", found.name.c_str(), dir);
    name1.replace(pos1, std::string::npos, found.name);
    name2.replace(pos2, std::string::npos, found.name);
    countResult(comparePair(FilePair{name1.c_str(), name2.c_str(), 0}));
  } while (qel_findnext(_A_RDONLY | _A_HIDDEN | _A_SYSTEM, &found, handle) == 0);
  qel_findclose(handle);
}

void compareOneDir(const char* dir) {
  qel_debug("CF: entering compareOneDir(%s) ...", dir);
  static std::string name1, name2;
  name1 = dir;
  if (name1.empty() || name1.back() != '\\') name1 += '\\';
  const std::size_t pos1 = name1.size();
  // The walk builds every directory below path A from path A itself.
  const std::string relative = pos1 > pathA.size() ? name1.substr(pathA.size()) : "";
  name2 = pathB + relative;
  const std::size_t pos2 = name2.size();
  qel_debug("CF:     other directory is %s", name2.c_str());
  for (int k = 0; k < filespecCount; ++k) compareSpec(name1, pos1, name2, pos2, filespecs[k], dir);
  qel_debug("CF: ===========================================================");
}

int compareSingle() {
  for (int k = 0; k < 2; ++k)
    if (qel_pathtype(filespecs[k]) != 1)
      qel_fail(QEL_USER_ALERT, 254, "file '%s' does not exist", filespecs[k]);
  return comparePair(FilePair{filespecs[0], filespecs[1], 1}) > 0 ? 1 : 0;
}

int compareMultiple() {
  if (sweeper(pathA.c_str(), walkSubdirs ? -1 : 0, compareOneDir) != 0)
    qel_fail(QEL_USER_ALERT, 254, "path %s does not exist", pathA.c_str());
  const unsigned long total = pairsSame + pairsMissing + pairsDifferent;
  if (total > 1)
    std::fprintf(qel_stderr(),
                 "\n** summary: %lu pairs compared -- same %lu, different %lu, missing %lu\n",
                 total, pairsSame, pairsDifferent, pairsMissing);
  return pairsDifferent != 0 ? 1 : 0;
}

}  // namespace

int compareFiles() {
  pairsSame = pairsDifferent = pairsMissing = 0;
  return singleCompare ? compareSingle() : compareMultiple();
}
