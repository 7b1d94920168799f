// The wildcard matcher against a plain reference matcher of the same rules:
// "*" any run of characters, dots included; "?" exactly one character, or
// none where it stands in the run of "?"s just before a dot or at the end of
// the pattern; every other character stands for itself without regard to
// case; a pattern with wildcards that ends in "." matches the names without a
// dot that the pattern without its last dots matches; the pattern "*.*"
// matches every name. A character is one UTF-8 sequence of a name in UTF-8,
// where case is Unicode's simple case folding; in a name that is no UTF-8 it is
// one byte, and only A-Z and a-z are alike. The reference reads its folding from
// Unicode's CaseFolding.txt itself (ZARN_CASEFOLDING, or Debian's unicode-data),
// not from the matcher's generated table, and it also checks that the folded
// form of a plain name agrees with matching.
// The input: the pattern, a NUL byte, the name (the name is empty without it).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "dos/dos_pattern.h"
#include "fuzz_run.h"

namespace {

std::map<std::uint32_t, std::uint32_t> simpleFolding;

// The C and S lines of CaseFolding.txt: "code; status; mapping; # name".
void readFolding() {
  const char* path = std::getenv("ZARN_CASEFOLDING");
  if (path == nullptr) path = "/usr/share/unicode/CaseFolding.txt";
  std::ifstream in(path);
  if (!in) fuzzFailure("cannot read %s (install the Debian package unicode-data)", path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t first = line.find(';'), second = line.find(';', first + 1);
    if (second == std::string::npos) continue;
    const std::string status = line.substr(first + 1, second - first - 1);
    if (status != " C" && status != " S") continue;
    simpleFolding[std::stoul(line.substr(0, first), nullptr, 16)] =
        std::stoul(line.substr(second + 1), nullptr, 16);
  }
  if (simpleFolding.size() < 1000) fuzzFailure("%s holds too few foldings", path);
}

// The well-formed UTF-8 byte sequences, as the Unicode standard lists them: the
// ranges of the lead byte and of the byte after it; later bytes are 80..BF.
struct Form {
  unsigned char leadLow, leadHigh, secondLow, secondHigh;
  int length;
};
const Form forms[] = {
    {0x00, 0x7F, 0, 0, 1},       {0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3}, {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4},
};

// The length of the well-formed sequence at `at`, 0 when there is none.
int formAt(std::string_view s, std::size_t at) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[at + i]); };
  for (const Form& f : forms) {
    if (b(0) < f.leadLow || b(0) > f.leadHigh) continue;
    if (s.size() - at < static_cast<std::size_t>(f.length)) return 0;
    if (f.length > 1 && (b(1) < f.secondLow || b(1) > f.secondHigh)) return 0;
    for (int i = 2; i < f.length; ++i)
      if (b(i) < 0x80 || b(i) > 0xBF) return 0;
    return f.length;
  }
  return 0;
}

std::uint32_t codeOf(std::string_view s, std::size_t at, int length) {
  static const unsigned char leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  std::uint32_t code = static_cast<unsigned char>(s[at]) & leadBits[length];
  for (int i = 1; i < length; ++i)
    code = code << 6 | (static_cast<unsigned char>(s[at + i]) & 0x3F);
  return code;
}

bool isUtf8(std::string_view s) {
  for (std::size_t at = 0; at < s.size();) {
    const int length = formAt(s, at);
    if (length == 0) return false;
    at += static_cast<std::size_t>(length);
  }
  return true;
}

// One unit of a pattern or a name: a wildcard, or a character to compare.
constexpr std::int64_t kStar = -1, kAny = -2, kAnyOrNone = -3;

std::int64_t folded(std::uint32_t code) {
  const auto found = simpleFolding.find(code);
  return found == simpleFolding.end() ? code : found->second;
}

