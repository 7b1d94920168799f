// The standard streams of the Windows host (under wine in CI): a text that
// holds its own CR LF gets each once through a text-mode stream, and a failed
// write to standard output counts as its reader gone exactly when standard
// output is a pipe.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dos/dos_streams.h"

namespace {

std::string bytesOf(const char* path) {
  std::string bytes;
  std::FILE* in = std::fopen(path, "rb");
  if (in == nullptr) return "(cannot be read)";
  for (int c; (c = std::fgetc(in)) != EOF;) bytes += static_cast<char>(c);
  std::fclose(in);
  return bytes;
}

TEST(Win32Streams, AnUntranslatedTextKeepsItsLineEndsAndTheStreamItsTextMode) {
  const char* path = "zarn-streams-test.txt";
  std::FILE* out = std::fopen(path, "w");  // text mode, as standard error is
  ASSERT_NE(out, nullptr);
  std::fputs("before\n", out);
  dos::writeuntranslated(out, "\r\nabnormal program termination\r\n");
  std::fputs("after\n", out);
  std::fclose(out);
  EXPECT_EQ(bytesOf(path), "before\r\n\r\nabnormal program termination\r\nafter\r\n");
  std::remove(path);
}

// Points standard output at `fd` while it lives, and back at its own target
// afterwards.
class StdoutTo {
 public:
  explicit StdoutTo(int fd) : saved_(::_dup(1)) {
    std::fflush(stdout);
    ::_dup2(fd, 1);
  }
  ~StdoutTo() {
    ::_dup2(saved_, 1);
    ::_close(saved_);
  }
  StdoutTo(const StdoutTo&) = delete;
  StdoutTo& operator=(const StdoutTo&) = delete;

 private:
  int saved_;
};

TEST(Win32Streams, AReaderIsGoneOnlyFromAPipe) {
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  ASSERT_NE(::CreatePipe(&readEnd, &writeEnd, nullptr, 0), 0);
  ::CloseHandle(readEnd);  // the reader goes away
  const int pipeFd = ::_open_osfhandle(reinterpret_cast<intptr_t>(writeEnd), _O_WRONLY);
  ASSERT_NE(pipeFd, -1);
  {
    const StdoutTo redirected(pipeFd);
    EXPECT_EQ(::_write(1, "x", 1), -1);  // the write fails, as the report's would
    EXPECT_TRUE(dos::readergone(1));
  }
  ::_close(pipeFd);

  // A file that cannot take the report is a write error, never a reader gone.
  const int fileFd = ::_open("zarn-streams-out.txt", _O_WRONLY | _O_CREAT | _O_TRUNC, 0600);
  ASSERT_NE(fileFd, -1);
  {
    const StdoutTo redirected(fileFd);
    EXPECT_FALSE(dos::readergone(1));
  }
  ::_close(fileFd);
  std::remove("zarn-streams-out.txt");
}

}  // namespace
