// The Windows host of the platform layer on a real directory (under wine in
// CI): a pipe whose writer has gone reads as its end, and system entries are
// hidden for a search exactly as hidden ones are.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "dos/dos.h"
#include "dos/dos_host.h"

namespace {

// A directory made fresh under the temporary directory for each test and
// entered while it runs; removed with everything in it afterwards, whatever
// the attributes of its entries.
class ScratchDir {
 public:
  ScratchDir() {
    wchar_t temp[MAX_PATH + 1];
    const DWORD n = ::GetTempPathW(MAX_PATH + 1, temp);
    if (n == 0 || n > MAX_PATH) throw std::runtime_error("no temporary directory");
    root_ = std::wstring(temp) + L"zarn-win32-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
            std::to_wstring(++made_);
    if (!::CreateDirectoryW(root_.c_str(), nullptr)) throw std::runtime_error("cannot make it");
    wchar_t here[MAX_PATH + 1];
    ::GetCurrentDirectoryW(MAX_PATH + 1, here);
    home_ = here;
    ::SetCurrentDirectoryW(root_.c_str());
  }
  ~ScratchDir() {
    ::SetCurrentDirectoryW(home_.c_str());
    removeTree(root_);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  static void file(const wchar_t* name, DWORD attrib = 0) {
    const HANDLE h = ::CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot make a file");
    DWORD written = 0;
    ::WriteFile(h, "x\n", 2, &written, nullptr);
    ::CloseHandle(h);
    if (attrib != 0) ::SetFileAttributesW(name, attrib);
  }
  static void dir(const wchar_t* name, DWORD attrib = 0) {
    if (!::CreateDirectoryW(name, nullptr)) throw std::runtime_error("cannot make a directory");
    if (attrib != 0) ::SetFileAttributesW(name, attrib | FILE_ATTRIBUTE_DIRECTORY);
  }

 private:
  static void removeTree(const std::wstring& path) {
    WIN32_FIND_DATAW data;
    const HANDLE h = ::FindFirstFileW((path + L"\\*").c_str(), &data);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = data.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring full = path + L"\\" + name;
        ::SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
          removeTree(full);
        else
          ::DeleteFileW(full.c_str());
      } while (::FindNextFileW(h, &data));
      ::FindClose(h);
    }
    ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    ::RemoveDirectoryW(path.c_str());
  }

  std::wstring root_, home_;
  static int made_;
};

int ScratchDir::made_ = 0;

