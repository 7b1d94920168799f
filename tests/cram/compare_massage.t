Massaged comparisons: /B collapses blanks, /I folds case, /E skips empty
lines, /M shows the lines as massaged.

/B: runs of spaces, tabs, form feeds and vertical tabs count as one space.

  $ printf 'a \t b\nc\013\014d\n' > b1.txt
  $ printf 'a b\nc d\n' > b2.txt
  $ "$ZARN" /B b1.txt b2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) b1.txt and (2) b2.txt
  
  \*\* Time: \d+\.\d s    Lines in file 1: 2   file 2: 2 (re)
  ** The files are effectively identical for the options chosen.
  $ "$ZARN" /Q3 b1.txt b2.txt
  different: b1.txt and b2.txt

Leading blanks become one space, so they still differ from none.

  $ printf '   x\n' > lead3.txt
  $ printf '\tx\n' > leadtab.txt
  $ printf 'x\n' > nolead.txt
  $ "$ZARN" /Q3 /B lead3.txt leadtab.txt
  identical/massaged: lead3.txt and leadtab.txt
  $ "$ZARN" /Q3 /B lead3.txt nolead.txt
  different: lead3.txt and nolead.txt

A line that still differs is shown as it was read, or as massaged with /M.

  $ printf 'p  q\nz\nz2\n' > m1.txt
  $ printf 'P \t r\nz\nz2\n' > m2.txt
  $ "$ZARN" /Q1 /B /I m1.txt m2.txt
  
  ** comparing (1) m1.txt and (2) m2.txt
  
  1.1>p  q
  2.1>P \t r (esc)
  ** The files are significantly different (1+1 lines in 1 block)
  $ "$ZARN" /Q1 /B /I /M m1.txt m2.txt
  
  ** comparing (1) m1.txt and (2) m2.txt
  
  1.1>p q
  2.1>p r
  ** The files are significantly different (1+1 lines in 1 block)
  $ "$ZARN" /Q1 /I /M m1.txt m2.txt
  
  ** comparing (1) m1.txt and (2) m2.txt
  
  1.1>p  q
  2.1>p \t r (esc)
  ** The files are significantly different (1+1 lines in 1 block)

/I folds A to Z only; other bytes keep their case.

  $ printf 'Hello World\n' > h1.txt
  $ printf 'hELLO wORLD\n' > h2.txt
  $ "$ZARN" /I h1.txt h2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) h1.txt and (2) h2.txt
  
  \*\* Time: \d+\.\d s    Lines in file 1: 1   file 2: 1 (re)
  ** The files are effectively identical for the options chosen.
  $ printf '\304\n' > u1.txt
  $ printf '\344\n' > u2.txt
  $ "$ZARN" /Q1 /I u1.txt u2.txt
  
  ** comparing (1) u1.txt and (2) u2.txt
  
  1.1>\xc4 (esc)
  2.1>\xe4 (esc)
  ** The files are significantly different (1+1 lines in 1 block)

/E skips empty lines and lines of blanks in both files; the other lines keep
their true numbers, in the traditional report, in UNIX headers and in the
footer.

  $ printf 'a\n\nb\nX\nc\nd\n' > e1.txt
  $ printf 'a\nb\n  \n\nY\nc\nd\n' > e2.txt
  $ "$ZARN" /E e1.txt e2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) e1.txt and (2) e2.txt
  
  1.4>X
  2.5>Y
  
  \*\* Time: \d+\.\d s    Lines in file 1: 6   file 2: 7 (re)
  ** The files are significantly different (1+1 lines in 1 block)
  $ printf 'a\nX\n\nY\nb\nc\n' > e3.txt
  $ printf 'a\nb\nc\n' > e4.txt
  $ "$ZARN" /Q1 /E /U e3.txt e4.txt
  
  ** comparing (1) e3.txt and (2) e4.txt
  2,4d1
  < X
  < Y
  ** The files are significantly different (2+0 lines in 1 block)
  $ printf 'a\n\nb\n' > e5.txt
  $ printf 'a\nb\n\n \n' > e6.txt
  $ "$ZARN" /E e5.txt e6.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) e5.txt and (2) e6.txt
  
  \*\* Time: \d+\.\d s    Lines in file 1: 3   file 2: 4 (re)
  ** The files are effectively identical for the options chosen.

Massaging together with chopped lines.

  $ printf 'a  b\n0123456789abc\n' > w1.txt
  $ printf 'a b\n0123456789XYZ\n' > w2.txt
  $ "$ZARN" /Q1 /B /W10 w1.txt w2.txt
  
  ** comparing (1) w1.txt and (2) w2.txt
  ** The files are effectively identical for the options and /W width.
  
  zarn warning: lines were truncated -- use /W13 for complete comparison
  

/M alone has nothing to show and is switched off with a warning, before the
banner.

  $ "$ZARN" /M h1.txt h1.txt
  zarn warning: The /M option has meaning only when /B or /I is set.
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) h1.txt and (2) h1.txt
  
  \*\* Time: \d+\.\d s    Lines in file 1: 1   file 2: 1 (re)
  ** The files are identical.
