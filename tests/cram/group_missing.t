Files of a group compare that cannot be compared: a counterpart that is
missing or is not a file, the notice about it at each quietness level (on a
terminal: group_missing_posix.t), and a file found in the first directory
that cannot be read.

  $ unset QEL_ZARN
  $ mkdir a b
  $ for f in dang.txt dir.txt fifo.txt gone.txt link.txt; do echo "$f" > "a/$f"; done
  $ mkdir b/dir.txt
  $ mkfifo b/fifo.txt
  $ ln -s nowhere b/dang.txt
  $ cp a/link.txt real.txt
  $ ln -s ../real.txt b/link.txt

A counterpart that does not exist, is a directory, a FIFO or a dangling link
cannot be opened: the pair counts as missing, and /C2 tells of it. A link to
a file is compared like the file. With the report in a file, each notice is
a warning on standard error and is copied into the report after a blank line.

  $ "$ZARN" /Q1 /C2 a b >out 2>err
  $ cat out
  
  zarn warning: b\dang.txt not found in second directory
  
  zarn warning: b\dir.txt not found in second directory
  
  zarn warning: b\fifo.txt not found in second directory
  
  zarn warning: b\gone.txt not found in second directory
  
  ** comparing (1) a\link.txt and (2) b\link.txt
  ** The files are identical.
  $ cat err
  zarn warning: b\dang.txt not found in second directory
  zarn warning: b\dir.txt not found in second directory
  zarn warning: b\fifo.txt not found in second directory
  zarn warning: b\gone.txt not found in second directory
  
  ** summary: 5 pairs compared -- same 1, different 0, missing 4

Without /C2 a missing counterpart leaves a trace in the debug log only.

  $ "$ZARN" /D /C1 'a\gone.txt' b 2>&1 | grep -e 'CF: comparing' -e bypassed -e 'zarn warning'
  zarn CF: comparing 'a\gone.txt' and 'b\gone.txt'
  zarn CF:     bypassed: other file 'b\gone.txt' not found
  $ "$ZARN" /C1 'a\gone.txt' b 2>&1
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors

/Z drops a /C given before it; a /C after it counts.

  $ "$ZARN" /C2 /Z /Q1 'a\gone.txt' b 2>&1
  $ "$ZARN" /Z /Q1 /C2 'a\gone.txt' b 2>&1
  zarn warning: b\gone.txt not found in second directory
  
  zarn warning: b\gone.txt not found in second directory

The notice by quietness level, with the report in a file: at /Q0 (after the
banner) and /Q1 a warning and a copy in the report; at /Q2 the warning alone;
at /Q3 only a short line in the report.

  $ for q in 0 2 3; do echo "/Q$q:"; "$ZARN" /Q$q /C2 'a\gone.txt' b >out 2>err; echo "[$?] out:"; cat out; echo "err:"; cat err; done
  /Q0:
  [0] out:
  
  zarn warning: b\gone.txt not found in second directory
  err:
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn warning: b\gone.txt not found in second directory
  /Q2:
  [0] out:
  err:
  zarn warning: b\gone.txt not found in second directory
  /Q3:
  [0] out:
  not found: b\gone.txt
  err:

A file that the search finds in the first directory but that cannot be opened
(here its name holds a backslash, which the program reads as a directory
separator) is not compared: it counts as missing, with a warning whatever /C
says and no look at its counterpart (which is missing too). The warning is
not copied into the report, and /Q3 keeps it off the screen but records it in
a debug log.

  $ mkdir c d
  $ echo k > c/k.txt
  $ cp c/k.txt d/k.txt
  $ echo o > 'c/o\p.txt'
  $ "$ZARN" /Q1 /C3 c d >out 2>err
  $ cat out
  
  ** comparing (1) c\k.txt and (2) d\k.txt
  ** The files are identical.
  $ cat err
  zarn warning: file 'c\o\p.txt' not found for comparison
  
  ** summary: 2 pairs compared -- same 1, different 0, missing 1
  $ "$ZARN" /Q2 'c\o*' d
  zarn warning: file 'c\o\p.txt' not found for comparison
  $ "$ZARN" /Q3 c d
  identical: c\k.txt and d\k.txt
  
  ** summary: 2 pairs compared -- same 1, different 0, missing 1
  $ "$ZARN" /D /Q3 /C3 'c\o*' d 2>&1 | grep -A1 -e 'CF: comparing' -e bypassed -e 'XX:' -e 'zarn warning'
  zarn CF: comparing 'c\o\p.txt' and 'd\o\p.txt'
  zarn XX: level-2 warning suppressed by /Q3:
           file 'c\o\p.txt' not found for comparison
