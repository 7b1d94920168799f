// With /2 the newer file of every pair is file 2.
#include "file_order.h"

#include <ctime>
#include <utility>

#include "dos/dos.h"
#include "qel.h"

namespace {

// The time is formatted only for the debug log: the local-time conversion of
// the run-time may take memory, which comparing a pair otherwise never does.
void logModTime(const char* name, std::time_t mtime) {
  if (!qel_debugon()) return;
  char text[20] = "?";
  if (const std::tm* local = std::localtime(&mtime))
    std::strftime(text, sizeof text, "%Y-%m-%d/%H:%M:%S", local);
  qel_debug("CF: last mod %s file %s", text, name);
}

}  // namespace

void orderByAge(const char** name1, const char** name2) {
  dos::stat_t st1, st2;
  if (dos::_dos_stat(*name1, &st1) != 0 || dos::_dos_stat(*name2, &st2) != 0) {
    qel_debug("CF: _stat('%s') = %d", *name1, dos::_dos_stat(*name1, &st1));
    qel_debug("CF: _stat('%s') = %d", *name2, dos::_dos_stat(*name2, &st2));
    return;
  }
  logModTime(*name1, st1.mtime);
  logModTime(*name2, st2.mtime);
  if (std::difftime(st1.mtime, st2.mtime) > 0.0) std::swap(*name1, *name2);
}
