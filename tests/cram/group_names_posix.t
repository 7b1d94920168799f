The name rule with what only a POSIX host holds: a candidate of another case
that a search would not deliver (a FIFO, a dangling link), and names that
hold a backslash, which every path the program builds reads as a separator.

  $ unset QEL_ZARN
  $ mkdir A B
  $ printf 'f\n' > A/f.txt
  $ mkfifo B/F.txt
  $ printf 'f\n' > B/f.TXT
  $ printf 'g\n' > A/g.txt
  $ ln -s nowhere B/G.txt
  $ printf 'g\n' > B/g.TXT

The first variant in byte order is a FIFO, or a dangling link: the
counterpart is the next one, the file.

  $ "$ZARN" /Q3 /C3 A B
  identical: A\f.txt and B\f.txt
  identical: A\g.txt and B\g.txt
  
  ** summary: 2 pairs compared -- same 2, different 0, missing 0

A file named x\y beside a folder x that holds y: the file is never compared
as x\y (that path names the y in x). It counts as missing, with a warning
whatever /C says; without /S nothing is opened at all. A folder named d\e is
not entered, with the same warning for its name.

  $ mkdir C D C/x D/x C/'d\e' D/d D/d/e
  $ printf 'same\n' > C/x/y
  $ printf 'same\n' > D/x/y
  $ printf 'one\n' > 'C/x\y'
  $ printf 'two\n' > 'D/x\y'
  $ printf 'z\n' > 'C/d\e/z'
  $ printf 'z\n' > D/d/e/z
  $ "$ZARN" /1 C D; echo "[$?]"
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn warning: file 'C\x\y' not found for comparison
  [0]
  $ "$ZARN" /1 /S /Q2 C D; echo "[$?]"
  zarn warning: file 'C\x\y' not found for comparison
  zarn warning: file 'C\d\e' not found for comparison
  
  ** comparing (1) C\x\y and (2) D\x\y
  ** The files are identical.
  
  ** summary: 2 pairs compared -- same 1, different 0, missing 1
  [0]

At /Q3 the warnings stay off the screen and a debug log records them; the
pair that holds the name is traced as every pair is, and goes no further.

  $ "$ZARN" /Q3 /S /D C D 2>&1 | grep --no-group-separator -A1 -e "CF: comparing 'C" -e 'XX:'
  zarn CF: comparing 'C\x\y' and 'D\x\y'
  zarn XX: level-2 warning suppressed by /Q3:
           file 'C\x\y' not found for comparison
  zarn XX: level-2 warning suppressed by /Q3:
           file 'C\d\e' not found for comparison
  zarn CF: comparing 'C\x\y' and 'D\x\y'
  zarn CP: both files at an end

A link so named is what it leads to: l\d, a link to a folder, is such a
folder (not entered, with the warning, under /S only); p\q, a link to a FIFO,
and n\m, one that leads nowhere, are as if absent. None of them counts.

  $ mkdir L M T T/d
  $ mkfifo T/fifo
  $ ln -s ../T/d 'L/l\d'
  $ ln -s ../T/fifo 'L/p\q'
  $ ln -s nowhere 'L/n\m'
  $ printf 's\n' > L/s; cp L/s M/s
  $ "$ZARN" /Q3 /C3 L M
  identical: L\s and M\s
  $ "$ZARN" /Q2 /C3 /S L M
  
  ** comparing (1) L\s and (2) M\s
  ** The files are identical.
  zarn warning: file 'L\l\d' not found for comparison

A name that is no UTF-8 has A-Z folded however long it is, in each of its
words of eight bytes:

  $ printf 'x\n' > $'L/\xffxxxxxxABCDEFGH.txt'; printf 'x\n' > $'M/\xffxxxxxxabcdefgh.txt'
  $ "$ZARN" /Q3 /1 $'L\\\xffxxxxxxabcdefgh.txt' $'M\\\xffxxxxxxABCDEFGH.txt'; echo "[$?]"
  identical: L\\\xffxxxxxxabcdefgh.txt and M\\\xffxxxxxxABCDEFGH.txt (esc)
  [0]
