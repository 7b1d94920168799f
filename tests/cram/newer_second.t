/2 puts the newer file of the pair second, for the header and the whole
report.

  $ printf '%s\n' a X b c > old.txt
  $ printf '%s\n' a Y b c N > new.txt
  $ touch -d '2020-03-01 12:00:00' old.txt
  $ touch -d '2021-03-01 12:00:00' new.txt

File 1 newer: the two are exchanged. (In the UNIX-style report the lines of
file 2 begin with "> ", written [>] here so that the transcript does not take
them for the continuation of a command.)

  $ "$ZARN" /2 new.txt old.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  
  ** comparing (1) old.txt and (2) new.txt
  
  1.2>X
  2.2>Y
  
  2.5>N
  
  \*\* Time: \d+\.\d s    Lines in file 1: 4   file 2: 5 (re)
  ** The files are significantly different (1+2 lines in 2 blocks)
  $ "$ZARN" /Q1 /U /2 new.txt old.txt
  
  ** comparing (1) old.txt and (2) new.txt
  2c2
  < X
  ---
  [>] Y (re)
  4a5
  [>] N (re)
  ** The files are significantly different (1+2 lines in 2 blocks)
  $ "$ZARN" /Q3 /2 new.txt old.txt
  different: old.txt and new.txt

File 1 older, no /2, or /2 given twice: the order stays as given.

  $ "$ZARN" /Q1 /2 old.txt new.txt | head -n 2
  
  ** comparing (1) old.txt and (2) new.txt
  $ "$ZARN" /Q1 new.txt old.txt
  
  ** comparing (1) new.txt and (2) old.txt
  
  1.2>Y
  2.2>X
  
  1.5>N
  ** The files are significantly different (2+1 lines in 2 blocks)
  $ "$ZARN" /Q3 /2/2 new.txt old.txt
  different: new.txt and old.txt
  $ "$ZARN" /Q3 /2 /2 new.txt old.txt
  different: new.txt and old.txt

One second is enough; equal times leave the order alone.

  $ touch -d '2021-03-01 12:00:01' new.txt
  $ touch -d '2021-03-01 12:00:00' old.txt
  $ "$ZARN" /Q3 /2 new.txt old.txt
  different: old.txt and new.txt
  $ touch -d '2021-03-01 12:00:00' new.txt
  $ "$ZARN" /Q3 /2 new.txt old.txt
  different: new.txt and old.txt

A missing file is reported as without /2.

  $ "$ZARN" /Q1 /2 new.txt gone.txt
  zarn user alert: file 'gone.txt' does not exist
  [254]
