Files longer than two read areas (1 MiB each) are read a block ahead, on
another core where there is one, while the comparison works on the block
before. The reports are those of reading every block in place: a difference at
or near the place where one read ends and the next begins is found where it
is, and a line or record that the end of a read cuts in two is compared whole.
Lines of 13 bytes: the line that holds offset 1 MiB is line 80660, from offset
1048567 to 1048579.

  $ unset QEL_ZARN
  $ python3 -c '
  > import sys
  > sys.stdout.write("".join("line %07d\n" % k for k in range(1, 300001)))' > a
  $ cp a b
  $ edit() { python3 -c '
  > import sys
  > f, at, to = sys.argv[1], int(sys.argv[2]), sys.argv[3].encode()
  > b = bytearray(open(f, "rb").read()); b[at:at + len(to)] = to
  > open(f, "wb").write(b)' "$@"; }
  $ "$ZARN" /Q1 a b
  
  ** comparing (1) a and (2) b
  ** The files are identical.

A byte after the cut in the line across it, and the first and the last byte of
the next reads:

  $ cp a c; edit c 1048577 X; edit c 2097152 Y; edit c 3145727 Z
  $ "$ZARN" /Q1 /U a c | sed -n '/^[0-9]/p; s/^< /1: /p; s/^> /2: /p'
  80660c80660
  1: line 0080660
  2: line 00806X0
  161320c161320
  1: line 0161320
  2: line Y161320
  241980c241980
  1: line 0241980
  2: Zine 0241980

As binary records of 254 bytes: record 4129 holds offset 1 MiB.

  $ "$ZARN" /Q1 /R a c
  
  ** comparing (1) a and (2) c
  
  1.4129>55<0A>line 0080656<0A>line 0080657<0A>line 0080658<0A>line 0080659<0A>line 0080660<0A>line 0080661<0A>line 0080662<0A>line 0080663<0A>line 0080664<0A>line 0080665<0A>line 0080666<0A>line 0080667<0A>line 0080668<0A>line 0080669<0A>line 0080670<0A>line 0080671<0A>line 0080672<0A>line 0080673<0A>line 0080674<0A>line
  2.4129>55<0A>line 0080656<0A>line 0080657<0A>line 0080658<0A>line 0080659<0A>line 00806X0<0A>line 0080661<0A>line 0080662<0A>line 0080663<0A>line 0080664<0A>line 0080665<0A>line 0080666<0A>line 0080667<0A>line 0080668<0A>line 0080669<0A>line 0080670<0A>line 0080671<0A>line 0080672<0A>line 0080673<0A>line 0080674<0A>line
  
  1.8257>61310<0A>line 0161311<0A>line 0161312<0A>line 0161313<0A>line 0161314<0A>line 0161315<0A>line 0161316<0A>line 0161317<0A>line 0161318<0A>line 0161319<0A>line 0161320<0A>line 0161321<0A>line 0161322<0A>line 0161323<0A>line 0161324<0A>line 0161325<0A>line 0161326<0A>line 0161327<0A>line 0161328<0A>line 0161329<0A>l
  2.8257>61310<0A>line 0161311<0A>line 0161312<0A>line 0161313<0A>line 0161314<0A>line 0161315<0A>line 0161316<0A>line 0161317<0A>line 0161318<0A>line 0161319<0A>line Y161320<0A>line 0161321<0A>line 0161322<0A>line 0161323<0A>line 0161324<0A>line 0161325<0A>line 0161326<0A>line 0161327<0A>line 0161328<0A>line 0161329<0A>l
  
  1.12385> 0241965<0A>line 0241966<0A>line 0241967<0A>line 0241968<0A>line 0241969<0A>line 0241970<0A>line 0241971<0A>line 0241972<0A>line 0241973<0A>line 0241974<0A>line 0241975<0A>line 0241976<0A>line 0241977<0A>line 0241978<0A>line 0241979<0A>line 0241980<0A>line 0241981<0A>line 0241982<0A>line 0241983<0A>line 024198
  2.12385> 0241965<0A>line 0241966<0A>line 0241967<0A>line 0241968<0A>line 0241969<0A>line 0241970<0A>line 0241971<0A>line 0241972<0A>line 0241973<0A>line 0241974<0A>line 0241975<0A>line 0241976<0A>line 0241977<0A>line 0241978<0A>line 0241979<0A>Zine 0241980<0A>line 0241981<0A>line 0241982<0A>line 0241983<0A>line 024198
  ** The files are significantly different (3+3 lines in 3 blocks)
  $ "$ZARN" /Q1 /R a b
  
  ** comparing (1) a and (2) b
  ** The files are identical.

A line inserted just before the second cut and the line after the next one
deleted: one block, and the files agree again after it.

  $ python3 -c '
  > import sys
  > t = open("a", "rb").read()
  > at = 2097152 - 2097152 % 13
  > sys.stdout.buffer.write(t[:at] + b"inserted\n" + t[at:at + 13] + t[at + 26:])' > d
  $ "$ZARN" /Q1 a d
  
  ** comparing (1) a and (2) d
  
  1.161320>line 0161320
  1.161321>line 0161321
  2.161320>inserted
  2.161321>line 0161320
  ** The files are significantly different (2+2 lines in 1 block)

Lines of 3001 bytes, as long as the width: the line across the first cut is
carried over to the next area whole, and a difference at its end is found.

  $ python3 -c '
  > import sys
  > sys.stdout.write("".join(("%05d" % k) * 600 + "\n" for k in range(1, 1201)))' > long1
  $ cp long1 long2; edit long2 1050348 Q
  $ "$ZARN" /Q1 /W3001 long1 long2 | sed 's/>.*\(.\{10\}\)$/>...\1/'
  
  ** comparing (1) long1 and (2) long2
  
  1.350>...0035000350
  2.350>...003500035Q
  ** The files are significantly different (1+1 lines in 1 block)

  $ "$ZARN" /Q1 /W3001 long1 long1
  
  ** comparing (1) long1 and (2) long1
  ** The files are identical.
