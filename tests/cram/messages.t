Failures, warnings and the banner on stderr.

  $ unset QEL_ZARN
  $ printf 'a\nX\nb\ne\n' > a.txt
  $ printf 'a\nY\nb\ne\n' > b.txt

The banner: the name with 16, the version, and the copyright line right-aligned
to 79 columns; on stderr, once per run, before the first comparison.

  $ "$ZARN" a.txt b.txt 2>&1 >/dev/null
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors

Any quietness above 0 in force when the banner is due keeps it off, for a
failure too; a bad option before the /Q1 still gets the banner.

  $ for q in /Q1 /Q2 /Q3 '/Q1 /Q'; do echo "$q: $("$ZARN" $q a.txt a.txt 2>&1 >/dev/null | grep -c zarn16)"; done
  /Q1: 0
  /Q2: 0
  /Q3: 0
  /Q1 /Q: 1
  $ "$ZARN" /Q1 /W1 a.txt b.txt
  zarn user alert: /W value out of range in /W1 in command line
                   (values 2 to 32764 are allowed)
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /W1 /Q1 a.txt b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: /W value out of range in /W1 in command line
                   (values 2 to 32764 are allowed)
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ QEL_ZARN=/Q2 "$ZARN" a.txt
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

A user alert names the problem with the user's request; only exit code 255
adds the tip line, and a failure after the banner does not repeat it. A read
error is a failure of the system, exit code 254.

  $ "$ZARN" a.txt nosuch.txt 2>&1 >/dev/null
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: file 'nosuch.txt' does not exist
  [254]
  $ ln -s /proc/self/mem mem
  $ "$ZARN" /Q1 a.txt mem
  
  ** comparing (1) a.txt and (2) mem
  zarn failure: read error in mem
  [254]

Warnings are shown when their level is at least the quietness level: /T is
level 3, slow compares with /L1000 or more level 2, the allocation for /L5000
or more level 1, each chopped line level 0, and the final truncation warning
level 2.

  $ printf '12345678901234\n' > w.txt
  $ for q in 0 1 2 3; do echo "/Q$q:"; "$ZARN" /Q$q /T /L5000 /W10 w.txt w.txt 2>&1 >/dev/null | grep warning; done
  /Q0:
  zarn warning: The /T option no longer exists; use the /B option.
  zarn warning: Compares may be slow with large /L, depending on file contents.
  zarn warning: allocating look-ahead buffers; this may take a while
  zarn warning: w.txt line 1: last 4 chars chopped
  zarn warning: w.txt line 1: last 4 chars chopped
  zarn warning: lines were truncated -- use /W14 for complete comparison
  /Q1:
  zarn warning: The /T option no longer exists; use the /B option.
  zarn warning: Compares may be slow with large /L, depending on file contents.
  zarn warning: allocating look-ahead buffers; this may take a while
  zarn warning: lines were truncated -- use /W14 for complete comparison
  /Q2:
  zarn warning: The /T option no longer exists; use the /B option.
  zarn warning: Compares may be slow with large /L, depending on file contents.
  zarn warning: lines were truncated -- use /W14 for complete comparison
  /Q3:
  zarn warning: The /T option no longer exists; use the /B option.
  $ "$ZARN" /L4999 /Q1 a.txt a.txt 2>&1 >/dev/null | grep allocating
  [1]

The final truncation warning stands between blank lines, after the report;
at /Q3 it is neither shown nor announced by a blank line.

  $ "$ZARN" /Q1 /W10 w.txt w.txt
  
  ** comparing (1) w.txt and (2) w.txt
  ** The files are effectively identical within the /W width.
  
  zarn warning: lines were truncated -- use /W14 for complete comparison
  
  $ "$ZARN" /Q3 /W10 w.txt w.txt
  identical/trucated: w.txt and w.txt

A debug log records each suppressed warning with its level and the quietness
that kept it away.

  $ "$ZARN" /Q2 /L5000 /W10 /Dlog w.txt w.txt 2>&1 >/dev/null | grep -v '^$'
  zarn warning: Compares may be slow with large /L, depending on file contents.
  ** comparing (1) w.txt and (2) w.txt
  ** The files are effectively identical within the /W width.
  zarn warning: lines were truncated -- use /W14 for complete comparison
  $ sed -n '/^zarn XX:/{N;p}' log
  zarn XX: level-1 warning suppressed by /Q2:
           allocating look-ahead buffers; this may take a while
  zarn XX: level-0 warning suppressed by /Q2:
           w.txt line 1: last 4 chars chopped
  zarn XX: level-0 warning suppressed by /Q2:
           w.txt line 1: last 4 chars chopped
