A group compare at work: the order in which files are compared, how every
outcome is counted, the summary line, the exit code, and the notices that /C
asks for.

  $ unset QEL_ZARN
  $ mkdir -p a/sub1/deep a/sub2 b/sub1/deep b/sub2 b/sub3 c
  $ printf 'm\n' > a/m.txt
  $ printf 'a\nX\nb\ne\n' > a/z.txt
  $ printf 'n\n' > a/n.c
  $ printf 'p\n' > a/sub1/p.txt
  $ printf 'c\n' > a/sub1/c.c
  $ printf 'd\n' > a/sub1/deep/d.txt
  $ printf 'q\n' > a/sub2/q.txt
  $ (cd a && find . -type f | while read f; do cp "$f" "../b/$f"; done)
  $ printf 'a\nY\nb\ne\n' > b/z.txt
  $ printf 'e\n' > b/extra.txt
  $ printf 'e\n' > b/sub3/e.txt
  $ cp a/m.txt c/m.txt

With /S a directory's own files come first, even z.txt whose name sorts after
the subdirectories; then each subdirectory with its whole subtree (p.txt of
sub1 before sub1\deep), then the next one. Files and directories that exist
only in b are never mentioned.

  $ "$ZARN" /S /Q3 a b
  identical: a\m.txt and b\m.txt
  identical: a\n.c and b\n.c
  different: a\z.txt and b\z.txt
  identical: a\sub1\c.c and b\sub1\c.c
  identical: a\sub1\p.txt and b\sub1\p.txt
  identical: a\sub1\deep\d.txt and b\sub1\deep\d.txt
  identical: a\sub2\q.txt and b\sub2\q.txt
  
  ** summary: 7 pairs compared -- same 6, different 1, missing 0

Without /S only path A itself is searched.

  $ "$ZARN" /Q3 a b
  identical: a\m.txt and b\m.txt
  identical: a\n.c and b\n.c
  different: a\z.txt and b\z.txt
  
  ** summary: 3 pairs compared -- same 2, different 1, missing 0

In each directory the patterns are searched one after the other, in the order
given; a pattern that matches nothing in a directory counts one missing there
(*.c in deep and in sub2).

  $ "$ZARN" /S /Q3 'a\*.txt' '*.c' b
  identical: a\m.txt and b\m.txt
  different: a\z.txt and b\z.txt
  identical: a\n.c and b\n.c
  identical: a\sub1\p.txt and b\sub1\p.txt
  identical: a\sub1\c.c and b\sub1\c.c
  identical: a\sub1\deep\d.txt and b\sub1\deep\d.txt
  identical: a\sub2\q.txt and b\sub2\q.txt
  
  ** summary: 9 pairs compared -- same 6, different 1, missing 2

A file that two patterns match is compared, and counted, twice.

  $ "$ZARN" /Q3 'a\*.c' '*.*' b
  identical: a\n.c and b\n.c
  identical: a\m.txt and b\m.txt
  identical: a\n.c and b\n.c
  different: a\z.txt and b\z.txt
  
  ** summary: 4 pairs compared -- same 3, different 1, missing 0

A pattern that matches nothing anywhere counts one missing for every directory
visited; a pattern that matches only directories matches nothing.

  $ "$ZARN" /S /Q3 /C1 'a\*.zz' b
  not found: a\*.zz
  not found: a\sub1\*.zz
  not found: a\sub1\deep\*.zz
  not found: a\sub2\*.zz
  
  ** summary: 4 pairs compared -- same 0, different 0, missing 4
  $ "$ZARN" /Q3 /C1 'a\sub*' b
  not found: a\sub*

The pass as the debug log traces it.

  $ "$ZARN" /D /Q1 'a\*.c' '*.zz' b 2>&1 >/dev/null | grep 'CF:'
  zarn CF: starting with singleCompare==0
  zarn CF: multiple compare:
  zarn CF: entering compareOneDir(a) ...
  zarn CF:     other directory is b\
  zarn CF: check files matching a\*.c ...
  zarn CF: -------------------------------------
  zarn CF:     found n.c in a
  zarn CF: comparing 'a\n.c' and 'b\n.c'
  zarn CF: check files matching a\*.zz ...
  zarn CF:     no matching files
  zarn CF: ===========================================================

The summary goes to standard error at every quietness level when more than
one pair was counted, and only then.

  $ for q in 0 1 2 3; do echo "/Q$q:"; "$ZARN" /Q$q 'a\*.txt' b 2>&1 >/dev/null; done
  /Q0:
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** summary: 2 pairs compared -- same 1, different 1, missing 0
  /Q1:
  
  ** summary: 2 pairs compared -- same 1, different 1, missing 0
  /Q2:
  
  ** comparing (1) a\m.txt and (2) b\m.txt
  ** The files are identical.
  
  ** comparing (1) a\z.txt and (2) b\z.txt
  ** The files are significantly different (1+1 lines in 1 block)
  
  ** summary: 2 pairs compared -- same 1, different 1, missing 0
  /Q3:
  
  ** summary: 2 pairs compared -- same 1, different 1, missing 0
  $ for s in 'a\m.txt' 'a\z.txt' 'a\*.zz' 'a\sub2'; do "$ZARN" /Q1 "$s" b 2>&1 >/dev/null; done

