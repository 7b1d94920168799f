The notice about a missing counterpart on a terminal, which script(1) makes
with a pseudo-terminal (on Windows, under wine, a console drawn on it: its
control sequences and CRs are dropped).

  $ unset QEL_ZARN
  $ mkdir a b
  $ echo gone.txt > a/gone.txt

On a terminal: with both streams on it the notice is shown once; when only one
of them is on the terminal, the copy goes into the report as well.

  $ onterm() { script -qc "$1" /dev/null </dev/null | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\r//g'; }
  $ onterm "\"$ZARN\" /Q1 /C2 'a\\gone.txt' b"
  zarn warning: b\gone.txt not found in second directory
  $ onterm "\"$ZARN\" /Q1 /C2 'a\\gone.txt' b 2>err"
  
  zarn warning: b\gone.txt not found in second directory
  $ cat err
  zarn warning: b\gone.txt not found in second directory
  $ onterm "\"$ZARN\" /Q1 /C2 'a\\gone.txt' b >out"
  zarn warning: b\gone.txt not found in second directory
  $ cat out
  
  zarn warning: b\gone.txt not found in second directory
