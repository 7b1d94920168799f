Long runs of equal lines: the counts, the line numbers and the lines too long
for the width come out the same however many lines the files share and
wherever their buffers end.

  $ unset QEL_ZARN

Many short lines, over many reads of both files.

  $ awk 'BEGIN { for (i = 1; i <= 200000; i++) print "line " i }' > many1
  $ cp many1 many2
  $ "$ZARN" many1 many2 2>/dev/null | tail -2
  \*\* Time: \d+\.\d s    Lines in file 1: 200000   file 2: 200000 (re)
  ** The files are identical.

A difference after them is reported with its own line numbers, and the equal
lines after it are taken up again.

  $ awk 'BEGIN { for (i = 1; i <= 200000; i++) print (i == 150001 ? "changed" : "line " i) }' > many3
  $ "$ZARN" /Q1 many1 many3
  
  ** comparing (1) many1 and (2) many3
  
  1.150001>line 150001
  2.150001>changed
  ** The files are significantly different (1+1 lines in 1 block)
  $ "$ZARN" /U many1 many3 2>/dev/null | sed -n '/^[0-9]/p'
  150001c150001

Lines of every length from 0 to 299 characters, the same in both files: each
line longer than the width is chopped, warned about with its own number, and
counted; every other line is whole. The widths are on both sides of 64 and 126
characters.

  $ awk 'BEGIN { for (i = 1; i <= 6000; i++) { n = (i * 37) % 300; s = ""; for (j = 0; j < n; j++) s = s "x"; print s } }' > w1
  $ cp w1 w2
  $ for w in 63 64 125 126 127 200 254; do
  >   "$ZARN" /W$w w1 w2 > out 2>&1
  >   sed -n 's/^zarn warning: w1 line \([0-9]*\):.*/\1/p' out > got
  >   awk -v w=$w 'length($0) > w { print NR }' w1 > want
  >   cmp got want && echo "/W$w: $(wc -l < want) chopped"
  > done
  /W63: 4720 chopped
  /W64: 4700 chopped
  /W125: 3480 chopped
  /W126: 3460 chopped
  /W127: 3440 chopped
  /W200: 1980 chopped
  /W254: 900 chopped
  $ "$ZARN" /W126 w1 w2 2>/dev/null | tail -2
  \*\* Time: \d+\.\d s    Lines in file 1: 6000   file 2: 6000 (re)
  ** The files are effectively identical within the /W width.

A line exactly as long as the width is whole; one character more is chopped.

  $ awk 'BEGIN { for (i = 1; i <= 5000; i++) { s = ""; for (j = 0; j < 126 + (i == 4321); j++) s = s "y"; print s } }' > edge1
  $ cp edge1 edge2
  $ "$ZARN" /W126 edge1 edge2 2>&1 | grep -c chopped
  2
  $ "$ZARN" /W126 edge1 edge2 2>&1 | grep chopped
  zarn warning: edge1 line 4321: last 1 char chopped
  zarn warning: edge2 line 4321: last 1 char chopped

Binary records over many reads: the last record holds what is left.

  $ awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "%c", 32 + i % 90 }' > r1
  $ cp r1 r2
  $ "$ZARN" /R /W7 r1 r2 2>/dev/null | tail -2
  \*\* Time: \d+\.\d s    Blocks in file 1: 14286   file 2: 14286 (re)
  ** The files are identical.

Files are read 128 KiB at a time. A last byte that lies just beyond a full
read, or just before its end, is compared like any other: a change there, or a
byte that only one file has, makes the files different, in text and in binary
records alike.

  $ awk 'BEGIN { for (i = 0; i < 40000; i++) printf "%07d\n", i }' > base
  $ for n in 131071 131072 131073 131074 262145; do
  >   head -c $((n - 1)) base > e1; cp e1 e2
  >   printf x >> e1; printf y >> e2
  >   echo "$n bytes: $("$ZARN" /Q3 e1 e2); $("$ZARN" /Q3 /R /W16 e1 e2)"
  > done
  131071 bytes: different: e1 and e2; different: e1 and e2
  131072 bytes: different: e1 and e2; different: e1 and e2
  131073 bytes: different: e1 and e2; different: e1 and e2
  131074 bytes: different: e1 and e2; different: e1 and e2
  262145 bytes: different: e1 and e2; different: e1 and e2
  $ head -c 131072 base > s1; head -c 131073 base > s2
  $ "$ZARN" /Q3 s1 s2; "$ZARN" /Q3 s2 s1; "$ZARN" /Q3 /R s2 s1
  different: s1 and s2
  different: s2 and s1
  different: s2 and s1
  $ "$ZARN" /Q1 e1 e2
  
  ** comparing (1) e1 and (2) e2
  
  1.32769>x
  2.32769>y
  ** The files are significantly different (1+1 lines in 1 block)

Thousands of empty lines in a row are counted one by one: the line numbers of
a block after them and the counts of the footer are those of the files.

  $ awk 'BEGIN { for (i = 0; i < 10000; i++) print ""; print "a"; for (i = 0; i < 5000; i++) print "" }' > lf1
  $ sed 's/^a$/b/' lf1 > lf2
  $ "$ZARN" lf1 lf2 2>/dev/null
  
  ** comparing (1) lf1 and (2) lf2
  
  1.10001>a
  2.10001>b
  
  \*\* Time: \d+\.\d s    Lines in file 1: 15001   file 2: 15001 (re)
  ** The files are significantly different (1+1 lines in 1 block)
  $ "$ZARN" /U lf1 lf2 2>/dev/null | sed -n '/^[0-9]/p'
  10001c10001
  $ "$ZARN" lf1 lf1 2>/dev/null | tail -2
  \*\* Time: \d+\.\d s    Lines in file 1: 15001   file 2: 15001 (re)
  ** The files are identical.
