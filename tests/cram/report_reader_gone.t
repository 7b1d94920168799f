A reader of the report that goes away ends the run at once and quietly, as
for every filter: on POSIX through SIGPIPE, which a shell reports as exit code
128 + 13; on Windows, which has no SIGPIPE, zarn ends with that code itself.

  $ unset QEL_ZARN
  $ awk 'BEGIN { for (i = 0; i < 100000; i++) printf "s%d\nt%d\nx%d\n", i, i, i }' > big1
  $ awk 'BEGIN { for (i = 0; i < 100000; i++) printf "s%d\nt%d\ny%d\n", i, i, i }' > big2

  $ "$ZARN" /Q1 big1 big2 2>err | head -1; echo "zarn ended with $((${PIPESTATUS[0]} - 128)) + 128"
  
  zarn ended with 13 + 128
  $ cat err

The same for the verdicts of a group compare, which go to standard output
alone.

  $ mkdir one two
  $ for i in $(seq 10000 14999); do echo "$i" > one/$i.txt; echo "$i" > two/$i.txt; done
  $ "$ZARN" /Q3 one two 2>err | head -1; echo "zarn ended with $((${PIPESTATUS[0]} - 128)) + 128"
  identical: one\10000.txt and two\10000.txt
  zarn ended with 13 + 128
  $ cat err

A parent that ignores SIGPIPE (it passes the setting on to zarn) changes
nothing: the write fails instead, and zarn ends as quietly, with the same
code.

  $ (trap '' PIPE; "$ZARN" /Q1 big1 big2 2>err | head -1; echo "zarn ended with $((${PIPESTATUS[0]} - 128)) + 128")
  
  zarn ended with 13 + 128
  $ cat err
  $ (trap '' PIPE; "$ZARN" /Q3 one two 2>err | head -1; echo "zarn ended with $((${PIPESTATUS[0]} - 128)) + 128")
  identical: one\10000.txt and two\10000.txt
  zarn ended with 13 + 128
  $ cat err

The same when the reader of standard error goes away, here after 10 bytes of
5,000 warnings.

  $ mkdir empty
  $ "$ZARN" /C3 one empty 2>&1 >/dev/null | head -c 10; echo " / zarn ended with $((${PIPESTATUS[0]} - 128)) + 128"
  zarn16 1.0 / zarn ended with 13 + 128
  $ (trap '' PIPE; "$ZARN" /C3 one empty 2>&1 >/dev/null | head -c 10; echo " / zarn ended with $((${PIPESTATUS[0]} - 128)) + 128")
  zarn16 1.0 / zarn ended with 13 + 128
