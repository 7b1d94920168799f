// The option parser and the reconciliation over fuzzed tokens. The input:
//   line 1        the value of QEL_ZARN
//   every line after it   one command-line argument, blanks and all
// Every token goes to parseOption as the command line would give it (a token
// that is no option is left, as file selection would take it); then the
// options are reconciled, and the settings must hold what the option module
// promises of them. The same options given first on the command line instead
// of in QEL_ZARN must end the same way and leave the same settings.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "dos/host_fake.h"
#include "fuzz_run.h"
#include "option_parser.h"
#include "option_reconcile.h"
#include "option_settings.h"
#include "qel.h"
#include "qel_options.h"

namespace {

void require(bool holds, const char* what) {
  if (!holds) fuzzFailure("the settings break the rule: %s", what);
}

bool isFlag(int v) { return v == 0 || v == 1; }

void checkSettings() {
  require(op.width >= 2 && op.width <= maxWidth, "width 2 to 32764");
  require(op.lookAhead >= 2 && op.lookAhead <= 32000, "look-ahead 2 to 32000");
  require(op.resyncLines >= 1 && op.resyncLines <= 32000, "resync 1 to 32000");
  require(op.lookAhead >= op.resyncLines + 2, "look-ahead at least resync + 2");
  require(op.quiet >= 0 && op.quiet <= 3, "quietness 0 to 3");
  require(op.complain >= 0 && op.complain <= 3, "/C 0 to 3");
  require(op.stopAfter >= 0 && op.stopAfter <= 32765, "/A 0 to 32765");
  require(op.quiet < 3 || op.stopAfter == 1, "/Q3 stops after one block");
  require(op.quiet < 2 || op.unixStyle == 0, "/Q2 and /Q3 drop /U");
  require(!op.binary || (!op.collapseBlanks && !op.ignoreEmpty), "/R drops /B and /E");
  require(!op.showMassaged || isMassaging(), "/M only with /B or /I");
  require(isFlag(op.binary) && isFlag(op.ignoreCase) && isFlag(op.collapseBlanks) &&
              isFlag(op.debug) && isFlag(op.ignoreEmpty) && isFlag(op.newerSecond) &&
              isFlag(op.showMassaged) && isFlag(op.subdirs) && isFlag(op.unixStyle),
          "flags are 0 or 1");
  require(isFlag(op.exitOnDiff) && isFlag(op.exitOnSame) &&
              (op.exitOnDiff != op.exitOnSame || op.exitOnDiff == 0),
          "exit codes of /0, /1 or the default");
  require(std::memchr(op.lineNumSep, '\0', sizeof op.lineNumSep) != nullptr,
          "separator of at most 6 characters");
  require(std::memchr(op.lineNumFmtC, '\0', sizeof op.lineNumFmtC) != nullptr,
          "line-number format of at most 11 characters");
  require(op.lineNumColumns >= -10 && op.lineNumColumns <= 10, "/F -10 to 10");
}

struct Input {
  std::string env;
  std::vector<std::string> tokens;
};

Input parse(std::string_view data) {
  Input in;
  const std::size_t nl = data.find('\n');
  in.env = std::string(data.substr(0, nl));
  while (data.size() > 0 && data.find('\n') != std::string_view::npos) {
    data.remove_prefix(data.find('\n') + 1);
    in.tokens.emplace_back(data.substr(0, data.find('\n')));
  }
  return in;
}

// The tokens of QEL_ZARN as the environment reader cuts them (up to a NUL byte,
// at blanks and tabs); false when one of them is no option.
bool envTokens(const std::string& env, std::vector<std::string>& tokens) {
  const std::string value(env.c_str());
  for (std::size_t at = 0; at < value.size();) {
    const std::size_t stop = std::min(value.find_first_of(" \t", at), value.size());
    if (stop > at) {
      tokens.push_back(value.substr(at, stop - at));
      if (!qel_isoptionstart(tokens.back()[0])) return false;
    }
    at = stop + 1;
  }
  return true;
}

Options settings;  // what the last run that ended normally left

int parseAll(const std::vector<std::string>& tokens) {
  qel_setidentity("zarn", "1.00", "QEL_ZARN", "Copyright (c) 2026 The zarn authors");
  setDefaultOptions();
  qel_envoptions(parseOption);
  for (const std::string& token : tokens) {
    const bool isOption = parseOption(token.c_str(), 0) != 0;
    require(isOption == qel_isoptionstart(token[0]), "options begin with - or /");
  }
  reconcileOptions();
  checkSettings();
  settings = op;
  return 0;
}

bool sameSettings(const Options& a, const Options& b) {
  return a.binary == b.binary && a.ignoreCase == b.ignoreCase &&
         a.collapseBlanks == b.collapseBlanks && a.complain == b.complain &&
         a.debug == b.debug && a.lookAhead == b.lookAhead && a.ignoreEmpty == b.ignoreEmpty &&
         std::strcmp(a.lineNumSep, b.lineNumSep) == 0 &&
         std::strcmp(a.lineNumFmtC, b.lineNumFmtC) == 0 &&
         a.lineNumColumns == b.lineNumColumns && a.lineNumZeros == b.lineNumZeros &&
         a.newerSecond == b.newerSecond && a.quiet == b.quiet &&
         a.resyncLines == b.resyncLines && a.exitOnDiff == b.exitOnDiff &&
         a.exitOnSame == b.exitOnSame && a.showMassaged == b.showMassaged &&
         a.stopAfter == b.stopAfter && a.subdirs == b.subdirs && a.unixStyle == b.unixStyle &&
         a.width == b.width;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Input in = parse(std::string_view(reinterpret_cast<const char*>(data), size));
  // A debug log (/Dfile) goes to the in-memory host, never to a file of the disk.
  dos::FakeHost host;
  dos::setHost(&host);
  setEnvOptions(in.env);
  const int fromEnv = runFromStart([&] { return parseAll(in.tokens); });
  const Options envSettings = settings;
  std::vector<std::string> tokens;
  if (envTokens(in.env, tokens)) {
    tokens.insert(tokens.end(), in.tokens.begin(), in.tokens.end());
    setEnvOptions("");
    const int fromCommandLine = runFromStart([&] { return parseAll(tokens); });
    require(fromEnv == fromCommandLine, "QEL_ZARN and the command line end alike");
    require(fromEnv != 0 || sameSettings(envSettings, settings),
            "QEL_ZARN and the command line set alike");
  }
  dos::setHost(nullptr);
  return 0;
}
