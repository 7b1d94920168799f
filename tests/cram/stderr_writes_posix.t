Every write of a run, shown one a line in the order made: standard output and
standard error go to one socket that keeps the bounds of each write. A warning
line reaches standard error in one write, and what standard output holds is
written out before it, so that both streams on one terminal, pipe or file keep
the order in which the lines were written.

  $ unset QEL_ZARN
  $ writes() { python3 "$TESTDIR/write_records.py" "$ZARN" "$@"; }
  $ printf 'short\nabcdefghijklmnop\nsame\nxyz0123456789\n' > one
  $ printf 'short\nabcdefghijklmnoq\nsame\nchanged\n' > two

Lines chopped at /W10: one write for each warning, the header before the
first, the rest of the report before the blank line and the final warning
(whose own format ends in a line feed).

  $ writes /W10 one two
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors\n
  \n** comparing (1) one and (2) two\n
  zarn warning: one line 2: last 6 chars chopped\n
  zarn warning: two line 2: last 6 chars chopped\n
  zarn warning: one line 4: last 3 chars chopped\n
  \n1.4>xyz0123456\n2.4>changed\n\n** Time: 0.0 s    Lines in file 1: 4   file 2: 4\n** The files are significantly different (1+1 lines in 1 block)\n
  \n
  zarn warning: lines were truncated -- use /W16 for complete comparison\n\n

Warnings of the options, before the banner and after it: each in one write.

  $ writes /T /R /bin/sh one one
  zarn warning: The /T option no longer exists; use the /B option.\n
  zarn warning: The /R (binary) option is set; therefore /B is ignored.\n
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors\n
  zarn warning: /bin/sh was read as options, but names an existing file: file specs that begin with "/" go after --\n
  \n** comparing (1) one and (2) one\n\n** Time: 0.0 s    Blocks in file 1: 1   file 2: 1\n** The files are effectively identical for the options chosen.\n

A warning longer than a kilobyte, here for a path of 1,260 characters, is one
write all the same.

  $ d=$(printf 'd%.0s' $(seq 250)); p=$d/$d/$d/$d/$d
  $ mkdir -p $p && cp one two $p
  $ writes /W10 $p/one $p/two | sed "s/$d/D/g"
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors\n
  \n** comparing (1) D/D/D/D/D/one and (2) D/D/D/D/D/two\n
  zarn warning: D/D/D/D/D/one line 2: last 6 chars chopped\n
  zarn warning: D/D/D/D/D/two line 2: last 6 chars chopped\n
  zarn warning: D/D/D/D/D/one line 4: last 3 chars chopped\n
  \n1.4>xyz0123456\n2.4>changed\n\n** Time: 0.0 s    Lines in file 1: 4   file 2: 4\n** The files are significantly different (1+1 lines in 1 block)\n
  \n
  zarn warning: lines were truncated -- use /W16 for complete comparison\n\n
