Signals once the read-ahead runs: on files that are not in memory a group
compare starts reader threads, and the signals of a run still reach it as
before. A reader of the report that goes away (`zarn a b | head -c 100`) ends
the run through SIGPIPE, and Ctrl-C (SIGINT) stops it. The helper evicts the
files from the page cache, reads the first 100 bytes of the report, checks
that zarn has more threads than its own, and then closes the pipe or sends
SIGINT while zarn waits to write the rest.

  $ unset QEL_ZARN
  $ python3 "$TESTDIR/cold_run.py" tree a b 300
  $ python3 "$TESTDIR/cold_run.py" run "$ZARN" pipe /Q1 a b
  files out of memory: yes
  report begun: yes
  reader threads: yes
  zarn ended by signal SIGPIPE
  $ python3 "$TESTDIR/cold_run.py" run "$ZARN" int /Q1 a b
  files out of memory: yes
  report begun: yes
  reader threads: yes
  zarn ended by signal SIGINT

The same through the whole tree walk, with the report in UNIX style.

  $ mkdir top1 top2; mv a top1/sub; mv b top2/sub
  $ python3 "$TESTDIR/cold_run.py" run "$ZARN" int /S /U /Q1 top1 top2
  files out of memory: yes
  report begun: yes
  reader threads: yes
  zarn ended by signal SIGINT
