Standard output is the report: when it cannot be written, the run ends with a
failure and exit code 254, never with a code that reads as a result.

  $ unset QEL_ZARN
  $ printf 'a\nb\n' > one; printf 'a\nc\n' > two
  $ "$ZARN" /Q1 one two > /dev/full
  zarn failure: write error on standard output
  [254]
  $ "$ZARN" /Q1 /1 one one > /dev/full
  zarn failure: write error on standard output
  [254]
  $ "$ZARN" /Q1 /1 one two >&-
  zarn failure: write error on standard output
  [254]
  $ "$ZARN" /? > /dev/full
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn failure: write error on standard output
  [254]

A failure is reported as itself, even when standard output fails while it is
reported: here the debug log goes to the full standard output before the
invalid option, or before the missing file, is found.

  $ "$ZARN" /D- /Q3 /L2000 /X one two > /dev/full
  zarn user alert: invalid option 'X' in '/X' in command line
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /D- /Q1 one absent > /dev/full
  zarn user alert: file 'absent' does not exist
  [254]

A debug log on standard output is best effort like any other: its records
that fail are no write error, so a warning that goes to standard error after
them does not end the run, and the invalid option is what is reported; the
report's own lines that fail still are one.

  $ "$ZARN" /D- /R /B /L3 one two > /dev/full
  zarn warning: The /R (binary) option is set; therefore /B is ignored.
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: /L option: lookahead must be at least 2 greater than resync.
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /D- /R /B one two > /dev/full
  zarn warning: The /R (binary) option is set; therefore /B is ignored.
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn failure: write error on standard output
  [254]

A long report stops at the first write that fails, and a group compare at /Q3
as well.

  $ awk 'BEGIN { for (i = 0; i < 100000; i++) printf "s%d\nt%d\nx%d\n", i, i, i }' > big1
  $ awk 'BEGIN { for (i = 0; i < 100000; i++) printf "s%d\nt%d\ny%d\n", i, i, i }' > big2
  $ "$ZARN" /Q1 big1 big2 > /dev/full
  zarn failure: write error on standard output
  [254]
  $ mkdir a b; cp one a/x; cp two b/x; cp one a/y; cp one b/y
  $ "$ZARN" /Q3 a b > /dev/full
  zarn failure: write error on standard output
  [254]

A group compare ends at the verdict of the pair whose report could not be
written, not after the pairs that remain: here the verdicts of identical pairs
fill standard output's buffer long before the last of 400 pairs, and the debug
log names fewer pairs than that.

  $ mkdir full1 full2
  $ long=$(printf '%0100d' 0)
  $ for i in $(seq 100 499); do echo $i > full1/$i$long; echo $i > full2/$i$long; done
  $ "$ZARN" /Q3 /Dfull.log full1 full2 > /dev/full
  zarn failure: write error on standard output
  [254]
  $ n=$(grep -c 'CF: comparing' full.log); [ "$n" -lt 400 ] && echo "stopped early"
  stopped early
  $ "$ZARN" /Q3 full1 full2 2>&1 | tail -1
  ** summary: 400 pairs compared -- same 400, different 0, missing 0

Written in full, the same runs end as usual. (A reader that goes away:
report_writes_posix.t.)

  $ "$ZARN" /Q3 /1 a b
  different: a\x and b\x
  identical: a\y and b\y
  
  ** summary: 2 pairs compared -- same 1, different 1, missing 0
  [1]
