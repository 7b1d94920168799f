How the file arguments of a group compare ("files other-path") are read: which
directory is searched (path A), which one holds the counterparts (path B), the
names searched for, and the command lines that are refused.

  $ unset QEL_ZARN
  $ printf 'a\nb\nc\n' > a.txt
  $ mkdir dir dir1 dir2 src old top top/sub
  $ cp a.txt dir/a.txt
  $ cp a.txt dir1/a.txt
  $ cp a.txt dir2/a.txt
  $ cp a.txt top/a.txt
  $ cp a.txt one.c
  $ printf 'x\n' > src/xa.c
  $ printf 'y\n' > src/xb.c
  $ printf 'l\n' > src/lib.c
  $ printf 'o\n' > src/y.c
  $ cp src/xa.c src/lib.c old/
  $ printf 'Y\n' > old/xb.c

listed shows how the debug log lists the file arguments once they have been
read.

  $ listed() { "$ZARN" /D- /Q1 "$@" 2>/dev/null | awk '/^zarn CF: (single|multiple) compare:/{p=1; print; next} p && /^ /{print; next} {p=0}'; }

A file and a directory: the file is searched in the current directory and
compared with the file of that name in the directory.

  $ listed a.txt dir
  zarn CF: multiple compare:
           path A = .\
           path B = dir\
           file name(s) 1 = a.txt
  $ "$ZARN" /Q1 a.txt dir
  
  ** comparing (1) .\a.txt and (2) dir\a.txt
  ** The files are identical.

Two directories: every file of the first is compared.

  $ listed dir1 dir2
  zarn CF: multiple compare:
           path A = dir1\
           path B = dir2\
           file name(s) 1 = *.*

A path on the first argument becomes path A, with either separator, written
back with "\". (A bare drive as the other path, and a drive on the last
argument: group_specs_posix.t.)

  $ listed 'src/x*.c' lib.c old | grep 'path A'
           path A = src\
  $ "$ZARN" /Q3 'src\x*.c' lib.c old
  identical: src\xa.c and old\xa.c
  different: src\xb.c and old\xb.c
  identical: src\lib.c and old\lib.c
  
  ** summary: 3 pairs compared -- same 2, different 1, missing 0

A name in the middle may not carry a path of its own, not even "." or "..".

  $ "$ZARN" a.txt 'sub\x.c' dir
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: 'sub\x.c' -- only the first and last file specs may contain paths
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ for m in sub/x.c d:x.c .. .; do "$ZARN" /Q1 a.txt "$m" dir; echo "[$?]"; done
  zarn user alert: 'sub/x.c' -- only the first and last file specs may contain paths
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  zarn user alert: 'd:x.c' -- only the first and last file specs may contain paths
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  zarn user alert: '..' -- only the first and last file specs may contain paths
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  zarn user alert: '.' -- only the first and last file specs may contain paths
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

Nor may it name a directory of path A. Whether it is a directory is judged in
path A, not in the current directory: "dir" is a directory here but not in top,
so there it is a name that matches nothing, and counts as missing.

  $ "$ZARN" 'top\a.txt' sub dir
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: 'sub' is a directory, but only the first and last specs may have paths
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 top sub dir
  zarn user alert: 'sub' is a directory, but only the first and last specs may have paths
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 'top\a.txt' dir dir2
  
  ** comparing (1) top\a.txt and (2) dir2\a.txt
  ** The files are identical.
  
  ** summary: 2 pairs compared -- same 1, different 0, missing 1

The last argument must name a directory, or end where a directory would be named
(a separator, a drive, ".."): a file, or a name that does not exist, is
refused, also with /S on two plain files.

  $ "$ZARN" a.txt dir/a.txt dir2
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: 'dir/a.txt' -- only the first and last file specs may contain paths
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" a.txt one.c dir/a.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: multiple compare--final file spec must be a bare drive or path.
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 /S a.txt one.c
  zarn user alert: multiple compare--final file spec must be a bare drive or path.
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 '*.txt' nodir
  zarn user alert: multiple compare--final file spec must be a bare drive or path.
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

Wild cards in the last argument are refused before anything else is looked at.

  $ "$ZARN" /Q1 a.txt 'sub\x.c' '*.c'
  zarn user alert: last filespec must not contain wild cards ? and *
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

A last argument ending in a separator is taken as a directory without looking it
up, so two plain names make a group compare even when that directory does not
exist; the counterpart is then missing.

  $ "$ZARN" /D- /Q1 /C2 a.txt 'nodir\' 2>&1 | grep -e '^zarn CF: [sn]' -e '^zarn CF: multiple' -e '^ *path [AB]' -e bypassed -e 'zarn warning'
  zarn CF: starting with singleCompare==1
  zarn CF: no base name for second spec, or it's a directory: not single compare
  zarn CF: multiple compare:
           path A = .\
           path B = nodir\
  zarn CF:     bypassed: other file 'nodir\a.txt' not found
  zarn warning: nodir\a.txt not found in second directory
  zarn warning: nodir\a.txt not found in second directory
  $ "$ZARN" /Q1 a.txt 'nodir\'

Path A itself must be an existing directory; a name that matches nothing in
an existing path A is only missing.

  $ "$ZARN" 'nodir\*.c' dir
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: path nodir\ does not exist
  [254]
  $ "$ZARN" /Q1 'nodir/a.txt' dir
  zarn user alert: path nodir\ does not exist
  [254]
  $ "$ZARN" /Q1 'a.txt\*.c' dir
  zarn user alert: path a.txt\ does not exist
  [254]
  $ "$ZARN" /Q1 /C1 'top\zz.txt' dir
  zarn warning: no files match top\zz.txt
  
  zarn warning: no files match top\zz.txt
