// Options from the environment variable, applied before the command line.
#include <cstdlib>
#include <cstring>
#include <memory>

#include "dos/dos_streams.h"
#include "qel.h"
#include "qel_options.h"

void qel_envoptions(int (*handler)(const char* token, int fromEnvironment)) {
  const char* value = dos::environmentvalue(qel_envvarname());
  if (value == nullptr) return;
  // The tokens are cut in a copy, never in the environment itself.
  const std::size_t size = std::strlen(value) + 1;
  // The copy is released however the loop is left, a bad token included.
  std::unique_ptr<char, decltype(&std::free)> copy(static_cast<char*>(std::malloc(size)),
                                                   &std::free);
  if (copy == nullptr)
    qel_nomemory("swenvs", __LINE__, "can't allocate %d characters for environment variable",
                 static_cast<int>(size));
  std::memcpy(copy.get(), value, size);
  for (char* token = std::strtok(copy.get(), " \t"); token != nullptr;
       token = std::strtok(nullptr, " \t")) {
    if (!qel_isoptionstart(token[0]))
      qel_fail(QEL_USER_ALERT, QEL_EXIT_USAGE,
               "bad token '%s' in environment variable %s -- options must start with - or /",
               token, qel_envvarname());
    handler(token, 1);
  }
}
