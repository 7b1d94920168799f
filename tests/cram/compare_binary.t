Binary comparison (/R): records of /W bytes, compared and shown byte for byte.

Identical files: a 10-byte file at /W4 is three records, and the footer
counts blocks, not lines.

  $ printf 'ABCDEFGHIJ' > b1.bin
  $ cp b1.bin b2.bin
  $ "$ZARN" /R /W4 b1.bin b2.bin
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) b1.bin and (2) b2.bin
  
  \*\* Time: \d+\.\d s    Blocks in file 1: 3   file 2: 3 (re)
  ** The files are identical.

A changed record is reported with its record number; two equal records after
it (the last one short) confirm the resync. (In the UNIX-style report the
lines of file 2 begin with "> ", written [>] here so that the transcript does
not take them for the continuation of a command.)

  $ printf 'aaaabbbbccccdd' > r1.bin
  $ printf 'aaaaXbbbccccdd' > r2.bin
  $ "$ZARN" /R/W4 r1.bin r2.bin
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) r1.bin and (2) r2.bin
  
  1.2>bbbb
  2.2>Xbbb
  
  \*\* Time: \d+\.\d s    Blocks in file 1: 4   file 2: 4 (re)
  ** The files are significantly different (1+1 lines in 1 block)
  $ "$ZARN" /Q1 /R /W4 /U r1.bin r2.bin
  
  ** comparing (1) r1.bin and (2) r2.bin
  2c2
  < bbbb
  ---
  [>] Xbbb (re)
  ** The files are significantly different (1+1 lines in 1 block)

Bytes outside space to tilde are shown as two hex digits in angle brackets:
tab, line feed, carriage return, NUL, 0x7F and bytes from 0x80 up. Nothing is
stripped from a record, so line ends and trailing blanks make records differ.

  $ printf 'A\tB\377 \177\200\n' > d1.bin
  $ printf 'A\tB\377 \177\200\r\n\000' > d2.bin
  $ "$ZARN" /Q1 /R d1.bin d2.bin
  
  ** comparing (1) d1.bin and (2) d2.bin
  
  1.1>A<09>B<FF> <7F><80><0A>
  2.1>A<09>B<FF> <7F><80><0D><0A><00>
  ** The files are significantly different (1+1 lines in 1 block)

The printable range ends at the tilde, which is shown as itself; the byte
below the space is shown in hex.

  $ printf '~}\037 ~' > g1.bin
  $ printf '~}\037 !' > g2.bin
  $ "$ZARN" /Q1 /R g1.bin g2.bin
  
  ** comparing (1) g1.bin and (2) g2.bin
  
  1.1>~}<1F> ~
  2.1>~}<1F> !
  ** The files are significantly different (1+1 lines in 1 block)
  $ printf 'ab  ' > t1.bin
  $ printf 'ab' > t2.bin
  $ "$ZARN" /Q1 /R t1.bin t2.bin
  
  ** comparing (1) t1.bin and (2) t2.bin
  
  1.1>ab  
  2.1>ab
  ** The files are significantly different (1+1 lines in 1 block)

/B and /E have no meaning for records: each is switched off with a warning,
/B first, before the banner. /I still folds case.

  $ printf 'a  b' > s1.bin
  $ printf 'a b' > s2.bin
  $ "$ZARN" /R /E /B s1.bin s2.bin
  zarn warning: The /R (binary) option is set; therefore /B is ignored.
  zarn warning: The /R (binary) option is set; therefore /E is ignored.
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) s1.bin and (2) s2.bin
  
  1.1>a  b
  2.1>a b
  
  \*\* Time: \d+\.\d s    Blocks in file 1: 1   file 2: 1 (re)
  ** The files are significantly different (1+1 lines in 1 block)
  $ printf 'ABCD\nefgh' > c1.bin
  $ printf 'abcd\nEFGH' > c2.bin
  $ "$ZARN" /R /I /W5 c1.bin c2.bin
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) c1.bin and (2) c2.bin
  
  \*\* Time: \d+\.\d s    Blocks in file 1: 2   file 2: 2 (re)
  ** The files are effectively identical for the options chosen.

A record that differs under /I is shown as read, or folded with /M.

  $ printf 'ABCDxyz!' > f1.bin
  $ printf 'abcdXYZ?' > f2.bin
  $ "$ZARN" /Q1 /R /I /W4 f1.bin f2.bin
  
  ** comparing (1) f1.bin and (2) f2.bin
  
  1.2>xyz!
  2.2>XYZ?
  ** The files are significantly different (1+1 lines in 1 block)
  $ "$ZARN" /Q1 /R /I /M /W4 f1.bin f2.bin
  
  ** comparing (1) f1.bin and (2) f2.bin
  
  1.2>xyz!
  2.2>xyz?
  ** The files are significantly different (1+1 lines in 1 block)

A last record shorter than the width is found by its own bytes, not by what
an earlier record left in its place: here two records of each file differ,
two records agree again (a resync count of 1 confirms each), and the short
last records, equal in both files, are no difference. Lengths below and above
eight bytes.

  $ for last in abc abcdefghi; do
  >   printf 'PPPPPPPPPPaaaaaaaaaaSAMESAMESAXXXXXXXXXX%s' $last > s1.bin
  >   printf 'QQQQQQQQQQbbbbbbbbbbSAMESAMESAYYYYYYYYYY%s' $last > s2.bin
  >   "$ZARN" /Q1 /R /W10 /L20,1 s1.bin s2.bin
  > done
  
  ** comparing (1) s1.bin and (2) s2.bin
  
  1.1>PPPPPPPPPP
  1.2>aaaaaaaaaa
  2.1>QQQQQQQQQQ
  2.2>bbbbbbbbbb
  
  1.4>XXXXXXXXXX
  2.4>YYYYYYYYYY
  ** The files are significantly different (3+3 lines in 2 blocks)
  
  ** comparing (1) s1.bin and (2) s2.bin
  
  1.1>PPPPPPPPPP
  1.2>aaaaaaaaaa
  2.1>QQQQQQQQQQ
  2.2>bbbbbbbbbb
  
  1.4>XXXXXXXXXX
  2.4>YYYYYYYYYY
  ** The files are significantly different (3+3 lines in 2 blocks)
