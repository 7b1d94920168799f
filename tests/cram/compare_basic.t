Comparing one pair of named files: the whole run with the default report.

Identical files: banner on standard error, pair header, footer with the line
counts, verdict; exit code 0.

  $ printf '%s\n' one two three > a.txt
  $ cp a.txt b.txt
  $ "$ZARN" a.txt b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) a.txt and (2) b.txt
  
  \*\* Time: \d+\.\d s    Lines in file 1: 3   file 2: 3 (re)
  ** The files are identical.

The banner is the only thing on standard error; the rest is the report.

  $ "$ZARN" a.txt b.txt 2>err >out
  $ cat err
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  $ sed 's/Time: [0-9.]* s/Time: T s/' out
  
  ** comparing (1) a.txt and (2) b.txt
  
  ** Time: T s    Lines in file 1: 3   file 2: 3
  ** The files are identical.

One changed line: a blank line, then the line of file 1 and the line of file 2
with their numbers.

  $ printf '%s\n' a X b e > c.txt
  $ printf '%s\n' a Y b e > d.txt
  $ "$ZARN" c.txt d.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) c.txt and (2) d.txt
  
  1.2>X
  2.2>Y
  
  \*\* Time: \d+\.\d s    Lines in file 1: 4   file 2: 4 (re)
  ** The files are significantly different (1+1 lines in 1 block)

A line only in file 2 makes a block of that line alone; one line in total is
spoken of in the singular.

  $ printf '%s\n' a b c > e.txt
  $ printf '%s\n' a N b c > f.txt
  $ "$ZARN" /Q1 e.txt f.txt
  
  ** comparing (1) e.txt and (2) f.txt
  
  2.2>N
  ** The files are significantly different (0+1 line in 1 block)
  $ "$ZARN" /Q1 f.txt e.txt
  
  ** comparing (1) f.txt and (2) e.txt
  
  1.2>N
  ** The files are significantly different (1+0 line in 1 block)

File 1 goes on after file 2 has ended: the extra line is reported once both
files are done.

  $ printf '%s\n' a b e > g.txt
  $ printf '%s\n' a b > h.txt
  $ "$ZARN" g.txt h.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) g.txt and (2) h.txt
  
  1.3>e
  
  \*\* Time: \d+\.\d s    Lines in file 1: 3   file 2: 2 (re)
  ** The files are significantly different (1+0 line in 1 block)

An empty file 1 against 30 lines: one block of the 20 lines of look-ahead, and
the rest of file 2 is never read.

  $ : > empty.txt
  $ seq 1 30 > thirty.txt
  $ "$ZARN" empty.txt thirty.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) empty.txt and (2) thirty.txt
  
  2.1>1
  2.2>2
  2.3>3
  2.4>4
  2.5>5
  2.6>6
  2.7>7
  2.8>8
  2.9>9
  2.10>10
  2.11>11
  2.12>12
  2.13>13
  2.14>14
  2.15>15
  2.16>16
  2.17>17
  2.18>18
  2.19>19
  2.20>20
  
  \*\* Time: \d+\.\d s; file 1 ended before file 2 (re)
  ** The files are significantly different (0+20 lines in 1 block)

The other way round the footer names file 2 as the one that ended.

  $ "$ZARN" /L5 thirty.txt empty.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) thirty.txt and (2) empty.txt
  
  1.1>1
  1.2>2
  1.3>3
  1.4>4
  1.5>5
  
  \*\* Time: \d+\.\d s; file 2 ended before file 1 (re)
  ** The files are significantly different (5+0 lines in 1 block)

