The UNIX-style report (/U): a range header per block, "< " before the lines of
file 1, "> " before those of file 2, "---" between them in a change. (Lines
that begin with "> " are written [>] here, since the transcript would take
them for the continuation of a command.)

A change: no blank line before the block.

  $ printf '%s\n' a X b e > c1.txt
  $ printf '%s\n' a Y b e > c2.txt
  $ "$ZARN" /U c1.txt c2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) c1.txt and (2) c2.txt
  2c2
  < X
  ---
  [>] Y (re)
  
  \*\* Time: \d+\.\d s    Lines in file 1: 4   file 2: 4 (re)
  ** The files are significantly different (1+1 lines in 1 block)

Additions and deletions give the line before them in the other file and no
separator; at the start of file 2 that line is 0.

  $ printf '%s\n' a b c d > i1.txt
  $ printf '%s\n' a b N1 N2 N3 c d > i2.txt
  $ "$ZARN" /Q1 /U i1.txt i2.txt
  
  ** comparing (1) i1.txt and (2) i2.txt
  2a3,5
  [>] N1 (re)
  [>] N2 (re)
  [>] N3 (re)
  ** The files are significantly different (0+3 lines in 1 block)
  $ printf '%s\n' a b c D1 D2 f g > d1.txt
  $ printf '%s\n' a b c f g > d2.txt
  $ "$ZARN" /Q1 /U d1.txt d2.txt
  
  ** comparing (1) d1.txt and (2) d2.txt
  4,5d3
  < D1
  < D2
  ** The files are significantly different (2+0 lines in 1 block)
  $ printf '%s\n' N1 N2 N3 a b > s2.txt
  $ printf '%s\n' a b > s1.txt
  $ "$ZARN" /Q1 /U s1.txt s2.txt
  
  ** comparing (1) s1.txt and (2) s2.txt
  0a1,3
  [>] N1 (re)
  [>] N2 (re)
  [>] N3 (re)
  ** The files are significantly different (0+3 lines in 1 block)

When one file has ended, the header uses its line count.

  $ seq 1 10 > ten.txt
  $ seq 1 12 > twelve.txt
  $ "$ZARN" /Q1 /U ten.txt twelve.txt
  
  ** comparing (1) ten.txt and (2) twelve.txt
  10a11,12
  [>] 11 (re)
  [>] 12 (re)
  ** The files are significantly different (0+2 lines in 1 block)
  $ "$ZARN" /Q1 /U twelve.txt ten.txt
  
  ** comparing (1) twelve.txt and (2) ten.txt
  11,12d10
  < 11
  < 12
  ** The files are significantly different (2+0 lines in 1 block)
  $ : > empty.txt
  $ "$ZARN" /Q1 /U empty.txt s1.txt
  
  ** comparing (1) empty.txt and (2) s1.txt
  0a1,2
  [>] a (re)
  [>] b (re)
  ** The files are significantly different (0+2 lines in 1 block)

The worked examples in UNIX style: repeated lines, and the last block of
equal lines that were read while a resync was being confirmed.

  $ printf '%s\n' h g e d d d a b a a > rep1.txt
  $ printf '%s\n' h g e Z d d a b a a > rep2.txt
  $ "$ZARN" /U rep1.txt rep2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) rep1.txt and (2) rep2.txt
  3a4
  [>] Z (re)
  6d6
  < d
  
  \*\* Time: \d+\.\d s    Lines in file 1: 10   file 2: 10 (re)
  ** The files are significantly different (1+1 lines in 2 blocks)
  $ printf '%s\n' g k d d f k h f h h j > j1.txt
  $ printf '%s\n' g k d d f X k Y Z h h j > j2.txt
  $ "$ZARN" /Q1 /U j1.txt j2.txt
  
  ** comparing (1) j1.txt and (2) j2.txt
  6,8c6,9
  < k
  < h
  < f
  ---
  [>] X (re)
  [>] k (re)
  [>] Y (re)
  [>] Z (re)
  11c12
  < j
  ---
  [>] j (re)
  ** The files are significantly different (4+5 lines in 2 blocks)

/F sets the width of every number of the header, after the comma and the
letter too; with a leading 0 the numbers are padded with zeros.

  $ printf '%s\n' a X1 X2 b c > f1.txt
  $ printf '%s\n' a Y b c > f2.txt
  $ "$ZARN" /Q1 /U /F3 c1.txt c2.txt
  
  ** comparing (1) c1.txt and (2) c2.txt
    2c  2
  < X
  ---
  [>] Y (re)
  ** The files are significantly different (1+1 lines in 1 block)
  $ "$ZARN" /Q1 /U /F3 f1.txt f2.txt | head -n 3
  
  ** comparing (1) f1.txt and (2) f2.txt
    2,  3c  2
  $ "$ZARN" /Q1 /U /F03 f1.txt f2.txt | head -n 3
  
  ** comparing (1) f1.txt and (2) f2.txt
  002,003c002
  $ "$ZARN" /Q1 /U /F3 i1.txt i2.txt | head -n 3
  
  ** comparing (1) i1.txt and (2) i2.txt
    2a  3,  5

In the traditional report /F sets the column of the line number between the
file digit and the separator.

  $ "$ZARN" /Q1 /F5 f1.txt f2.txt
  
  ** comparing (1) f1.txt and (2) f2.txt
  
  1.    2>X1
  1.    3>X2
  2.    2>Y
  ** The files are significantly different (2+1 lines in 1 block)
  $ "$ZARN" /Q1 /F-5 f1.txt f2.txt
  
  ** comparing (1) f1.txt and (2) f2.txt
  
  1.2    >X1
  1.3    >X2
  2.2    >Y
  ** The files are significantly different (2+1 lines in 1 block)
  $ "$ZARN" /Q1 /F05 f1.txt f2.txt
  
  ** comparing (1) f1.txt and (2) f2.txt
  
  1.00002>X1
  1.00003>X2
  2.00002>Y
  ** The files are significantly different (2+1 lines in 1 block)

With a resync count of 1 a single agreeing line ends a block, and it may be the
one line that the other window holds: the line before a deletion or an
addition is still the line before that one.

  $ printf '%s\n' a b c d > one1.txt
  $ printf '%s\n' a d > one2.txt
  $ printf '%s\n' d > one3.txt
  $ printf '%s\n' b c d > one4.txt
  $ for pair in 'one1 one2' 'one2 one1' 'one3 one4' 'one4 one3'; do
  >   set -- $pair
  >   "$ZARN" /Q1 /U /L20,1 $1.txt $2.txt | sed -n '/^[0-9]/p'
  > done
  2,3d1
  1a2,3
  0a1,2
  1,2d0
  $ "$ZARN" /Q1 /U /L20,1 one1.txt one2.txt
  
  ** comparing (1) one1.txt and (2) one2.txt
  2,3d1
  < b
  < c
  ** The files are significantly different (2+0 lines in 1 block)
