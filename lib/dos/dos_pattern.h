// The portable pieces of the platform layer: matching a name against a DOS
// wildcard pattern, cutting a DOS path before its last component, and the
// absolute DOS form of a path worked out from its text. None of them touches a
// file system, so every host file shares them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// True for the two component separators of a DOS path, "\" and "/".
inline bool dos_issep(char c) { return c == '\\' || c == '/'; }

/// Length of the drive prefix of `path`: 2 when it starts with a letter and a
/// colon ("d:"), else 0.
std::size_t dos_drivelen(std::string_view path);

/// True when `text` holds a wildcard, "*" or "?".
bool dos_haswild(std::string_view text);

/// True for the names "." and "..", which a directory listing holds but which
/// name no entry of their own.
bool dos_isdotentry(std::string_view name);

/// True when `name` can stand as one component of a DOS path: it holds no
/// backslash, which every path the program builds reads as a separator.
bool dos_spellable(std::string_view name);

/// True when `path` is a drive prefix and nothing more ("d:").
bool dos_isbaredrive(std::string_view path);

/// True when `name` matches `pattern`: "*" stands for any run of characters, dots
/// included; "?" for exactly one character; every other character for itself,
/// without regard to case. As 8.3 matching pads a name and an extension, a "?"
/// followed by nothing but "?"s up to a dot or the end of the pattern also
/// matches nothing ("x.c?" and "x?.c" match "x.c"), and a pattern with
/// wildcards that ends in "." matches only names without a dot, as its rest
/// does ("*." matches "README", not "x.c"). The pattern "*.*" matches every
/// name, with or without a dot. A character is one UTF-8 sequence when the name
/// is in UTF-8, with case folded as Unicode's simple case folding does; in a
/// name that is not, one byte, with A-Z and a-z alike.
bool dos_namematch(std::string_view pattern, std::string_view name);

/// The form of `name` in which case does not count, folded as dos_namematch folds
/// it: a name without wildcards matches `name` exactly when their folded forms
/// are equal.
std::string dos_foldname(std::string_view name);
/// The same, appended to `out`.
void dos_foldappend(std::string_view name, std::string& out);

/// The spelling of a DOS path on a host with one tree and "/" separators: the
/// drive prefix goes ("d:\x" is "/x", "d:x" is "x"), every "\" becomes "/", and
/// an empty path (or a bare drive) is the current directory, ".".
void dos_slashpath(std::string_view path, std::string& out);

/// A DOS path cut before its last component.
struct DosSplit {
  std::string dir;   ///< drive and directories, with the trailing separator or colon
  std::string name;  ///< the last component; empty when the path ends in one of those
};
DosSplit dos_splitpath(std::string_view path);

/// True when `path`, after its drive prefix, begins at the root ("\x", "d:/x").
bool dos_isabsolute(std::string_view path);

/// The absolute DOS form of `path`: drive "C:", "\" between components, every "."
/// and ".." resolved from the text alone (".." of the root is the root). A relative
/// path is taken from `cwd`, an absolute path in host or DOS spelling.
std::string dos_absolutepath(std::string_view path, std::string_view cwd);
