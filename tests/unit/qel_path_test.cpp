// Path routines of the qel_ library: base name, directory part and join as tables;
// the directory search and the classification on a real scratch tree.
#include "qel_path.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "scratch_tree.h"

namespace {

// The names "." and ".." stand for directories, so a path that ends in one has an empty base name,
// while "..." is an ordinary name. In "d:12:30" the drive prefix is taken off once and the second
// colon stays in the name.
TEST(QelPathBase, FindsWhereTheBaseNameStarts) {
  struct Case {
    const char* path;
    const char* base;
  };
  const Case cases[] = {
      {"c:\\dir\\x.c", "x.c"}, {"c:x.c", "x.c"}, {"x.c", "x.c"},   {"a/b\\c", "c"},
      {".profile", ".profile"}, {"a/...", "..."}, {"dir\\", ""},   {"dir/", ""},
      {"d:", ""},               {"..", ""},       {"a/..", ""},    {".", ""},
      {"dir\\.", ""},           {"", ""},
      // A colon splits only as a drive prefix at the start.
      {"dir/a:b.txt", "a:b.txt"}, {"12:30.log", "12:30.log"}, {"d:12:30", "12:30"},
      {"ab:x", "ab:x"},           {"d:\\a:b\\c:d", "c:d"},
  };
  for (const Case& c : cases) {
    const char* base = qel_filebase(c.path);
    EXPECT_STREQ(base, c.base) << c.path;
    // The base name is the path's own tail, not a copy.
    EXPECT_EQ(base, c.path + std::strlen(c.path) - std::strlen(c.base)) << c.path;
  }
}

// The directory part is what the base name leaves over: for each path here that the table above
// also holds, the two parts joined give the path again. So "a/.." is all directory, and
// "12:30.log", whose colon follows two characters, has none.
TEST(QelPathDir, KeepsTheTrailingSeparator) {
  struct Case {
    const char* path;
    const char* dir;
  };
  const Case cases[] = {
      {"c:\\dir\\x.c", "c:\\dir\\"}, {"c:x.c", "c:"}, {"x.c", ""},     {"a/..", "a/.."},
      {"dir\\", "dir\\"},            {"d:", "d:"},    {"\\x", "\\"},   {"src/old/*.c", "src/old/"},
      {"", ""},                      {"dir/a:b.txt", "dir/"}, {"12:30.log", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(qel_filedir(c.path), c.dir) << c.path;
}

// No backslash is added after a separator of either kind or after a one-letter drive, because
// "d:\x.c" would name the root where "d:x.c" names the drive's current directory. "ab:" is no
// drive and gets one. A null or empty name becomes *.*, and a null or empty directory adds nothing
// in front.
TEST(QelPathFullName, JoinsWithABackslashWhereNeeded) {
  struct Case {
    const char* dir;
    const char* name;
    const char* joined;
  };
  const Case cases[] = {
      {"dir", "x.c", "dir\\x.c"},
      {"dir\\", "x.c", "dir\\x.c"},
      {"dir/", "x.c", "dir/x.c"},
      {"d:", "x.c", "d:x.c"},
      {"d:\\", "x.c", "d:\\x.c"},
      {"ab:", "x.c", "ab:\\x.c"},
      {"", "x.c", "x.c"},
      {nullptr, "x.c", "x.c"},
      {"dir", nullptr, "dir\\*.*"},
      {"dir", "", "dir\\*.*"},
      {"d:", nullptr, "d:*.*"},
      {nullptr, nullptr, "*.*"},
      {"", "", "*.*"},
  };
  for (const Case& c : cases) {
    // Streaming a null char pointer is undefined, so the message replaces it with a text.
    EXPECT_EQ(qel_filefullname(c.dir, c.name), c.joined)
        << (c.dir ? c.dir : "(null)") << " + " << (c.name ? c.name : "(null)");
  }
}

// The entries a qel_ search delivers, in order, each as its name.
std::vector<std::string> found(const char* pattern, unsigned attrib) {
  std::vector<std::string> names;
  dos::find_t rec;
  qel_handle handle = nullptr;
  // The record and the handle carry the search from one call to the next, and the attributes have
  // to be passed again each time. Any nonzero status ends the loop, so a failed first call gives
  // an empty list.
  for (int status = qel_findfirst(pattern, attrib, &rec, &handle); status == 0;
       status = qel_findnext(attrib, &rec, handle)) {
    names.push_back(rec.name);
  }
  qel_findclose(handle);
  return names;
}

using Names = std::vector<std::string>;

// The files are made out of order, so the lists show the order of the search and not that of
// creation. By byte value capitals come first, then "_", then small letters, then "~". Matching
// ignores case but sorting does not: "a*" delivers A.TXT before a.
TEST(QelPathSearch, DeliversNamesInByteOrder) {
  ScratchTree tree;
  for (const char* name : {"b", "B", "a", "_x", "Z", "a.txt", "A.TXT", "~"}) tree.file(name);
  EXPECT_EQ(found("*", 0), (Names{"A.TXT", "B", "Z", "_x", "a", "a.txt", "b", "~"}));
  EXPECT_EQ(found("a*", 0), (Names{"A.TXT", "a", "a.txt"}));
  EXPECT_EQ(found("d:*.TXT", 0), (Names{"A.TXT", "a.txt"}));
}

TEST(QelPathSearch, FindsHiddenEntriesAndDirectoriesOnlyWhenAskedFor) {
  ScratchTree tree;
  tree.file("plain");
  tree.file("ro");
  tree.mode("ro", 0444);
  tree.file(".hid");
  tree.dir("dir");
  tree.dir(".hdir");
  struct Case {
    unsigned attrib;
    Names names;
  };
  // Hidden and subdirectory each widen the search, and .hdir needs both bits at once. Read-only
  // and system change nothing: "ro" is found even with the normal attribute. The pattern *.* also
  // matches names without a dot.
  const Case cases[] = {
      {DOS_A_NORMAL, {"plain", "ro"}},
      {DOS_A_RDONLY, {"plain", "ro"}},
      {DOS_A_SYSTEM, {"plain", "ro"}},
      {DOS_A_HIDDEN, {".hid", "plain", "ro"}},
      {DOS_A_SUBDIR, {"dir", "plain", "ro"}},
      {DOS_A_RDONLY | DOS_A_HIDDEN | DOS_A_SYSTEM, {".hid", "plain", "ro"}},
      {DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR, {".hdir", ".hid", "dir", "plain", "ro"}},
  };
  for (const Case& c : cases) EXPECT_EQ(found("*.*", c.attrib), c.names) << "attrib " << c.attrib;
}

TEST(QelPathSearch, ReportsTheAttributesOfEachEntry) {
  ScratchTree tree;
  tree.file("plain");
  tree.file("ro");
  tree.mode("ro", 0444);
  tree.file(".hid");
  tree.dir(".hdir");
  tree.dir("rodir");
  tree.mode("rodir", 0555);
  struct Case {
    const char* name;
    unsigned attrib;
  };
  // Attributes combine: the leading dot gives hidden, the missing write permission read-only, and
  // a directory adds its own bit. Each name is searched for exactly, which is the route that
  // reports read-only.
  const Case cases[] = {
      {"plain", DOS_A_NORMAL},
      {"ro", DOS_A_RDONLY},
      {".hid", DOS_A_HIDDEN},
      {".hdir", DOS_A_HIDDEN | DOS_A_SUBDIR},
      {"rodir", DOS_A_RDONLY | DOS_A_SUBDIR},
  };
  for (const Case& c : cases) {
    dos::find_t rec;
    ASSERT_EQ(dos::_dos_findfirst(c.name, DOS_A_HIDDEN | DOS_A_SUBDIR, &rec), 0) << c.name;
    EXPECT_EQ(rec.name, c.name);
    EXPECT_EQ(rec.attrib, c.attrib) << c.name;
  }
  // A wildcard search types entries from the listing and reads no status for
  // plain files and directories, so it leaves the read-only bit out.
  dos::find_t rec;
  // "r?" takes exactly two characters, so it matches "ro" and not "rodir".
  ASSERT_EQ(dos::_dos_findfirst("r?", DOS_A_HIDDEN | DOS_A_SUBDIR, &rec), 0);
  EXPECT_EQ(rec.name, "ro");
  EXPECT_EQ(rec.attrib, DOS_A_NORMAL);
}

TEST(QelPathSearch, SkipsWhatIsNeitherAFileNorADirectory) {
  ScratchTree tree;
  tree.file("file");
  tree.link("file", "filelink");
  tree.fifo("fifo");
  tree.socket("sock");
  tree.link("missing", "dangling");
  tree.link("/dev/null", "device");
  tree.link("fifo", "fifolink");
  // A link is judged by its target but delivered under its own name, so filelink is found and the
  // links to a device, a fifo or nothing are not.
  EXPECT_EQ(found("*", DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR), (Names{"file", "filelink"}));
  // The same entries are asked for by exact name too, since that search does not take its types
  // from the listing as the wildcard search does.
  for (const char* name : {"fifo", "sock", "dangling", "device", "fifolink"}) {
    dos::find_t rec;
    EXPECT_NE(dos::_dos_findfirst(name, DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR, &rec), 0)
        << name;
  }
}

TEST(QelPathSearch, LeavesTheDotEntriesToThePlatformSearch) {
  ScratchTree tree;
  tree.dir("sub");
  tree.file(".dotfile");
  // The platform search of a directory has "." and ".." when directories are
  // searched; the qel_ search never hands them on, but keeps a name that only
  // begins with a dot.
  std::vector<std::string> raw;
  dos::find_t rec;
  // This calls the platform search directly, because found() goes through the qel_ search, which
  // has already dropped the dot entries.
  for (int status = dos::_dos_findfirst("*.*", DOS_A_HIDDEN | DOS_A_SUBDIR, &rec); status == 0;
       status = dos::_dos_findnext(&rec)) {
    raw.push_back(rec.name);
  }
  EXPECT_EQ(raw, (Names{".", "..", ".dotfile", "sub"}));
  EXPECT_EQ(found("*.*", DOS_A_HIDDEN | DOS_A_SUBDIR), (Names{".dotfile", "sub"}));
  EXPECT_EQ(found("*.*", DOS_A_HIDDEN), (Names{".dotfile"}));
}

TEST(QelPathSearch, HasNoDotEntriesAtTheRoot) {
  dos::find_t rec;
  for (int status = dos::_dos_findfirst("\\*.*", DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR, &rec);
       status == 0; status = dos::_dos_findnext(&rec)) {
    EXPECT_NE(rec.name, ".");
    EXPECT_NE(rec.name, "..");
  }
  // The drive prefix leads to the same root. The check relies on the host having a tmp directory
  // there.
  ASSERT_EQ(dos::_dos_findfirst("d:\\tm?", DOS_A_SUBDIR, &rec), 0);
  EXPECT_EQ(rec.name, "tmp");
}

TEST(QelPathSearch, FindsANamedEntryUnderItsOwnName) {
  ScratchTree tree;
  tree.file("plain");
  tree.dir("dir");
  tree.file(".hid");
  // The table keeps pointers into this string, so it must outlive the loop below.
  const std::string self = tree.rootName();
  struct Case {
    const char* pattern;
    unsigned attrib;
    const char* name;  // null: nothing is found
  };
  // A path that ends in a dot name is resolved first and reports the real name of the directory,
  // so "." gives the scratch root and ".." gives tmp, its parent. The root has no name to report
  // and is not found, even as "/..". A trailing separator demands a directory, so "plain\" fails.
  const Case cases[] = {
      {"plain", DOS_A_NORMAL, "plain"},
      {"d:plain", DOS_A_NORMAL, "plain"},
      {"dir\\..\\plain", DOS_A_NORMAL, "plain"},
      // A name that is not there in this case finds the one that is.
      {"PLAIN", DOS_A_NORMAL, "plain"},
      {"DIR", DOS_A_SUBDIR, "dir"},
      {"plain\\", DOS_A_NORMAL, nullptr},
      {"dir", DOS_A_NORMAL, nullptr},
      {"dir", DOS_A_SUBDIR, "dir"},
      {"dir\\", DOS_A_SUBDIR, "dir"},
      {"dir/.", DOS_A_SUBDIR, "dir"},
      {".", DOS_A_SUBDIR, self.c_str()},
      {"d:", DOS_A_SUBDIR, self.c_str()},
      {"d:.", DOS_A_SUBDIR, self.c_str()},
      {"dir\\..", DOS_A_SUBDIR, self.c_str()},
      {"..", DOS_A_SUBDIR, "tmp"},
      {".hid", DOS_A_NORMAL, nullptr},
      {".hid", DOS_A_HIDDEN, ".hid"},
      {"\\", DOS_A_SUBDIR, nullptr},
      {"d:\\", DOS_A_SUBDIR, nullptr},
      {"/..", DOS_A_SUBDIR, nullptr},
      {"", DOS_A_SUBDIR, nullptr},
  };
  for (const Case& c : cases) {
    dos::find_t rec;
    const int status = dos::_dos_findfirst(c.pattern, c.attrib, &rec);
    if (c.name == nullptr) {
      EXPECT_NE(status, 0) << c.pattern;
    } else {
      ASSERT_EQ(status, 0) << c.pattern;
      EXPECT_EQ(rec.name, c.name) << c.pattern;
      // A pattern without wildcards names a single entry, so the search must be over after the
      // first.
      EXPECT_NE(dos::_dos_findnext(&rec), 0) << c.pattern;
    }
  }
}

TEST(QelPathType, ClassifiesWhatAPathNames) {
  ScratchTree tree;
  tree.file("file.txt");
  tree.dir("sub");
  tree.dir("subtoo");
  tree.file(".hid");
  tree.dir(".hdir");
  tree.fifo("fifo");
  tree.socket("sock");
  tree.link("missing", "dangling");
  tree.link("sub", "dirlink");
  tree.link("file.txt", "filelink");
  const std::string absFile = tree.dosRoot() + "\\file.txt";
  const std::string absDir = tree.dosRoot();
  struct Case {
    std::string path;
    int type;
  };
  // The result is 1 for a file or a wildcard that matches something, -1 for a directory and 0 for
  // neither. A wildcard gives 1 even if its matches are directories: "s?b" matches just "sub".
  // "sub\*.*" gives 0 because that folder is empty. Hidden entries count without being asked for,
  // and links take the type of their target.
  const Case cases[] = {
      {"file.txt", 1},   {"F*.TXT", 1},     {"filelink", 1},   {".hid", 1},        {absFile, 1},
      {"su*", 1},        {"s?b", 1},        {"sub\\*.*", 0},   {"*.zzz", 0},       {"sub", -1},
      {"sub\\", -1},     {"sub/", -1},      {"d:sub", -1},     {"dirlink", -1},    {".hdir", -1},
      {".", -1},         {"..", -1},        {"d:", -1},        {"d:.", -1},        {"sub\\..", -1},
      {absDir, -1},      {"\\", -1},        {"d:\\", -1},      {"/", -1},          {"missing", 0},
      {"missing\\x", 0}, {"file.txt\\", 0}, {"fifo", 0},       {"sock", 0},        {"dangling", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(qel_pathtype(c.path.c_str()), c.type) << c.path;
}

}  // namespace
