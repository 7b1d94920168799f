// Wildcard matching and path text of the platform layer (see dos_pattern.h).
#include "dos/dos_pattern.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "dos/dos_unicode.h"

namespace {

char upperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// A byte that is no character of a name in UTF-8 (in a pattern) gets a value
// that no character has, so that it matches nothing there.
constexpr char32_t kNoCharacter = 0x110000;

// The unit of matching at `text[at]`, folded, and its length: one character when
// the name is in UTF-8, else one byte, whose case counts only for A-Z.
std::size_t unitAt(std::string_view text, std::size_t at, bool utf8, char32_t& folded) {
  const unsigned char byte = static_cast<unsigned char>(text[at]);
  if (!utf8) {
    folded = static_cast<unsigned char>(lowerAscii(static_cast<char>(byte)));
    return 1;
  }
  char32_t code;
  const std::size_t length = utf8_sequence(text, at, code);
  if (length == 0) {
    folded = kNoCharacter + byte;
    return 1;
  }
  folded = unicode_simplefold(code);
  return length;
}

// Applies the components of `text` from `from` on to `parts`: "." stays, ".."
// drops the last component (none at the root), empty components between doubled
// separators count for nothing.
void applyComponents(std::string_view text, std::size_t from,
                     std::vector<std::string_view>& parts) {
  std::size_t start = from;
  while (start <= text.size()) {
    std::size_t stop = start;
    while (stop < text.size() && !dos_issep(text[stop])) ++stop;
    const std::string_view part = text.substr(start, stop - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = stop + 1;
  }
}

}  // namespace

std::size_t dos_drivelen(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return 0;
  const char letter = upperAscii(path[0]);
  return (letter >= 'A' && letter <= 'Z') ? 2 : 0;
}

bool dos_haswild(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

bool dos_isdotentry(std::string_view name) { return name == "." || name == ".."; }

bool dos_spellable(std::string_view name) { return name.find('\\') == std::string_view::npos; }

bool dos_isbaredrive(std::string_view path) { return path.size() == 2 && dos_drivelen(path) == 2; }

namespace {

// Stand-ins for the wildcards among the folded characters of a pattern.
constexpr char32_t kStarUnit = 0xFFFFFFFF;     // "*": any run of characters
constexpr char32_t kOneUnit = 0xFFFFFFFE;      // "?": one character
constexpr char32_t kOneOrNoUnit = 0xFFFFFFFD;  // "?" that may also match nothing

// True when the "?" at `pattern[at]` may also match nothing: only "?"s
// follow it up to a dot or the end of the pattern, where 8.3 matching pads
// the name part or the extension with blanks, which a "?" matches.
bool mayMatchNothing(std::string_view pattern, std::size_t at) {
  std::size_t k = at + 1;
  while (k < pattern.size() && pattern[k] == '?') ++k;
  return k == pattern.size() || pattern[k] == '.';
}

bool holdsOptionalOne(std::string_view pattern) {
  for (std::size_t at = pattern.find('?'); at != std::string_view::npos;
       at = pattern.find('?', at + 1))
    if (mayMatchNothing(pattern, at)) return true;
  return false;
}

// `text` as units of matching, folded; a pattern's wildcards as their
// stand-ins.
void unitsOf(std::string_view text, bool utf8, bool isPattern, std::vector<char32_t>& units) {
  units.clear();
  for (std::size_t at = 0; at < text.size();) {
    if (isPattern && (text[at] == '*' || text[at] == '?')) {
      units.push_back(text[at] == '*'             ? kStarUnit
                      : mayMatchNothing(text, at) ? kOneOrNoUnit
                                                  : kOneUnit);
      ++at;
      continue;
    }
    char32_t folded;
    at += unitAt(text, at, utf8, folded);
    units.push_back(folded);
  }
}

// A "?" that may match nothing gives a part between stars more than one
// length, so one return point at the last star is not enough: whether the
// pattern from each of its units on matches the name from each of its units
// on is worked out from the pattern's end back, one row over the name per
// unit. The rows keep their room from call to call.
bool matchOptional(std::string_view pattern, std::string_view name, bool utf8) {
  thread_local std::vector<char32_t> patternUnits, nameUnits;
  thread_local std::vector<unsigned char> row, next;
  unitsOf(pattern, utf8, true, patternUnits);
  unitsOf(name, utf8, false, nameUnits);
  const std::size_t n = nameUnits.size();
  next.assign(n + 1, 0);
  next[n] = 1;  // nothing left of either
  row.resize(n + 1);
  for (std::size_t i = patternUnits.size(); i-- > 0;) {
    const char32_t unit = patternUnits[i];
    for (std::size_t j = n + 1; j-- > 0;) {
      const bool more = j < n;
      if (unit == kStarUnit)
        row[j] = next[j] || (more && row[j + 1]);
      else if (unit == kOneOrNoUnit)
        row[j] = next[j] || (more && next[j + 1]);
      else
        row[j] = more && (unit == kOneUnit || unit == nameUnits[j]) && next[j + 1];
    }
    std::swap(row, next);
  }
  return next[0] != 0;
}

// The same for a pattern whose every "?" matches one character, where each
// part between stars has one length.
bool matchFixed(std::string_view pattern, std::string_view name, bool utf8) {
  // One pass with a return point at the last "*": when a later part fails, that
  // "*" takes one more character and the rest is tried again. Earlier stars never
  // need to give back, so the work stays proportional to the lengths' product at worst.
  constexpr std::size_t none = std::string_view::npos;
  std::size_t p = 0, n = 0, afterStar = none, starFrom = 0;
  char32_t inName, inPattern;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      afterStar = ++p;
      starFrom = n;
      continue;
    }
    if (p < pattern.size()) {
      const std::size_t nameLength = unitAt(name, n, utf8, inName);
      if (pattern[p] == '?') {
        ++p;
        n += nameLength;
        continue;
      }
      const std::size_t patternLength = unitAt(pattern, p, utf8, inPattern);
      if (inPattern == inName) {
        p += patternLength;
        n += nameLength;
        continue;
      }
    }
    if (afterStar == none) return false;
    p = afterStar;
    starFrom += unitAt(name, starFrom, utf8, inName);
    n = starFrom;
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool dos_namematch(std::string_view pattern, std::string_view name) {
  // With wildcards, a pattern that ends in "." asks for an empty extension,
  // as 8.3 matching reads it: names without a dot, matched by the rest.
  if (dos_haswild(pattern) && !pattern.empty() && pattern.back() == '.') {
    if (name.find('.') != std::string_view::npos) return false;
    while (!pattern.empty() && pattern.back() == '.') pattern.remove_suffix(1);
  }
  if (pattern == "*.*") return true;
  // A name that is no UTF-8 is matched byte by byte, the pattern with it.
  const bool utf8 = utf8_valid(name);
  return holdsOptionalOne(pattern) ? matchOptional(pattern, name, utf8)
                                   : matchFixed(pattern, name, utf8);
}

std::string dos_foldname(std::string_view name) {
  std::string folded;
  dos_foldappend(name, folded);
  return folded;
}

namespace {

// Lowers A-Z in the eight bytes of `word` at once and tells whether they are
// all ASCII: the names of most listings are folded a byte at a time otherwise.
bool lowerAsciiWord(std::uint64_t& word) {
  constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
  const std::uint64_t low = word & ~kHigh;
  // The high bit of each byte of `atLeastA` is set from 'A' on, that of
  // `pastZ` after 'Z': no sum carries into the next byte.
  const std::uint64_t atLeastA = low + 0x3f3f3f3f3f3f3f3fULL;
  const std::uint64_t pastZ = low + 0x2525252525252525ULL;
  const std::uint64_t upper = atLeastA & ~pastZ & ~word & kHigh;
  word |= upper >> 2;
  return (word & kHigh) == 0;
}

}  // namespace

void dos_foldappend(std::string_view name, std::string& out) {
  const std::size_t start = out.size();
  out.append(name.data(), name.size());
  // Most names are ASCII, whose only case pairs are A-Z and a-z under
  // Unicode's folding too, as for a name that is no UTF-8: those fold in place.
  bool ascii = true;
  char* text = &out[0];
  std::size_t at = start;
  for (; out.size() - at >= 8; at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text + at, 8);
    ascii = lowerAsciiWord(word) && ascii;
    std::memcpy(text + at, &word, 8);
  }
  for (; at < out.size(); ++at) {
    ascii = ascii && static_cast<unsigned char>(text[at]) < 0x80;
    text[at] = lowerAscii(text[at]);
  }
  if (ascii || !utf8_valid(name)) return;
  out.resize(start);
  char32_t code;
  for (std::size_t k = 0; k < name.size();) {
    k += utf8_sequence(name, k, code);
    utf8_append(unicode_simplefold(code), out);
  }
}

void dos_slashpath(std::string_view path, std::string& out) {
  out.assign(path.substr(dos_drivelen(path)));
  for (char& c : out)
    if (c == '\\') c = '/';
  if (out.empty()) out = ".";
}

DosSplit dos_splitpath(std::string_view path) {
  std::size_t cut = dos_drivelen(path);
  for (std::size_t i = cut; i < path.size(); ++i) {
    if (dos_issep(path[i])) cut = i + 1;
  }
  return DosSplit{std::string(path.substr(0, cut)), std::string(path.substr(cut))};
}

bool dos_isabsolute(std::string_view path) {
  const std::size_t drive = dos_drivelen(path);
  return path.size() > drive && dos_issep(path[drive]);
}

std::string dos_absolutepath(std::string_view path, std::string_view cwd) {
  std::vector<std::string_view> parts;
  if (!dos_isabsolute(path)) applyComponents(cwd, dos_drivelen(cwd), parts);
  applyComponents(path, dos_drivelen(path), parts);
  std::string out = "C:\\";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += '\\';
    out += parts[i];
  }
  return out;
}
