// The qel_ message library: the program's identity, failures that end the run
// with a fixed exit code, warnings filtered by the quietness level, the banner,
// the debug log, and the one writer for text that may go to standard error.
#pragma once

#include <cinttypes>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#define QEL_PRINTF(fmt, first) __attribute__((format(printf, fmt, first)))

/// Line numbers, line and record counts, lines reported and pairs counted: 64
/// bits on every host, so that no count wraps on a large file or a large tree.
/// Printed with "%" PRIu64.
using qel_count = std::uint64_t;

// Block counts of a pair are plain ints: at least 32 bits are needed, so that a
// different pair never wraps into a missing or identical one.
static_assert(INT_MAX >= 2147483647, "an int must hold 32-bit block counts");

/// Kinds of failure: a fault of the program or the system, or of what was asked.
constexpr int QEL_USER_ALERT = 0;
constexpr int QEL_FAILURE = 1;

/// Exit codes of a run. The two results of a normal end follow the shell's sense
/// of a test: /0 makes a run with differences true, /1 one without.
constexpr int QEL_EXIT_TRUE = 0;        ///< normal end; by default always
constexpr int QEL_EXIT_FALSE = 1;       ///< normal end, the other result of /0 or /1
constexpr int QEL_EXIT_HELP = 2;        ///< the help text was shown
constexpr int QEL_EXIT_PATHMEMORY = 3;  ///< the path routines ran out of memory
constexpr int QEL_EXIT_INTERNAL = 128;  ///< an internal inconsistency
/// The reader of standard output went away (Windows; on POSIX SIGPIPE ends the
/// process, which a shell reports as the same 128 + 13).
constexpr int QEL_EXIT_READERGONE = 141;
constexpr int QEL_EXIT_NOMEMORY = 253;  ///< insufficient memory
constexpr int QEL_EXIT_FILE = 254;      ///< a file that must be there cannot be found or read
constexpr int QEL_EXIT_USAGE = 255;     ///< a bad command line, option or environment option

/// Records the identity texts; they must live for the whole run.
void qel_setidentity(const char* name, const char* version, const char* envVar,
                     const char* copyright);
const char* qel_progname();
const char* qel_envvarname();

/// Sets the library's copy of the quietness level (0 to 3).
void qel_setquiet(int level);

/// Standard output is the report: when writing it failed (a full disk, an I/O
/// error, a closed descriptor), the run ends with a failure, exit code 254,
/// never with a code that reads as a result.
void qel_checkoutput();
/// Holds the lock of standard output across a run of writes, which then take
/// it again at no cost; let go with qel_releaseoutput. With other threads in
/// the process, each write takes the lock anew otherwise.
void qel_holdoutput();
void qel_releaseoutput();
/// Writes out what standard output holds, then checks it as qel_checkoutput.
void qel_flushoutput();

/// Replaces the process exit that ends a run after a failure or the help text
/// (null: std::exit again), for a driver that runs the program in its own
/// process. `end` must not return; if it does, the process exits all the same.
void qel_setexit(void (*end)(int exitCode));
/// Puts the library's state of a run back to its start: no banner shown, no
/// write error reported, no debug log, quietness level 0. For a driver that
/// runs the program again in the same process.
void qel_resetrun();

/// Reports a failure on standard error and ends the process with `exitCode`.
[[noreturn]] void qel_fail(int kind, int exitCode, const char* fmt, ...) QEL_PRINTF(3, 4);
/// Reports that memory ran out in `sourceFile` at `sourceLine`; exit code 253.
[[noreturn]] void qel_nomemory(const char* sourceFile, int sourceLine, const char* fmt, ...)
    QEL_PRINTF(3, 4);

/// A warning of `level`: shown when the level is at least the quietness level,
/// otherwise recorded in the debug log as suppressed.
void qel_warn(int level, const char* fmt, ...) QEL_PRINTF(2, 3);

/// One complete debug line, prefixed with the program name.
void qel_debug(const char* fmt, ...) QEL_PRINTF(1, 2);
/// Raw debug text: no prefix, no line end, no flush.
void qel_debugtext(const char* fmt, ...) QEL_PRINTF(1, 2);
/// A continuation line, indented under the text after the category tag.
void qel_debugmore(const char* fmt, ...) QEL_PRINTF(1, 2);
void qel_vdebugmore(const char* fmt, va_list ap) QEL_PRINTF(1, 0);
/// True while debug output goes somewhere.
bool qel_debugon();

/// A line on standard output.
void qel_printline(const char* fmt, ...) QEL_PRINTF(1, 2);

/// Ends debug logging; a log file is closed, the standard streams never.
void qel_debugclose();

/// The banner: with no stream, once per run on standard error (not at /Q1 to
/// /Q3); with a stream, into that stream unconditionally.
void qel_banner(FILE* stream);
/// A warning of `level` held for the banner's attempt on standard error, at
/// whichever point that comes (the run's own place, the help text, the first
/// failure), and given right after it, before anything else of the run,
/// whether the banner was shown or not. The text is copied.
void qel_warnafterbanner(int level, const char* text);

/// Formatted text to `out`. When `out` is standard error, standard output is
/// flushed first, so that lines of both streams keep the order in which the
/// program wrote them; nothing is flushed for any other stream.
void qel_fprintf(FILE* out, const char* fmt, ...) QEL_PRINTF(2, 3);
void qel_vfprintf(FILE* out, const char* fmt, va_list ap) QEL_PRINTF(2, 0);
/// Plain text to `out`, in the same order as qel_fprintf.
void qel_fputs(const char* text, FILE* out);

/// The /D handler: `scan` is on the D of an option token; it is left on the last
/// character that the option consumed.
void qel_debugopen(const char*& scan);
/// The build line (date, time, the compiler with its version) and the
/// command-line arguments line of the debug log.
void qel_debugheader(const char* tag, const char* date, const char* time, const char* compiler,
                     int argc, char** argv);
