// The plain reader of the verdict check (see reference_reader.h).
#include "reference_reader.h"

#include "option_settings.h"

namespace {

// Space, tab, line feed, vertical tab, form feed and carriage return.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// A line is read with its line feed when the two fit in width + 1 characters;
// otherwise its first `width` characters are compared and the rest is dropped.
std::string cutLine(const std::string& file, std::size_t& at, std::size_t width) {
  const std::size_t nl = file.find('\n', at);
  const std::size_t end = nl == std::string::npos ? file.size() : nl + 1;
  std::string line = file.substr(at, end - at);
  at = end;
  if (line.size() > width + 1 || (line.size() == width + 1 && line.back() != '\n'))
    line.resize(width);
  return line;
}

// /B: every run of blanks becomes one space; /I: A-Z become a-z.
std::string massaged(const std::string& line) {
  std::string out;
  bool inBlanks = false;
  for (char c : line) {
    if (op.collapseBlanks && isBlank(c)) {
      if (!inBlanks) out += ' ';
      inBlanks = true;
      continue;
    }
    inBlanks = false;
    out += (op.ignoreCase && c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

}  // namespace

std::vector<std::string> linesAsCompared(const std::string& file) {
  std::vector<std::string> lines;
  const std::size_t width = static_cast<std::size_t>(op.width);
  if (op.binary) {
    for (std::size_t at = 0; at < file.size(); at += width) lines.push_back(file.substr(at, width));
    return lines;
  }
  for (std::size_t at = 0; at < file.size();) {
    std::string line = cutLine(file, at, width);
    while (!line.empty() && isBlank(line.back())) line.pop_back();
    if (line.empty() && op.ignoreEmpty) continue;
    lines.push_back(massaged(line));
  }
  return lines;
}
