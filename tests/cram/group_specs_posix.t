How the file arguments of a group compare are read on a POSIX host, where a
drive prefix names the one tree: "d:" is the current directory.

  $ unset QEL_ZARN
  $ printf 'a\nb\nc\n' > a.txt
  $ mkdir src old
  $ cp a.txt one.c
  $ printf 'x\n' > src/xa.c
  $ printf 'y\n' > src/xb.c
  $ printf 'l\n' > src/lib.c
  $ printf 'o\n' > src/y.c
  $ cp src/xa.c src/lib.c old/
  $ printf 'Y\n' > old/xb.c
  $ listed() { "$ZARN" /D- /Q1 "$@" 2>/dev/null | awk '/^zarn CF: (single|multiple) compare:/{p=1; print; next} p && /^ /{print; next} {p=0}'; }

A bare drive as the other path stands for the current directory of that drive,
which on this host is the current directory.

  $ listed '*.c' d:
  zarn CF: multiple compare:
           path A = .\
           path B = d:.\
           file name(s) 1 = *.c
  $ "$ZARN" /Q1 '*.c' d:
  
  ** comparing (1) .\one.c and (2) d:.\one.c
  ** The files are identical.

A path on the first argument becomes path A (either separator, written back with
"\"); the names in the middle are searched there, in order; the last
argument keeps its drive.

  $ listed 'src\x*.c' lib.c d:old
  zarn CF: multiple compare:
           path A = src\
           path B = d:old\
           file name(s) 1 = x*.c
           file name(s) 2 = lib.c
  $ listed 'src/x*.c' lib.c d:old | grep 'path A'
           path A = src\
  $ "$ZARN" /Q3 'src\x*.c' lib.c d:old
  identical: src\xa.c and d:old\xa.c
  different: src\xb.c and d:old\xb.c
  identical: src\lib.c and d:old\lib.c
  
  ** summary: 3 pairs compared -- same 2, different 1, missing 0

A colon splits a spec only as a drive prefix at its start: elsewhere it is part
of a name, as in the times that POSIX names often hold.

  $ mkdir dir other
  $ printf 'x\n' > 'dir/a:b.txt'; printf 'y\n' > 'other/a:b.txt'; printf 'z\n' > 'dir/12:30.log'
  $ "$ZARN" /Q3 'dir/a:b.txt' other
  different: dir\a:b.txt and other\a:b.txt
  $ "$ZARN" /Q3 /C2 'dir/12:3?.log' '*:b.txt' other
  not found: other\12:30.log
  different: dir\a:b.txt and other\a:b.txt
  
  ** summary: 2 pairs compared -- same 0, different 1, missing 1
  $ cd dir && "$ZARN" /Q3 'd:a:b.txt' '../other/a:b.txt'
  different: d:a:b.txt and ../other/a:b.txt