// The units of `s`: characters when `utf8`, else bytes. A byte that starts no
// sequence in a text read as UTF-8 gets a value beyond every character.
std::vector<std::int64_t> unitsOf(std::string_view s, bool utf8, bool wildcards) {
  std::vector<std::int64_t> units;
  for (std::size_t at = 0; at < s.size();) {
    const unsigned char byte = static_cast<unsigned char>(s[at]);
    if (wildcards && (byte == '*' || byte == '?')) {
      units.push_back(byte == '*' ? kStar : kAny);
      ++at;
      // The "?"s of a run that ends at a dot or at the end may be left out.
      if (at == s.size() || s[at] == '.')
        for (std::size_t k = units.size(); k-- > 0 && (units[k] == kAny || units[k] == kAnyOrNone);)
          units[k] = kAnyOrNone;
    } else if (!utf8) {
      units.push_back(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte);
      ++at;
    } else if (const int length = formAt(s, at)) {
      units.push_back(folded(codeOf(s, at, length)));
      at += static_cast<std::size_t>(length);
    } else {
      units.push_back(0x200000 + byte);
      ++at;
    }
  }
  return units;
}

// The rules read as a recursion over the pattern from its first unit; `memo`
// keeps answers already known (0 unknown, 1 no, 2 yes), so that many stars take
// the product of the lengths at worst.
class Reference {
 public:
  Reference(std::string_view pattern, std::string_view name)
      : noDot_(endsInDot(pattern)),
        whole_(withoutLastDots(pattern) == "*.*"),
        p_(unitsOf(withoutLastDots(pattern), isUtf8(name), true)),
        n_(unitsOf(name, isUtf8(name), false)),
        memo_((p_.size() + 1) * (n_.size() + 1), 0),
        hasDot_(name.find('.') != std::string_view::npos) {}

  bool matches() {
    if (noDot_ && hasDot_) return false;
    return whole_ || match(0, 0);
  }

 private:
  bool match(std::size_t i, std::size_t j) {
    char& known = memo_[i * (n_.size() + 1) + j];
    if (known == 0) known = decide(i, j) ? 2 : 1;
    return known == 2;
  }

  // A pattern with wildcards that ends in "." asks for a name without a dot.
  static bool endsInDot(std::string_view pattern) {
    return pattern.find_first_of("*?") != std::string_view::npos && !pattern.empty() &&
           pattern.back() == '.';
  }
  static std::string_view withoutLastDots(std::string_view pattern) {
    if (!endsInDot(pattern)) return pattern;
    return pattern.substr(0, pattern.find_last_not_of('.') + 1);
  }

  bool decide(std::size_t i, std::size_t j) {
    if (i == p_.size()) return j == n_.size();
    if (p_[i] == kStar) return match(i + 1, j) || (j < n_.size() && match(i, j + 1));
    if (p_[i] == kAnyOrNone && match(i + 1, j)) return true;
    if (j == n_.size()) return false;
    if (p_[i] == kAny || p_[i] == kAnyOrNone || p_[i] == n_[j]) return match(i + 1, j + 1);
    return false;
  }

  bool noDot_, whole_;
  std::vector<std::int64_t> p_, n_;
  std::vector<char> memo_;
  bool hasDot_;
};

void report(const char* what, std::string_view pattern, std::string_view name, bool expected) {
  fuzzFailure("\"%.*s\" against \"%.*s\": %s says %s", static_cast<int>(pattern.size()),
              pattern.data(), static_cast<int>(name.size()), name.data(), what,
              expected ? "no" : "yes");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzing();
  readFolding();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = text.find('\0');
  const std::string_view pattern = text.substr(0, nul);
  const std::string_view name = nul == std::string_view::npos ? "" : text.substr(nul + 1);
  const bool expected = Reference(pattern, name).matches();
  if (dos_namematch(pattern, name) != expected) report("the matcher", pattern, name, expected);
  if (!dos_haswild(pattern) && (dos_foldname(pattern) == dos_foldname(name)) != expected)
    report("comparing folded names", pattern, name, expected);
  return 0;
}
