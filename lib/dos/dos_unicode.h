// UTF-8 sequences and Unicode's simple case folding, for matching names. The
// folding table is generated from Unicode's CaseFolding.txt by
// tools/casefold_table.py; nothing here asks the run-time's locale, so every
// host folds the same way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The length of the well-formed UTF-8 sequence that starts at `text[at]` (1 to
/// 4), with its code point in `code`; 0 when none starts there (a stray
/// continuation byte, an overlong form, a surrogate, a value past U+10FFFF, or
/// a sequence cut short).
std::size_t utf8_sequence(std::string_view text, std::size_t at, char32_t& code);

/// True when `text` is a whole run of well-formed UTF-8 sequences.
bool utf8_valid(std::string_view text);

/// Appends the UTF-8 form of the code point `code` to `out`.
void utf8_append(char32_t code, std::string& out);

/// The simple case folding of `code` (status C and S of CaseFolding.txt): its
/// folded form, or `code` itself when it has none.
char32_t unicode_simplefold(char32_t code);
