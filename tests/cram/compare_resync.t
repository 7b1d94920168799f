Finding the place where both files agree again after a difference.

Repeated lines: the earliest agreement wins. Line 4 of file 2 is reported
alone (file 1's line 4 agrees with file 2's line 5), then the surplus d of
file 1.

  $ printf '%s\n' h g e d d d a b a a > rep1.txt
  $ printf '%s\n' h g e Z d d a b a a > rep2.txt
  $ "$ZARN" rep1.txt rep2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) rep1.txt and (2) rep2.txt
  
  2.4>Z
  
  1.6>d
  
  \*\* Time: \d+\.\d s    Lines in file 1: 10   file 2: 10 (re)
  ** The files are significantly different (1+1 lines in 2 blocks)

Lines read while a resync was being confirmed, beyond the confirmed lines, are
not compared with each other: when both files end they form a last block,
here the equal final line j of each file.

  $ printf '%s\n' g k d d f k h f h h j > j1.txt
  $ printf '%s\n' g k d d f X k Y Z h h j > j2.txt
  $ "$ZARN" j1.txt j2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) j1.txt and (2) j2.txt
  
  1.6>k
  1.7>h
  1.8>f
  2.6>X
  2.7>k
  2.8>Y
  2.9>Z
  
  1.11>j
  2.12>j
  
  \*\* Time: \d+\.\d s    Lines in file 1: 11   file 2: 12 (re)
  ** The files are significantly different (4+5 lines in 2 blocks)

One equal line before the end cannot confirm a resync of two lines, so it is
part of the block; with a resync count of 1 it is not.

  $ printf '%s\n' a X b > x1.txt
  $ printf '%s\n' a Y b > x2.txt
  $ "$ZARN" /Q1 x1.txt x2.txt
  
  ** comparing (1) x1.txt and (2) x2.txt
  
  1.2>X
  1.3>b
  2.2>Y
  2.3>b
  ** The files are significantly different (2+2 lines in 1 block)
  $ "$ZARN" /L20,1 x1.txt x2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) x1.txt and (2) x2.txt
  
  1.2>X
  2.2>Y
  
  \*\* Time: \d+\.\d s    Lines in file 1: 3   file 2: 3 (re)
  ** The files are significantly different (1+1 lines in 1 block)

A candidate that fails before it reaches the resync count is dropped and the
search goes on: with /L,3 the two equal lines b and c between the changes do
not separate them, and the two changes make one block.

  $ printf '%s\n' a X b c Y d e f > r1.txt
  $ printf '%s\n' a x b c y d e f > r2.txt
  $ "$ZARN" /Q1 r1.txt r2.txt
  
  ** comparing (1) r1.txt and (2) r2.txt
  
  1.2>X
  2.2>x
  
  1.5>Y
  2.5>y
  ** The files are significantly different (2+2 lines in 2 blocks)
  $ "$ZARN" /Q1 /L,3 r1.txt r2.txt
  
  ** comparing (1) r1.txt and (2) r2.txt
  
  1.2>X
  1.3>b
  1.4>c
  1.5>Y
  2.2>x
  2.3>b
  2.4>c
  2.5>y
  ** The files are significantly different (4+4 lines in 1 block)

After a candidate fails, the newest line of file 1 is searched in file 2,
then the newest line of file 2 in the whole of file 1. Here the candidate d
(line 1 of file 1 with line 2 of file 2) fails at c against d; file 1's newest
line b is nowhere in file 2, but file 2's newest line d equals file 1's line
1, at the head of its window. That new candidate is confirmed by c, so the
first block holds a and d of file 2 alone, and b and d of file 1 are left for
a last block.

  $ printf '%s\n' d c b d > new1.txt
  $ printf '%s\n' a d d c > new2.txt
  $ "$ZARN" /Q1 new1.txt new2.txt
  
  ** comparing (1) new1.txt and (2) new2.txt
  
  2.1>a
  2.2>d
  
  1.3>b
  1.4>d
  ** The files are significantly different (2+2 lines in 2 blocks)
  $ "$ZARN" /D /Q1 new1.txt new2.txt 2>&1 | grep -A2 -e 'initial resync' -e aborted
  zarn CP: initial resync
  zarn CP: buffA used 2, eod 2, syncAt 0(1), matches 1, line #s 1 2
  zarn CP: buffB used 2, eod 2, syncAt 1(2), matches 1, line #s 1 2
  zarn CP: resync aborted in midstream! 1.2 =/= 2.3
  zarn CP: initial resync
  zarn CP: buffA used 3, eod 3, syncAt 0(1), matches 1, line #s 1 2 3
  zarn CP: buffB used 3, eod 3, syncAt 2(3), matches 1, line #s 1 2 3

