The help text: /? shows it on stdout after the banner on stderr, with the
default values, and ends the run with exit code 2.

  $ unset QEL_ZARN
  $ printf 'a\n' > a.txt
  $ "$ZARN" '/?'
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  usage (1): ZARN [options] file1 file2 [>report]
     or (2): ZARN [options] files other-path [>report]
  
  Form (1) compares single files. Either or both may have paths.
  Form (2) compares groups of files. files is one or more file specs, possibly
  with wildcards. The first one of files may have a path.
  
  Options begin with a - or / character and can come before, among, or after the
  file specs.
  
  Options affecting input files:
    /R       Compare files as binary, not text.
    /Wwidth  With text files, compare only the first 'width' characters of each
             line; with binary files, read 'width' characters at a time.
             Default width: 254
    /S       After comparing the indicated files, work down through the sub-
             directory tree and compare files.
    /B       Collapse all runs of spaces and/or tabs to a single space.
    /E       Ignore empty lines.
  Options affecting comparison:
    /I       Ignore case: treat A-Z as equal to a-z.
    /Llook,resync  When a difference is found, look ahead 'look' lines for
             matching lines, and require 'resync' consecutive lines to match.
             Default: /L20,2
    /2       Rearrange comparisons so that the newer file of each pair is always
             second.
    /Cn      Complain about expected files not found. 'n' may be
             0 = don't complain about missing files
             1 = complain about file specs not found in the first directory
             2 = complain when file in first dir has no counterpart in second dir
             3 = complain about both types of missing files
    /An      Stop reading any given pair of files after reporting 'n' blocks of
             differences. The default, /A0, means to read every file to the end
             and report all differences.
  Options affecting output:
    /U       Display diffs in UNIX style.
    /Fn      Line numbers take 'n' columns, right justified.
    /F-n     Line numbers take 'n' columns, left justified.
                     Default: display each line number with no padding.
    /Nstr    Separate line numbers from lines with 'str' (1-6 characters).
             Default: ">"
    /M       Display lines as massaged by the /B or /I option.
  General options:
    /?       Display this message.
    /0       Set ERRORLEVEL to 0 if there were differences in any files,
                            or 1 if all files were identical.
    /1       Set ERRORLEVEL to 1 if there were differences in any files,
                            or 0 if all files were identical.
    /Dfile   Append debugging information to the file. Plain /D sends debug
             info to stderr; /D- sends it to stdout.
    /Qlevel  Set quietness level (default 0). 'level' may be
             0 = display all messages
             1 = suppress program logo, warning messages for truncated lines, and
                 line counts of compared files
             2 = suppress the above as well as blank lines between difference
                 blocks; send headers and footers to stderr
             3 = don't show differing lines, only whether each pair of files had
                 any differences
    /Z       Reset all options to default values.
  
  TIP: Type 'zarn /? | more' to paginate this help message.
  [2]

The streams apart: the banner alone on stderr, the help alone on stdout.

  $ "$ZARN" '/?' >/dev/null
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  [2]
  $ "$ZARN" '/?' 2>/dev/null > help.txt
  [2]
  $ wc -l < help.txt
  61

/? anywhere ends the run at once: after file specs (nothing is compared, not
even files that do not exist), inside a token, and before arguments that would
be errors.

  $ "$ZARN" a.txt nosuch.txt '/?' > out
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  [2]
  $ cmp out help.txt
  $ "$ZARN" '/R?' > out
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  [2]
  $ cmp out help.txt
  $ "$ZARN" '-?' /X /W1 > out
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  [2]
  $ cmp out help.txt

An error before the /? ends the run first.

  $ "$ZARN" /X '/?' > out
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: invalid option 'X' in '/X' in command line
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ cat out

The help shows the defaults whatever came before, from the command line or
from QEL_ZARN.

  $ "$ZARN" /L40,3 /W80 /N: '/?' 2>/dev/null | grep Default
             Default width: 254
             Default: /L20,2
                     Default: display each line number with no padding.
             Default: ">"
  $ QEL_ZARN='/L40,3 /W80' "$ZARN" '/?' 2>/dev/null | cmp - help.txt

/? in QEL_ZARN shows the help before the command line is read.

  $ QEL_ZARN=/? "$ZARN" /X a.txt > out
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  [2]
  $ cmp out help.txt

Quietness chosen before /? does not keep the banner away.

  $ "$ZARN" /Q1 '/?' > out
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  [2]
  $ "$ZARN" /Q3 '/?' > out
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  [2]
  $ QEL_ZARN=/QQ "$ZARN" '/?' > out
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  [2]
  $ cmp out help.txt

A debug log opened before /? is closed by it: nothing goes to stderr but the
banner, and a log file keeps only its opening block.

  $ "$ZARN" /D '/?' > out
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  [2]
  $ "$ZARN" /D- '/?' > out
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  [2]
  $ cmp out help.txt
  $ "$ZARN" /Dlog '/?' > out
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  [2]
  $ cat log
  
  
  
  ----------------------------------------------------------
                       start debug output
  ----------------------------------------------------------
  
