What counts as a line: line ends, control bytes, empty files and lines longer
than the compared width.

A carriage return before the line feed is stripped with the other trailing
blanks, so CR-LF and LF files are identical; so are trailing spaces and tabs.
Leading blanks count.

  $ printf 'one\r\ntwo  \t\r\n' > crlf.txt
  $ printf 'one\ntwo\n' > lf.txt
  $ "$ZARN" crlf.txt lf.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) crlf.txt and (2) lf.txt
  
  \*\* Time: \d+\.\d s    Lines in file 1: 2   file 2: 2 (re)
  ** The files are identical.
  $ printf ' one\ntwo\n' > lead.txt
  $ "$ZARN" /Q1 lead.txt lf.txt
  
  ** comparing (1) lead.txt and (2) lf.txt
  
  1.1> one
  1.2>two
  2.1>one
  2.2>two
  ** The files are significantly different (2+2 lines in 1 block)

A last line without a line end is read like any other line.

  $ printf 'one\ntwo' > noeol.txt
  $ "$ZARN" noeol.txt lf.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) noeol.txt and (2) lf.txt
  
  \*\* Time: \d+\.\d s    Lines in file 1: 2   file 2: 2 (re)
  ** The files are identical.
  $ printf 'one\nsix' > six.txt
  $ "$ZARN" /Q1 noeol.txt six.txt
  
  ** comparing (1) noeol.txt and (2) six.txt
  
  1.2>two
  2.2>six
  ** The files are significantly different (1+1 lines in 1 block)

Empty files: two of them are identical with no lines; an empty file differs
from a file holding one empty line, and a line of blanks equals an empty line.

  $ : > e1.txt
  $ : > e2.txt
  $ "$ZARN" e1.txt e2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) e1.txt and (2) e2.txt
  
  \*\* Time: \d+\.\d s    Lines in file 1: 0   file 2: 0 (re)
  ** The files are identical.
  $ printf '\n' > nl.txt
  $ "$ZARN" e1.txt nl.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) e1.txt and (2) nl.txt
  
  2.1>
  
  \*\* Time: \d+\.\d s    Lines in file 1: 0   file 2: 1 (re)
  ** The files are significantly different (0+1 line in 1 block)
  $ printf ' \t \n' > blank.txt
  $ "$ZARN" /Q3 nl.txt blank.txt
  identical: nl.txt and blank.txt

Ctrl-Z is an ordinary byte, not the end of the file: on a line of its own it
is one more line, and the lines after it are read.

  $ printf 'x\ny\n\032' > ctrlz.txt
  $ printf 'x\ny\n' > xy.txt
  $ "$ZARN" ctrlz.txt xy.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) ctrlz.txt and (2) xy.txt
  
  1.3>\x1a (esc)
  
  \*\* Time: \d+\.\d s    Lines in file 1: 3   file 2: 2 (re)
  ** The files are significantly different (1+0 line in 1 block)
  $ printf 'p\n\032\nq\n' > z1.txt
  $ printf 'p\n\032\nr\n' > z2.txt
  $ "$ZARN" /Q1 z1.txt z2.txt
  
  ** comparing (1) z1.txt and (2) z2.txt
  
  1.3>q
  2.3>r
  ** The files are significantly different (1+1 lines in 1 block)

NUL bytes are part of the line: lines that differ after a NUL differ, a NUL
at the end is not a blank, and the lines are shown with their NUL bytes.

  $ printf 'head\nab\000cd\ntail\nend\n' > n1.txt
  $ printf 'head\nab\000XY\ntail\nend\n' > n2.txt
  $ "$ZARN" /Q1 n1.txt n2.txt
  
  ** comparing (1) n1.txt and (2) n2.txt
  
  1.2>ab\x00cd (esc)
  2.2>ab\x00XY (esc)
  ** The files are significantly different (1+1 lines in 1 block)
  $ cp n1.txt n3.txt
  $ "$ZARN" /Q3 n1.txt n3.txt
  identical: n1.txt and n3.txt
  $ printf 'a\000\nb\nc\n' > n4.txt
  $ printf 'a\nb\nc\n' > n5.txt
  $ "$ZARN" /Q1 n4.txt n5.txt
  
  ** comparing (1) n4.txt and (2) n5.txt
  
  1.1>a\x00 (esc)
  2.1>a
  ** The files are significantly different (1+1 lines in 1 block)

Lines longer than /W are compared on their first /W characters. Each chopped
line is named in a warning at /Q0, and the run ends with the width that would
have compared the longest one whole, after a blank line and followed by an
empty line.

  $ printf 'short\n0123456789abcd\nend\n' > long1.txt
  $ printf 'short\n0123456789ABCD\nend\n' > long2.txt
  $ "$ZARN" /W10 long1.txt long2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) long1.txt and (2) long2.txt
  zarn warning: long1.txt line 2: last 4 chars chopped
  zarn warning: long2.txt line 2: last 4 chars chopped
  
  \*\* Time: \d+\.\d s    Lines in file 1: 3   file 2: 3 (re)
  ** The files are effectively identical within the /W width.
  
  zarn warning: lines were truncated -- use /W14 for complete comparison
  

The warnings go to standard error, the report to standard output.

  $ "$ZARN" /W10 long1.txt long2.txt 2>err >out
  $ cat err
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn warning: long1.txt line 2: last 4 chars chopped
  zarn warning: long2.txt line 2: last 4 chars chopped
  
  zarn warning: lines were truncated -- use /W14 for complete comparison
  
  $ grep -c warning out
  0
  [1]

