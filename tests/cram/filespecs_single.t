The file names of one pair on the command line, and the command lines that
are refused.

  $ printf '%s\n' one two > a.txt
  $ cp a.txt b.txt
  $ printf '%s\n' one three > c.txt

Fewer than two file specs: a user alert with the pointer to the help, after
the banner; exit code 255. Options do not count as file names.

  $ "$ZARN"
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /U a.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 '*.txt' 2>err
  [255]
  $ cat err
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.

A lone "-" is an option token with nothing in it, never a file name.

  $ "$ZARN" /Q3 a.txt - b.txt
  identical: a.txt and b.txt
  $ "$ZARN" /Q3 - a.txt
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

Wildcards in the last name are refused before anything else is looked at.

  $ "$ZARN" a.txt 'b*'
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: last filespec must not contain wild cards ? and *
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 a.txt 'b?.txt'
  zarn user alert: last filespec must not contain wild cards ? and *
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 '*.c' '*.h'
  zarn user alert: last filespec must not contain wild cards ? and *
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 a.txt sub/x.c 'x*'
  zarn user alert: last filespec must not contain wild cards ? and *
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

Three names, a wildcard in the first, or /S make a group compare, whose last
name must be a directory; a plain file, existing or not, is refused.

  $ "$ZARN" a.txt b.txt c.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: multiple compare--final file spec must be a bare drive or path.
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 a.txt b.txt nothere.txt
  zarn user alert: multiple compare--final file spec must be a bare drive or path.
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 '*.txt' b.txt
  zarn user alert: multiple compare--final file spec must be a bare drive or path.
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 a.txt 'b?.txt' c.txt
  zarn user alert: multiple compare--final file spec must be a bare drive or path.
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 /S a.txt b.txt
  zarn user alert: multiple compare--final file spec must be a bare drive or path.
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

A directory as the first name makes a group compare of its files, so a file
as the second name is refused as the last spec, not compared as a pair.

  $ mkdir first
  $ cp a.txt first/a.txt
  $ "$ZARN" first a.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: multiple compare--final file spec must be a bare drive or path.
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

A name in the middle may not hold a path; that is tested before the last
name.

  $ "$ZARN" /Q1 a.txt sub/x.c b.txt
  zarn user alert: 'sub/x.c' -- only the first and last file specs may contain paths
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 a.txt b.txt '..' c.txt
  zarn user alert: '..' -- only the first and last file specs may contain paths
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 a.txt 'd:x.c' c.txt
  zarn user alert: 'd:x.c' -- only the first and last file specs may contain paths
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

Two names without wildcards are one pair, also when a file is missing: then
the run ends with a user alert naming the first missing file, without the
pointer to the help; exit code 254.

  $ "$ZARN" nofile.txt b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: file 'nofile.txt' does not exist
  [254]
  $ "$ZARN" a.txt nofile.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: file 'nofile.txt' does not exist
  [254]
  $ "$ZARN" /Q1 /1 none1.txt none2.txt 2>err >out
  [254]
  $ cat err
  zarn user alert: file 'none1.txt' does not exist
  $ cat out

The names are shown as they were given, paths included; options may follow
the file names.

  $ mkdir sub
  $ cp a.txt sub/x.txt
  $ "$ZARN" sub/x.txt c.txt /Q1
  
  ** comparing (1) sub/x.txt and (2) c.txt
  
  1.2>two
  2.2>three
  ** The files are significantly different (1+1 lines in 1 block)
  $ "$ZARN" a.txt sub/x.txt /Q3 /0
  identical: a.txt and sub/x.txt
  [1]