Two files of 30 lines with nothing in common: the windows fill up without a
match, the 20 lines of each are reported and the comparison ends there.

  $ seq 101 130 > other.txt
  $ "$ZARN" thirty.txt other.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) thirty.txt and (2) other.txt
  
  1.1>1
  1.2>2
  1.3>3
  1.4>4
  1.5>5
  1.6>6
  1.7>7
  1.8>8
  1.9>9
  1.10>10
  1.11>11
  1.12>12
  1.13>13
  1.14>14
  1.15>15
  1.16>16
  1.17>17
  1.18>18
  1.19>19
  1.20>20
  2.1>101
  2.2>102
  2.3>103
  2.4>104
  2.5>105
  2.6>106
  2.7>107
  2.8>108
  2.9>109
  2.10>110
  2.11>111
  2.12>112
  2.13>113
  2.14>114
  2.15>115
  2.16>116
  2.17>117
  2.18>118
  2.19>119
  2.20>120
  
  \*\* Time: \d+\.\d s; 20 lines \(/L\) from both files with no match (re)
  ** The files are significantly different (20+20 lines in 1 block)

/A1 stops the pair after its first block; the later differences are not
looked at.

  $ printf '%s\n' a X b c Y d e Z f g > p.txt
  $ printf '%s\n' a x b c y d e z f g > q.txt
  $ "$ZARN" /A1 p.txt q.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) p.txt and (2) q.txt
  
  1.2>X
  2.2>x
  
  \*\* Time: \d+\.\d s; compare stopped before end of files \(/A option\) (re)
  ** The files are significantly different (1+1 lines in 1 block)

Without /A all three blocks are reported; with /A4 the limit is never
reached, so the footer gives the line counts.

  $ "$ZARN" /Q1 p.txt q.txt
  
  ** comparing (1) p.txt and (2) q.txt
  
  1.2>X
  2.2>x
  
  1.5>Y
  2.5>y
  
  1.8>Z
  2.8>z
  ** The files are significantly different (3+3 lines in 3 blocks)
  $ "$ZARN" /A4 p.txt q.txt 2>&1 | tail -n 2
  \*\* Time: \d+\.\d s    Lines in file 1: 10   file 2: 10 (re)
  ** The files are significantly different (3+3 lines in 3 blocks)

/A3 stops right after the third block, before either file has been read to
its end, so the footer says the comparison stopped.

  $ "$ZARN" /A3 p.txt q.txt 2>&1 | tail -n 2
  \*\* Time: \d+\.\d s; compare stopped before end of files \(/A option\) (re)
  ** The files are significantly different (3+3 lines in 3 blocks)

When /A stops the pair after file 1 has ended but file 2 has not, the footer
still says that the comparison stopped, not which file ended; when both files
had ended, it gives the line counts.

  $ printf '%s\n' a X b c > ended1.txt
  $ printf '%s\n' a Y Y2 b c d e > ended2.txt
  $ "$ZARN" /A1 ended1.txt ended2.txt 2>&1 | tail -n 2
  \*\* Time: \d+\.\d s; compare stopped before end of files \(/A option\) (re)
  ** The files are significantly different (1+2 lines in 1 block)
  $ printf '%s\n' a b e > both1.txt
  $ printf '%s\n' a b > both2.txt
  $ "$ZARN" /A1 both1.txt both2.txt 2>&1 | tail -n 2
  \*\* Time: \d+\.\d s    Lines in file 1: 3   file 2: 2 (re)
  ** The files are significantly different (1+0 line in 1 block)

Exit codes: 0 by default whatever the result; /1 gives 1 for different files,
/0 gives 1 for identical files; the last of the two wins.

  $ "$ZARN" /Q3 a.txt b.txt
  identical: a.txt and b.txt
  $ "$ZARN" /Q3 /0 a.txt b.txt
  identical: a.txt and b.txt
  [1]
  $ "$ZARN" /Q3 /1 a.txt b.txt
  identical: a.txt and b.txt
  $ "$ZARN" /Q3 c.txt d.txt
  different: c.txt and d.txt
  $ "$ZARN" /Q3 /0 c.txt d.txt
  different: c.txt and d.txt
  $ "$ZARN" /Q3 /1 c.txt d.txt
  different: c.txt and d.txt
  [1]
  $ "$ZARN" /Q3 /1 /0 c.txt d.txt
  different: c.txt and d.txt
  $ "$ZARN" /Q3 /0/1 a.txt b.txt
  identical: a.txt and b.txt
