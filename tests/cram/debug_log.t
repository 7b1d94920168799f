The debug log: where /D sends it, the opening block of a log file, the debug
header, and the suppressed warnings it records.

  $ unset QEL_ZARN
  $ printf 'a\nX\n' > a.txt
  $ printf 'a\nY\n' > b.txt

Plain /D logs to stderr. The header's build line names the build's date and
time and the compiler with its version number. The header comes once all
options are read, before
they are reconciled, so it precedes the look-ahead failure; the failure itself
is written once.

  $ "$ZARN" /D /L3 a.txt b.txt
  zarn CC: built [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} with (g\+\+|clang) [0-9]+\.[0-9]+\.[0-9]+ (re)
  zarn CC: command-line arguments: /D /L3 a.txt b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: /L option: lookahead must be at least 2 greater than resync.
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /D /L3 a.txt b.txt 2>/dev/null
  [255]

/D- logs to stdout.

  $ "$ZARN" /D- a.txt 2>/dev/null
  zarn CC: built [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} with (g\+\+|clang) [0-9]+\.[0-9]+\.[0-9]+ (re)
  zarn CC: command-line arguments: /D- a.txt
  [255]

In a run that compares, the file-spec analysis logs before the banner and the
settings report after it.

  $ "$ZARN" /D a.txt a.txt 2>&1 >/dev/null | sed -n '1,/affect input:/p'
  zarn CC: built [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} with (g\+\+|clang) [0-9]+\.[0-9]+\.[0-9]+ (re)
  zarn CC: command-line arguments: /D a.txt a.txt
  zarn CF: starting with singleCompare==1
           filespecs: 2   subdirs? 0
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn CC: These option settings affect input:

The arguments line lists the command line only, one blank before each
argument, or "(none)" right after the colon.

  $ "$ZARN" /D a b 2>&1 | grep arguments
  zarn CC: command-line arguments: /D a b
  $ QEL_ZARN=/D "$ZARN"
  zarn CC: built [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} with (g\+\+|clang) [0-9]+\.[0-9]+\.[0-9]+ (re)
  zarn CC: command-line arguments:(none)
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ QEL_ZARN=/D "$ZARN" /W80 a.txt 2>&1 | grep arguments
  zarn CC: command-line arguments: /W80 a.txt

A log file is appended to. Each opening adds the opening block; the header
follows the last one, with a copy of the banner.

  $ printf 'earlier\n' > log
  $ "$ZARN" /Dlog /Dlog a.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ cat log
  earlier
  
  
  
  ----------------------------------------------------------
                       start debug output
  ----------------------------------------------------------
  
  
  
  
  ----------------------------------------------------------
                       start debug output
  ----------------------------------------------------------
  
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn CC: built [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} with (g\+\+|clang) [0-9]+\.[0-9]+\.[0-9]+ (re)
  zarn CC: command-line arguments: /Dlog /Dlog a.txt

The log file gets the banner copy even at /Q3, and the warnings /Q3 keeps off
stderr, each with its message indented under the text.

  $ rm log; "$ZARN" /Q3 /A0 /Dlog a.txt
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ cat log
  
  
  
  ----------------------------------------------------------
                       start debug output
  ----------------------------------------------------------
  
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn CC: built [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} with (g\+\+|clang) [0-9]+\.[0-9]+\.[0-9]+ (re)
  zarn CC: command-line arguments: /Q3 /A0 /Dlog a.txt
  zarn XX: level-2 warning suppressed by /Q3:
           With /Q3, /A1 is implied.
  $ "$ZARN" /Q3 /A0 /D a.txt
  zarn CC: built [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} with (g\+\+|clang) [0-9]+\.[0-9]+\.[0-9]+ (re)
  zarn CC: command-line arguments: /Q3 /A0 /D a.txt
  zarn XX: level-2 warning suppressed by /Q3:
           With /Q3, /A1 is implied.
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

A warning suppressed while the options are read reaches the log only if the
log is open by then; a warning that is shown is not copied into the log.

  $ "$ZARN" /D /Q3 /L1000 a.txt
  zarn XX: level-2 warning suppressed by /Q3:
           Compares may be slow with large /L, depending on file contents.
  zarn CC: built [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} with (g\+\+|clang) [0-9]+\.[0-9]+\.[0-9]+ (re)
  zarn CC: command-line arguments: /D /Q3 /L1000 a.txt
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q3 /L1000 /D a.txt
  zarn CC: built [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} with (g\+\+|clang) [0-9]+\.[0-9]+\.[0-9]+ (re)
  zarn CC: command-line arguments: /Q3 /L1000 /D a.txt
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ rm log; "$ZARN" /Dlog /T a.txt
  zarn warning: The /T option no longer exists; use the /B option.
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ grep -c 'no longer' log
  0
  [1]

/Z ends debug logging, whatever the target, and /D in QEL_ZARN counts among
the options it drops; a later /D starts it again.

  $ "$ZARN" /D /Z a.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /D- /Z a.txt 2>/dev/null
  [255]
  $ QEL_ZARN=/D "$ZARN" /Z a.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ rm log; "$ZARN" /Dlog /Z /Q3 a.txt a.txt
  identical: a.txt and a.txt
  $ cat log
  
  
  
  ----------------------------------------------------------
                       start debug output
  ----------------------------------------------------------
  
  $ "$ZARN" /D /Z /D- a.txt 2>/dev/null
  zarn CC: built [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} with (g\+\+|clang) [0-9]+\.[0-9]+\.[0-9]+ (re)
  zarn CC: command-line arguments: /D /Z /D- a.txt
  [255]

A file name takes the rest of the token; after /D- further options follow.

  $ mkdir trace
  $ "$ZARN" /Q3 /Dtrace/R a.txt a.txt
  identical: a.txt and a.txt
  $ ls trace
  R
  $ grep -e arguments -e 'read as' trace/R
  zarn CC: command-line arguments: /Q3 /Dtrace/R a.txt a.txt
           (no /R) all files are read as text
  $ "$ZARN" /Q3 /D-R a.txt a.txt 2>/dev/null | grep -e 'read as' -e identical
           (/R) all files are read as binary
  identical: a.txt and a.txt

The log's name follows the path rules of the compared files: a backslash
separates components (debug_log_posix.t has a drive prefix).

  $ "$ZARN" /Q3 '/Dtrace\back' a.txt a.txt
  identical: a.txt and a.txt
  $ ls trace
  R
  back
  $ grep -c arguments trace/back
  1

A log file that cannot be opened ends the run, after the banner.

  $ "$ZARN" /Dnodir/R a.txt a.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: can't open debug file nodir/R for append
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 /Dtrace a.txt a.txt
  zarn user alert: can't open debug file trace for append
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

At /Q3 the closing warning about chopped lines is not shown; a debug log file
records it as suppressed, at its end, before the log is closed.

  $ printf 'short\nthis line is long\n' > chop1; cp chop1 chop2
  $ rm -f chop.log
  $ "$ZARN" /Q3 /W10 /Dchop.log chop1 chop2
  identical/trucated: chop1 and chop2
  $ tail -3 chop.log
  zarn XX: level-2 warning suppressed by /Q3:
           lines were truncated -- use /W17 for complete comparison
  