// The server end of a named pipe that zarn opens by its name as a stream.
class PipeServer {
 public:
  PipeServer() {
    name_ = "\\\\.\\pipe\\zarn-win32-test-" + std::to_string(::GetCurrentProcessId()) + "-" +
            std::to_string(++made_);
    const std::wstring wide(name_.begin(), name_.end());
    h_ = ::CreateNamedPipeW(wide.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                            PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
  }
  ~PipeServer() { close(); }
  PipeServer(const PipeServer&) = delete;
  PipeServer& operator=(const PipeServer&) = delete;

  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
  const char* name() const { return name_.c_str(); }
  bool write(const char* text) {
    // The client connected when it opened the pipe.
    if (!::ConnectNamedPipe(h_, nullptr) && ::GetLastError() != ERROR_PIPE_CONNECTED) return false;
    DWORD written = 0;
    const DWORD n = static_cast<DWORD>(std::strlen(text));
    return ::WriteFile(h_, text, n, &written, nullptr) && written == n;
  }
  /// The writer goes away: what it wrote is still there to be read.
  void close() {
    if (h_ != INVALID_HANDLE_VALUE) ::CloseHandle(h_);
    h_ = INVALID_HANDLE_VALUE;
  }

 private:
  HANDLE h_ = INVALID_HANDLE_VALUE;
  std::string name_;
  static int made_;
};

int PipeServer::made_ = 0;

TEST(Win32Pipe, AWriterThatGoesAwayEndsThePipe) {
  // A pipe named as a file of a compare of one pair reads to its end: the
  // writer's going away is that end, not a read error.
  PipeServer server;
  ASSERT_TRUE(server.valid());
  dos::OpenFile file;
  ASSERT_EQ(dos::openread(server.name(), dos::OpenMode::stream, file), dos::Outcome::ok);
  EXPECT_FALSE(file.sized);
  ASSERT_TRUE(server.write("abc\n"));
  server.close();
  char buf[16];
  EXPECT_EQ(dos::readfile(file.handle, buf, sizeof buf), 4);
  EXPECT_EQ(std::string(buf, 4), "abc\n");
  EXPECT_EQ(dos::readfile(file.handle, buf, sizeof buf), 0);
  EXPECT_EQ(dos::readfile(file.handle, buf, sizeof buf), 0);
  dos::closefile(file.handle);
}

TEST(Win32Pipe, IsNoFileOfAGroupCompare) {
  PipeServer server;
  ASSERT_TRUE(server.valid());
  dos::OpenFile file;
  EXPECT_NE(dos::openread(server.name(), dos::OpenMode::regularOnly, file), dos::Outcome::ok);
}

// The names that a search of the current directory with `attrib` finds.
std::vector<std::string> found(const char* pattern, unsigned attrib) {
  std::vector<std::string> names;
  dos::find_t rec;
  for (int rc = dos::_dos_findfirst(pattern, attrib, &rec); rc == 0; rc = dos::_dos_findnext(&rec))
    names.push_back(rec.name);
  dos::_dos_findclose(&rec);
  std::sort(names.begin(), names.end());
  return names;
}

using Names = std::vector<std::string>;

TEST(Win32Attributes, SystemEntriesAreFoundWhenHiddenOnesAre) {
  ScratchDir scratch;
  ScratchDir::file(L"plain");
  ScratchDir::file(L"hidden", FILE_ATTRIBUTE_HIDDEN);
  ScratchDir::file(L"system", FILE_ATTRIBUTE_SYSTEM);
  ScratchDir::file(L"both", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  ScratchDir::file(L"ro", FILE_ATTRIBUTE_READONLY);
  ScratchDir::dir(L"sysdir", FILE_ATTRIBUTE_SYSTEM);
  ScratchDir::dir(L"rodir", FILE_ATTRIBUTE_READONLY);
  ScratchDir::dir(L"dir");

  EXPECT_EQ(found("*.*", DOS_A_NORMAL), (Names{"plain", "ro"}));
  EXPECT_EQ(found("*.*", DOS_A_HIDDEN), (Names{"both", "hidden", "plain", "ro", "system"}));
  EXPECT_EQ(found("*.*", DOS_A_SUBDIR), (Names{".", "..", "dir", "plain", "ro", "rodir"}));
  EXPECT_EQ(
      found("*.*", DOS_A_HIDDEN | DOS_A_SUBDIR),
      (Names{".", "..", "both", "dir", "hidden", "plain", "ro", "rodir", "sysdir", "system"}));
  // By name too, with the attributes of the entry found.
  EXPECT_EQ(found("system", DOS_A_NORMAL), Names{});
  EXPECT_EQ(found("sysdir", DOS_A_SUBDIR), Names{});
  dos::find_t rec;
  ASSERT_EQ(dos::_dos_findfirst("system", DOS_A_HIDDEN, &rec), 0);
  EXPECT_EQ(rec.attrib, DOS_A_HIDDEN);
  ASSERT_EQ(dos::_dos_findfirst("sysdir", DOS_A_HIDDEN | DOS_A_SUBDIR, &rec), 0);
  EXPECT_EQ(rec.attrib, DOS_A_HIDDEN | DOS_A_SUBDIR);
  // Read-only is no reason to hide a file.
  ASSERT_EQ(dos::_dos_findfirst("ro", DOS_A_NORMAL, &rec), 0);
  EXPECT_EQ(rec.attrib, DOS_A_RDONLY);
  dos::_dos_findclose(&rec);
}

TEST(Win32Attributes, TheHostTellsSystemEntriesHidden) {
  ScratchDir scratch;
  ScratchDir::file(L"plain");
  ScratchDir::file(L"system", FILE_ATTRIBUTE_SYSTEM);
  ScratchDir::dir(L"sysdir", FILE_ATTRIBUTE_SYSTEM);
  dos::Host& host = dos::nativeHost();
  EXPECT_FALSE(host.status("plain").hidden);
  EXPECT_TRUE(host.status("system").hidden);
  EXPECT_TRUE(host.status("sysdir").hidden);
  EXPECT_EQ(host.status("sysdir").kind, dos::Kind::directory);
  std::vector<dos::HostEntry> entries;
  bool isRoot = true;
  ASSERT_EQ(host.list(".", entries, isRoot), dos::Outcome::ok);
  EXPECT_FALSE(isRoot);
  std::sort(entries.begin(), entries.end(),
            [](const dos::HostEntry& a, const dos::HostEntry& b) { return a.name < b.name; });
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "plain");
  EXPECT_FALSE(entries[0].hidden);
  EXPECT_EQ(entries[1].name, "sysdir");
  EXPECT_TRUE(entries[1].hidden);
  EXPECT_EQ(entries[2].name, "system");
  EXPECT_TRUE(entries[2].hidden);
}

}  // namespace

