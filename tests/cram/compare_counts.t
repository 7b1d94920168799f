Counts do not wrap: a pair with more difference blocks than a 16-bit number
holds is still reported as different, and a line chopped by more characters
than that is counted whole.

  $ unset QEL_ZARN
  $ awk 'BEGIN { for (i = 1; i <= 40000; i++) printf "s%d\nt%d\nx%d\n", i, i, i }' > one
  $ awk 'BEGIN { for (i = 1; i <= 40000; i++) printf "s%d\nt%d\ny%d\n", i, i, i }' > two
  $ "$ZARN" /Q1 /1 one two > out
  [1]
  $ tail -1 out
  ** The files are significantly different (40000+40000 lines in 40000 blocks)
  $ grep -c '^1\.' out
  40000
  $ "$ZARN" /Q3 one two
  different: one and two

  $ awk 'BEGIN { for (i = 0; i < 40000; i++) printf "x"; printf "\n" }' > long1
  $ cp long1 long2
  $ "$ZARN" long1 long2 2>&1 >/dev/null
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn warning: long1 line 1: last 39746 chars chopped
  zarn warning: long2 line 1: last 39746 chars chopped
  
  zarn warning: lines were truncated -- use /W32764 for the most complete comparison; longer lines are compared in their first 32764 characters
  

Up to the widest width, the advice names the width that reads the longest line
whole; past it, the widest width and what becomes of longer lines.

  $ awk 'BEGIN { for (i = 0; i < 32764; i++) printf "y"; printf "\n" }' > w1
  $ awk 'BEGIN { for (i = 0; i < 32765; i++) printf "y"; printf "\n" }' > w2
  $ "$ZARN" /Q2 w1 w1 2>&1 >/dev/null
  
  ** comparing (1) w1 and (2) w1
  ** The files are effectively identical within the /W width.
  
  zarn warning: lines were truncated -- use /W32764 for complete comparison
  
  $ "$ZARN" /Q2 w2 w2 2>&1 >/dev/null
  
  ** comparing (1) w2 and (2) w2
  ** The files are effectively identical within the /W width.
  
  zarn warning: lines were truncated -- use /W32764 for the most complete comparison; longer lines are compared in their first 32764 characters
  
