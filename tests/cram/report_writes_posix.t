A reader of the report that goes away, on a POSIX host.

  $ unset QEL_ZARN
  $ awk 'BEGIN { for (i = 0; i < 100000; i++) printf "s%d\nt%d\nx%d\n", i, i, i }' > big1
  $ awk 'BEGIN { for (i = 0; i < 100000; i++) printf "s%d\nt%d\ny%d\n", i, i, i }' > big2

A reader that goes away ends the run at once through SIGPIPE, as for every
filter.

  $ "$ZARN" /Q1 big1 big2 | head -1; echo "zarn ended by signal $((${PIPESTATUS[0]} - 128))"
  
  zarn ended by signal 13
