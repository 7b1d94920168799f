A name that the listing of its folder shows is compared as exactly that entry,
whatever a host makes of such a name when it is typed: one that ends in "."
or a blank, one that Windows reads as a device (aux.c, com1.txt, nul.txt,
con.txt), one of several that differ in case alone. Nothing is compared in its
place, and nothing is lost.

  $ unset QEL_ZARN
  $ mkdir A B
  $ echo dot > A/x.; echo dot > B/x.
  $ echo one > A/x; echo two > B/x
  $ echo blank > 'A/y '; echo blank > 'B/y '
  $ mkdir A/dd. A/dd B/dd. B/dd 'A/sp ' 'B/sp ' A/lone. B/lone
  $ echo same > A/dd./f; echo same > B/dd./f
  $ echo one > A/dd/f; echo two > B/dd/f
  $ echo same > 'A/sp /g'; echo same > 'B/sp /g'
  $ echo same > A/lone./h; echo same > B/lone/h
  $ "$ZARN" /Q3 /S A B
  different: A\x and B\x
  identical: A\x. and B\x.
  identical: A\y  and B\y 
  different: A\dd\f and B\dd\f
  identical: A\dd.\f and B\dd.\f
  identical: A\sp \g and B\sp \g
  
  ** summary: 7 pairs compared -- same 4, different 2, missing 1
  $ "$ZARN" /Q2 /C3 /S A B 2>&1 | grep 'not found'
  zarn warning: B\lone.\h not found in second directory

Names of devices, with an extension, in a group compare and in a compare of
one pair.

  $ mkdir C D
  $ for f in aux.c com1.txt nul.txt con.txt; do echo "$f" > C/$f; echo "$f" > D/$f; done
  $ echo other > D/nul.txt; echo other > D/con.txt
  $ "$ZARN" /Q3 C D
  identical: C\aux.c and D\aux.c
  identical: C\com1.txt and D\com1.txt
  different: C\con.txt and D\con.txt
  different: C\nul.txt and D\nul.txt
  
  ** summary: 4 pairs compared -- same 2, different 2, missing 0
  $ "$ZARN" /Q3 'C\nul.txt' 'D\nul.txt'
  different: C\nul.txt and D\nul.txt
  $ "$ZARN" /Q3 'C\con.txt' 'D\con.txt'
  different: C\con.txt and D\con.txt
  $ "$ZARN" /Q3 'C\aux.c' D
  identical: C\aux.c and D\aux.c

Case variants side by side, as a folder that tells case apart holds them: a
name typed in a case that neither has finds the first in byte order, in a
compare of one pair as in a group compare.

  $ mkdir E F
  $ echo 1 > E/q.TXT; echo 2 > E/Q.tXT; echo 1 > F/q.TXT; echo 3 > F/Q.tXT
  $ "$ZARN" /Q3 'E\Q.TXT' 'F\Q.TXT'
  different: E\Q.TXT and F\Q.TXT
  $ "$ZARN" /Q3 'E\q.TXT' 'F\q.TXT'
  identical: E\q.TXT and F\q.TXT
  $ "$ZARN" /Q3 E F
  different: E\Q.tXT and F\Q.tXT
  identical: E\q.TXT and F\q.TXT
  
  ** summary: 2 pairs compared -- same 1, different 1, missing 0