The look-ahead bounds the search. Six changed lines followed by agreement:
/L8 finds the agreement; /L7 holds the first agreeing line in both windows
but has no room to confirm it, and /L5 sees no agreement at all. Then the
whole windows make the block and the rest of the files is not compared.

  $ printf '%s\n' a1 a2 a3 a4 a5 a6 s t u > v1.txt
  $ printf '%s\n' b1 b2 b3 b4 b5 b6 s t u > v2.txt
  $ "$ZARN" /L8 v1.txt v2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) v1.txt and (2) v2.txt
  
  1.1>a1
  1.2>a2
  1.3>a3
  1.4>a4
  1.5>a5
  1.6>a6
  2.1>b1
  2.2>b2
  2.3>b3
  2.4>b4
  2.5>b5
  2.6>b6
  
  \*\* Time: \d+\.\d s    Lines in file 1: 9   file 2: 9 (re)
  ** The files are significantly different (6+6 lines in 1 block)
  $ "$ZARN" /L7 v1.txt v2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) v1.txt and (2) v2.txt
  
  1.1>a1
  1.2>a2
  1.3>a3
  1.4>a4
  1.5>a5
  1.6>a6
  1.7>s
  2.1>b1
  2.2>b2
  2.3>b3
  2.4>b4
  2.5>b5
  2.6>b6
  2.7>s
  
  \*\* Time: \d+\.\d s; 7 lines \(/L\) from both files with no match (re)
  ** The files are significantly different (7+7 lines in 1 block)
  $ "$ZARN" /L5 v1.txt v2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) v1.txt and (2) v2.txt
  
  1.1>a1
  1.2>a2
  1.3>a3
  1.4>a4
  1.5>a5
  2.1>b1
  2.2>b2
  2.3>b3
  2.4>b4
  2.5>b5
  
  \*\* Time: \d+\.\d s; 5 lines \(/L\) from both files with no match (re)
  ** The files are significantly different (5+5 lines in 1 block)

Equal lines left at the heads of both windows after a block are dropped as
soon as a new line of file 2 shows them equal, all of them at once: here
b and c after the first block, so the second block holds only the last
line of each file.

  $ printf '%s\n' a c c c c b c a c > h1.txt
  $ printf '%s\n' c a c c b c a a > h2.txt
  $ "$ZARN" h1.txt h2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) h1.txt and (2) h2.txt
  
  1.1>a
  1.2>c
  1.3>c
  2.1>c
  2.2>a
  
  1.9>c
  2.8>a
  
  \*\* Time: \d+\.\d s    Lines in file 1: 9   file 2: 8 (re)
  ** The files are significantly different (4+3 lines in 2 blocks)

A small look-ahead wraps its ring of lines over and over: with /L6, lines
changed, inserted and deleted every few lines keep both windows busy through
thousands of lines. The report, applied as a patch to file 1, gives file 2.

  $ awk 'BEGIN { for (i = 1; i <= 3000; i++) {
  >   k = (i * 37) % 11
  >   print "l" i > "w1"
  >   if (k == 0) print "c" i > "w2"
  >   else if (k == 1) { print "l" i > "w2"; print "n" i > "w2" }
  >   else if (k == 2) { print "l" i > "w2"; print "n" i > "w2"; print "m" i > "w2" }
  >   else if (k != 3) print "l" i > "w2"
  > } }'
  $ "$ZARN" /U /Q1 /L6 w1 w2 > w.report
  $ tail -1 w.report
  ** The files are significantly different (816+1363 lines in 818 blocks)
  $ sed '1,2d;$d' w.report > w.diff
  $ patch --normal --batch --silent --fuzz=0 -o w.out w1 w.diff && cmp w.out w2 && echo rebuilt
  rebuilt