The exit code follows the differences alone, as /0 and /1 ask: missing files
never count as differences.

  $ "$ZARN" /Q3 'a\*.txt' b >/dev/null 2>&1; echo $?
  0
  $ "$ZARN" /Q3 /1 'a\*.txt' b >/dev/null 2>&1; echo $?
  1
  $ "$ZARN" /Q3 /0 'a\*.txt' b >/dev/null 2>&1; echo $?
  0
  $ "$ZARN" /Q3 /1 'a\*.c' b >/dev/null 2>&1; echo $?
  0
  $ "$ZARN" /Q3 /0 'a\*.c' b >/dev/null 2>&1; echo $?
  1
  $ "$ZARN" /Q3 /1 'a\z.txt' '*.zz' c >/dev/null 2>&1; echo $?
  0
  $ "$ZARN" /Q3 /0 'a\z.txt' '*.zz' c >/dev/null 2>&1; echo $?
  1

/C chooses the notices: bit 1 for a pattern that matches nothing, bit 2 for a
counterpart that is missing. c holds m.txt but not z.txt. Each notice is a
warning on standard error, copied into the report after a blank line since
the report is not on a terminal here.

  $ for n in 0 1 2 3; do echo "/C$n:"; "$ZARN" /Q1 /C$n 'a\*.txt' '*.zz' c 2>&1; done
  /C0:
  
  ** comparing (1) a\m.txt and (2) c\m.txt
  ** The files are identical.
  
  ** summary: 3 pairs compared -- same 1, different 0, missing 2
  /C1:
  
  ** comparing (1) a\m.txt and (2) c\m.txt
  ** The files are identical.
  zarn warning: no files match a\*.zz
  
  zarn warning: no files match a\*.zz
  
  ** summary: 3 pairs compared -- same 1, different 0, missing 2
  /C2:
  
  ** comparing (1) a\m.txt and (2) c\m.txt
  ** The files are identical.
  zarn warning: c\z.txt not found in second directory
  
  zarn warning: c\z.txt not found in second directory
  
  ** summary: 3 pairs compared -- same 1, different 0, missing 2
  /C3:
  
  ** comparing (1) a\m.txt and (2) c\m.txt
  ** The files are identical.
  zarn warning: c\z.txt not found in second directory
  
  zarn warning: c\z.txt not found in second directory
  zarn warning: no files match a\*.zz
  
  zarn warning: no files match a\*.zz
  
  ** summary: 3 pairs compared -- same 1, different 0, missing 2

A directory of path A that has no counterpart under path B: each of its files
is missing.

  $ rm -r b/sub2
  $ "$ZARN" /S /Q1 /C2 'a\*.txt' b 2>&1 >/dev/null
  zarn warning: b\sub2\q.txt not found in second directory
  
  ** summary: 5 pairs compared -- same 3, different 1, missing 1

Each pair's verdict counts only the lines of that pair: the second differing
pair starts its counts afresh.

  $ mkdir g1 g2
  $ printf 'a\nX\nW\nb\nc\n' > g1/p1.txt
  $ printf 'a\nY\nb\nc\n' > g2/p1.txt
  $ printf 'a\nb\nc\n' > g1/p2.txt
  $ printf 'a\nZ\nb\nc\n' > g2/p2.txt
  $ "$ZARN" /Q1 g1 g2 2>&1
  
  ** comparing (1) g1\p1.txt and (2) g2\p1.txt
  
  1.2>X
  1.3>W
  2.2>Y
  ** The files are significantly different (2+1 lines in 1 block)
  
  ** comparing (1) g1\p2.txt and (2) g2\p2.txt
  
  2.2>Z
  ** The files are significantly different (0+1 line in 1 block)
  
  ** summary: 2 pairs compared -- same 0, different 2, missing 0

When /A stops a pair, the lines it had read beyond its last block are not
carried into the next pair: that pair starts from empty windows, so an
identical pair is identical and a different one is reported with its own
lines.

  $ mkdir stop1 stop2
  $ printf 'a\nX1\nX2\nX3\nb\nc\nd\ne\nf\nY\ng\n' > stop1/1
  $ printf 'a\nb\nc\nd\ne\nf\nZ\ng\n' > stop2/1
  $ printf 'p\nq\nr\ns\n' > stop1/2; cp stop1/2 stop2/2
  $ printf 'p\nq\nR\ns\nt\n' > stop1/3; printf 'p\nq\nr\ns\nt\n' > stop2/3
  $ "$ZARN" /Q1 /A1 stop1 stop2
  
  ** comparing (1) stop1\1 and (2) stop2\1
  
  1.2>X1
  1.3>X2
  1.4>X3
  ** The files are significantly different (3+0 lines in 1 block)
  
  ** comparing (1) stop1\2 and (2) stop2\2
  ** The files are identical.
  
  ** comparing (1) stop1\3 and (2) stop2\3
  
  1.3>R
  2.3>r
  ** The files are significantly different (1+1 lines in 1 block)
  
  ** summary: 3 pairs compared -- same 1, different 2, missing 0