namespace {

// A file made by its "\\?\" path in the current directory, so that its name is
// kept as it is spelt (a dot or a blank at its end included).
void exactFile(const std::wstring& name, const char* text) {
  wchar_t here[MAX_PATH + 1];
  ::GetCurrentDirectoryW(MAX_PATH + 1, here);
  const std::wstring path = L"\\\\?\\" + std::wstring(here) + L"\\" + name;
  const HANDLE h = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot make a file");
  DWORD written = 0;
  ::WriteFile(h, text, static_cast<DWORD>(std::strlen(text)), &written, nullptr);
  ::CloseHandle(h);
}

// What the host reads from `path` opened in `mode`; "(absent)" and so on when
// it does not open.
std::string contentOf(const char* path, dos::OpenMode mode) {
  dos::Host& host = dos::nativeHost();
  dos::OpenFile file;
  const dos::Outcome outcome = host.openFile(path, mode, file);
  if (outcome == dos::Outcome::absent) return "(absent)";
  if (outcome != dos::Outcome::ok) return "(not opened)";
  std::string text;
  char buf[64];
  for (std::int64_t n; (n = host.readFile(file.handle, buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  host.closeFile(file.handle);
  return text;
}

TEST(Win32Names, AnEntryAsListedIsOpenedAsSpeltATypedNameAsWindowsReadsIt) {
  ScratchDir scratch;
  exactFile(L"x.", "dot");
  exactFile(L"x", "plain");
  exactFile(L"y ", "blank");
  exactFile(L"aux.c", "aux");
  exactFile(L"nul.txt", "nul");
  struct Case {
    const char* path;
    dos::OpenMode mode;
    const char* content;
  };
  const dos::OpenMode listed = dos::OpenMode::regularOnly, typed = dos::OpenMode::stream;
  const Case cases[] = {
      {"x.", listed, "dot"},    {"x", listed, "plain"},           {"y ", listed, "blank"},
      {"aux.c", listed, "aux"}, {"nul.txt", listed, "nul"},       {"y", listed, "(absent)"},
      {".\\x.", listed, "dot"}, {"..\\", listed, "(not opened)"}, {"x.", typed, "plain"},
      {"x .", typed, "plain"},  {"aux.c", typed, "aux"},          {"nul.txt", typed, "nul"},
      {"nul", typed, ""},       {"y", typed, "(absent)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(contentOf(c.path, c.mode), c.content)
        << c.path << (c.mode == typed ? " typed" : " listed");
  // Status as the rules ask it: the entry so spelt, or for a typed name that
  // names none, what Windows opens by it (no entry a search delivers).
  dos::Host& host = dos::nativeHost();
  EXPECT_EQ(host.status("x.").kind, dos::Kind::regular);
  EXPECT_EQ(host.status("y ").kind, dos::Kind::regular);
  EXPECT_EQ(host.status("x .").kind, dos::Kind::other);
  EXPECT_EQ(host.status("y").kind, dos::Kind::absent);
  EXPECT_EQ(host.status("nul").kind, dos::Kind::other);
  EXPECT_EQ(host.status("z.").kind, dos::Kind::absent);
}

}  // namespace
