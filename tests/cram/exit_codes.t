The exit code of a run.

  $ unset QEL_ZARN
  $ printf 'a\nX\nb\ne\n' > a.txt
  $ printf 'a\nY\nb\ne\n' > b.txt

By default a run that completes ends with 0, whether the files differ or not.

  $ "$ZARN" a.txt b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) a.txt and (2) b.txt
  
  1.2>X
  2.2>Y
  
  \*\* Time: [0-9]+\.[0-9] s    Lines in file 1: 4   file 2: 4 (re)
  ** The files are significantly different (1+1 lines in 1 block)

/1 makes differences give 1, /0 makes identical files give 1.

  $ "$ZARN" /1 /Q1 a.txt b.txt
  
  ** comparing (1) a.txt and (2) b.txt
  
  1.2>X
  2.2>Y
  ** The files are significantly different (1+1 lines in 1 block)
  [1]
  $ "$ZARN" /0 /Q1 a.txt a.txt
  
  ** comparing (1) a.txt and (2) a.txt
  ** The files are identical.
  [1]

The last of /0 and /1 wins; /Z drops an earlier one.

  $ for o in '' /0 /1 '/0 /1' '/1 /0' /10 /01 '/1 /Z' '/Z /1'; do "$ZARN" /Q3 $o a.txt a.txt >/dev/null 2>&1; s=$?; "$ZARN" /Q3 $o a.txt b.txt >/dev/null 2>&1; echo "${o:-none}: identical $s, different $?"; done
  none: identical 0, different 0
  /0: identical 1, different 0
  /1: identical 0, different 1
  /0 /1: identical 0, different 1
  /1 /0: identical 1, different 0
  /10: identical 1, different 0
  /01: identical 0, different 1
  /1 /Z: identical 0, different 0
  /Z /1: identical 0, different 1

In a group compare, a file without a counterpart is not a difference.

  $ mkdir d1 d2 && cp a.txt d1
  $ "$ZARN" /Q3 /1 d1 d2
  $ "$ZARN" /Q3 /0 d1 d2
  [1]

Runs that do not complete: 2 after the help, 254 for a file that must exist,
255 for a bad command line, whatever /0 or /1 say.

  $ "$ZARN" /1 '/?' >/dev/null 2>&1
  [2]
  $ "$ZARN" /0 a.txt nosuch.txt >/dev/null 2>&1
  [254]
  $ "$ZARN" /0 /K a.txt b.txt >/dev/null 2>&1
  [255]
  $ "$ZARN" /0 /L3 a.txt b.txt >/dev/null 2>&1
  [255]
  $ "$ZARN" /0 a.txt >/dev/null 2>&1
  [255]
