The name rule on every component of a path: a name typed without wildcards
finds the entry of exactly that name, else the first in byte order that
matches it without regard to case. It holds for the directory of the first
spec, for path B, for the folders of the walk and for both files of a single
compare; the directory part is reported as typed, and a name that the search
finds as its directory holds it.

  $ unset QEL_ZARN
  $ mkdir src backup src/sub backup/SUB
  $ printf 'x\n' > src/x.c
  $ printf 'x\n' > backup/x.c
  $ printf 'y\n' > src/y.c
  $ printf 'Y\n' > backup/y.c
  $ printf 'z\n' > src/sub/z.c
  $ printf 'z\n' > backup/SUB/z.c

The directory of the spec, path B, or both, in another case:

  $ "$ZARN" /Q3 /C3 'SRC\*.c' backup
  identical: SRC\x.c and backup\x.c
  different: SRC\y.c and backup\y.c
  
  ** summary: 2 pairs compared -- same 1, different 1, missing 0
  $ "$ZARN" /Q3 /C3 'src\*.c' BACKUP
  identical: src\x.c and BACKUP\x.c
  different: src\y.c and BACKUP\y.c
  
  ** summary: 2 pairs compared -- same 1, different 1, missing 0
  $ "$ZARN" /Q3 /1 SRC backup; echo "[$?]"
  identical: SRC\x.c and backup\x.c
  different: SRC\y.c and backup\y.c
  
  ** summary: 2 pairs compared -- same 1, different 1, missing 0
  [1]

The walk goes into a folder that path B spells in another case:

  $ "$ZARN" /Q3 /C3 /S Src BACKUP
  identical: Src\x.c and BACKUP\x.c
  different: Src\y.c and BACKUP\y.c
  identical: Src\sub\z.c and BACKUP\sub\z.c
  
  ** summary: 3 pairs compared -- same 2, different 1, missing 0

A single compare, with every component in another case, reports the names
as typed:

  $ "$ZARN" 'SRC\x.c' 'backup\x.c'
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) SRC\x.c and (2) backup\x.c
  
  ** Time: 0.0 s    Lines in file 1: 1   file 2: 1
  ** The files are identical.
  $ "$ZARN" /Q3 'SRC\SUB\Z.C' 'Backup\sub\z.C'
  identical: SRC\SUB\Z.C and Backup\sub\z.C

A spec without wildcards finds the file as its directory holds it, and its
counterpart by that name:

  $ "$ZARN" /Q3 'src\X.C' backup
  identical: src\x.c and backup\x.c

A name that matches nothing in any case is still missing:

  $ "$ZARN" /Q3 /C3 'SRC\*.h' backup
  not found: SRC\*.h
  $ "$ZARN" /Q3 'SRC\w.c' 'backup\x.c'
  zarn user alert: file 'SRC\w.c' does not exist
  [254]

An entry of exactly the name that a search would not deliver hides no entry
in another case that it would. A search of files delivers no folder: beside
a folder X.C the spec X.C finds the file x.c, beside a folder .Y the spec .Y
the hidden file .y, and a counterpart is the file of the name, not a folder.

  $ mkdir -p E/sub/X.C E/sub/.Y F/sub
  $ printf 'hi\n' > E/sub/x.c; cp E/sub/x.c F/sub/x.c
  $ printf 'y\n' > E/sub/.y; cp E/sub/.y F/sub/.y
  $ "$ZARN" /Q3 /C3 /S 'E\X.C' .Y F
  not found: E\X.C
  not found: E\.Y
  identical: E\sub\x.c and F\sub\x.c
  identical: E\sub\.y and F\sub\.y
  not found: E\sub\.Y\X.C
  not found: E\sub\.Y\.Y
  not found: E\sub\X.C\X.C
  not found: E\sub\X.C\.Y
  
  ** summary: 8 pairs compared -- same 2, different 0, missing 6
  $ mkdir -p A1 B1/ab A2 B2/AB
  $ printf 'x\n' > A1/ab; cp A1/ab B1/AB
  $ printf 'x\n' > A2/aB; cp A2/aB B2/ab
  $ "$ZARN" /Q3 /C3 A1 B1
  identical: A1\ab and B1\ab
  $ "$ZARN" /Q3 /C3 A2 B2
  identical: A2\aB and B2\aB

A name on the way to another is a folder: a file of that name in another
case, even the first in byte order, hides no folder. (The tops hold no file,
so each counts one missing.)

  $ mkdir -p A3/sUb B3/sub A4/sub B4/Sub
  $ printf 'x\n' > A3/sUb/x.c; cp A3/sUb/x.c B3/sub/x.c; printf 'file\n' > B3/Sub
  $ printf 'x\n' > A4/sub/x; cp A4/sub/x B4/Sub/x; printf 'file\n' > B4/SUB
  $ "$ZARN" /S /Q3 /C2 A3 B3
  identical: A3\sUb\x.c and B3\sUb\x.c
  
  ** summary: 2 pairs compared -- same 1, different 0, missing 1
  $ "$ZARN" /S /Q3 /C2 A4 B4
  identical: A4\sub\x and B4\sub\x
  
  ** summary: 2 pairs compared -- same 1, different 0, missing 1
  $ "$ZARN" /Q3 'A3\sUb\x.c' 'B3\SUB\x.c'
  identical: A3\sUb\x.c and B3\SUB\x.c
