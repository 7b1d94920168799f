// The wildcard matcher against a plain reference matcher of the same rules:
// "*" any run of characters, dots included; "?" exactly one character; A-Z and
// a-z alike, and no other characters; the pattern "*.*" matches every name.
// The input: the pattern, a NUL byte, the name (the name is empty without it).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dos/dos_pattern.h"
#include "fuzz_run.h"

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The rules read as a recursion over the pattern from its first character;
// `memo` keeps answers already known (0 unknown, 1 no, 2 yes), so that many
// stars take the product of the lengths at worst.
class Reference {
 public:
  Reference(std::string_view pattern, std::string_view name)
      : p_(pattern), n_(name), memo_((p_.size() + 1) * (n_.size() + 1), 0) {}

  bool matches() { return p_ == "*.*" || match(0, 0); }

 private:
  bool match(std::size_t i, std::size_t j) {
    char& known = memo_[i * (n_.size() + 1) + j];
    if (known == 0) known = decide(i, j) ? 2 : 1;
    return known == 2;
  }

  bool decide(std::size_t i, std::size_t j) {
    if (i == p_.size()) return j == n_.size();
    if (p_[i] == '*') return match(i + 1, j) || (j < n_.size() && match(i, j + 1));
    if (j == n_.size()) return false;
    if (p_[i] == '?' || upper(p_[i]) == upper(n_[j])) return match(i + 1, j + 1);
    return false;
  }

  std::string_view p_, n_;
  std::vector<char> memo_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = text.find('\0');
  const std::string_view pattern = text.substr(0, nul);
  const std::string_view name = nul == std::string_view::npos ? "" : text.substr(nul + 1);
  const bool expected = Reference(pattern, name).matches();
  if (dos_namematch(pattern, name) != expected)
    fuzzFailure("\"%.*s\" against \"%.*s\": the matcher says %s", static_cast<int>(pattern.size()),
                pattern.data(), static_cast<int>(name.size()), name.data(), expected ? "no" : "yes");
  return 0;
}