A carriage return before the line feed is one more chopped character. A line
of exactly /W characters is chopped only when it ends in CR-LF. The longest
chop of the run sets the suggested width. At /Q1 the warnings about single
lines are not shown, the final one is.

  $ printf '0123456789abcd\r\n0123456789\r\n0123456789a\n' > crlong.txt
  $ printf '0123456789\n0123456789\n0123456789\n' > ten.txt
  $ "$ZARN" /W10 crlong.txt ten.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) crlong.txt and (2) ten.txt
  zarn warning: crlong.txt line 1: last 5 chars chopped
  zarn warning: crlong.txt line 2: last 1 char chopped
  zarn warning: crlong.txt line 3: last 1 char chopped
  
  \*\* Time: \d+\.\d s    Lines in file 1: 3   file 2: 3 (re)
  ** The files are effectively identical within the /W width.
  
  zarn warning: lines were truncated -- use /W15 for complete comparison
  
  $ printf '0123456789\r\n0123456789\r\n0123456789\r\n' > crten.txt
  $ "$ZARN" /Q1 /W10 crten.txt ten.txt
  
  ** comparing (1) crten.txt and (2) ten.txt
  ** The files are effectively identical within the /W width.
  
  zarn warning: lines were truncated -- use /W11 for complete comparison
  

Lines of exactly /W characters ended by a line feed alone are whole: no
warning, and the verdict is plain.

  $ cp ten.txt ten2.txt
  $ "$ZARN" /W10 ten.txt ten2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) ten.txt and (2) ten2.txt
  
  \*\* Time: \d+\.\d s    Lines in file 1: 3   file 2: 3 (re)
  ** The files are identical.

A line of /W+1 characters met at the start, with nothing held yet, is chopped
like any other, in identical files as in files that differ only in the
chopped character: both files warn and the verdict names the width.

  $ printf 'short\n0123456789a\nend\n' > w11a.txt
  $ cp w11a.txt w11b.txt
  $ "$ZARN" /W10 w11a.txt w11b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) w11a.txt and (2) w11b.txt
  zarn warning: w11a.txt line 2: last 1 char chopped
  zarn warning: w11b.txt line 2: last 1 char chopped
  
  \*\* Time: \d+\.\d s    Lines in file 1: 3   file 2: 3 (re)
  ** The files are effectively identical within the /W width.
  
  zarn warning: lines were truncated -- use /W11 for complete comparison
  
  $ printf 'short\n0123456789b\nend\n' > w11c.txt
  $ "$ZARN" /W10 w11a.txt w11c.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) w11a.txt and (2) w11c.txt
  zarn warning: w11a.txt line 2: last 1 char chopped
  zarn warning: w11c.txt line 2: last 1 char chopped
  
  \*\* Time: \d+\.\d s    Lines in file 1: 3   file 2: 3 (re)
  ** The files are effectively identical within the /W width.
  
  zarn warning: lines were truncated -- use /W11 for complete comparison
  

A chopped line is shown cut to the width; an over-long last line without a
line end is chopped up to the end of the file.

  $ printf 'abcdefghijKLM\nsame\nend\n' > cut1.txt
  $ printf 'abcdefghiZ\nsame\nend\n' > cut2.txt
  $ "$ZARN" /Q1 /W10 cut1.txt cut2.txt
  
  ** comparing (1) cut1.txt and (2) cut2.txt
  
  1.1>abcdefghij
  2.1>abcdefghiZ
  ** The files are significantly different (1+1 lines in 1 block)
  
  zarn warning: lines were truncated -- use /W13 for complete comparison
  
  $ printf 'x\nabcdefghijKLMNO' > cut3.txt
  $ printf 'x\nabcdefghij\n' > cut4.txt
  $ "$ZARN" /W10 cut3.txt cut4.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) cut3.txt and (2) cut4.txt
  zarn warning: cut3.txt line 2: last 5 chars chopped
  
  \*\* Time: \d+\.\d s    Lines in file 1: 2   file 2: 2 (re)
  ** The files are effectively identical within the /W width.
  
  zarn warning: lines were truncated -- use /W15 for complete comparison
  

A NUL byte counts as a character of the line in the width: the line is
chopped as a whole, not read as two lines.

  $ printf 'ab\000defghijKLM\n' > nl1.txt
  $ printf 'ab\000defghijXYZ\n' > nl2.txt
  $ "$ZARN" /W10 nl1.txt nl2.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) nl1.txt and (2) nl2.txt
  zarn warning: nl1.txt line 1: last 3 chars chopped
  zarn warning: nl2.txt line 1: last 3 chars chopped
  
  \*\* Time: \d+\.\d s    Lines in file 1: 1   file 2: 1 (re)
  ** The files are effectively identical within the /W width.
  
  zarn warning: lines were truncated -- use /W13 for complete comparison
  

A file that cannot be read ends the run as a failure, in a text comparison as
in a binary one (/proc/self/mem opens, but reading its start fails).

  $ ln -s /proc/self/mem unreadable.txt
  $ "$ZARN" lf.txt unreadable.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) lf.txt and (2) unreadable.txt
  zarn failure: read error in unreadable.txt
  [254]
  $ "$ZARN" /Q1 /R unreadable.txt lf.txt
  
  ** comparing (1) unreadable.txt and (2) lf.txt
  zarn failure: read error in unreadable.txt
  [254]
