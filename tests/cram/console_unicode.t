A report on a terminal shows every name in its own characters, on the
terminal that standard output and standard error share, in the order the
program wrote its lines. (On Windows the program writes a console as UTF-16;
a file or a pipe gets the same UTF-8 bytes as on any host.) The terminal is
one that script(1) makes; its control sequences and CRs are dropped.

  $ unset QEL_ZARN
  $ export LC_ALL=C.UTF-8
  $ mkdir a b
  $ printf 'x\n' > a/café.txt
  $ cp a/café.txt b/café.txt
  $ printf 'z\n' > a/日本.txt
  $ printf 'Ωmega\n' > a/Ω.txt
  $ printf 'ωmega\n' > b/Ω.txt
  $ onTerminal() { script -qec "$*" /dev/null </dev/null | sed 's/\x1b\[[0-9;?]*[A-Za-z]//g; s/\r//g' | grep -v '^$'; return ${PIPESTATUS[0]}; }

  $ onTerminal "$ZARN" /Q1 /C2 a b
  ** comparing (1) a\café.txt and (2) b\café.txt
  ** The files are identical.
  ** comparing (1) a\Ω.txt and (2) b\Ω.txt
  1.1>Ωmega
  2.1>ωmega
  ** The files are significantly different (1+1 lines in 1 block)
  zarn warning: b\日本.txt not found in second directory
  ** summary: 3 pairs compared -- same 1, different 1, missing 1

A failure names the file as typed, on standard error, and the exit code
comes through.

  $ onTerminal "$ZARN" /Q1 a/日本.txt b/日本.txt
  zarn user alert: file 'b/日本.txt' does not exist
  [254]
