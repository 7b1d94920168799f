The debug log on a POSIX host: its name, where a drive prefix names the one
tree as it does for the compared files ("c:trace\drive" is trace/drive); and
its lines, which end in a line feed alone.

  $ unset QEL_ZARN
  $ printf 'a\nX\n' > a.txt
  $ mkdir trace
  $ "$ZARN" /Q3 '/Dc:trace\drive' a.txt a.txt
  identical: a.txt and a.txt
  $ ls trace
  drive
  $ grep -c arguments trace/drive
  1

A file is read up to the size it had when it was opened: comparing the run's own
debug log, which grows with every suppressed warning, still comes to an end.

  $ awk 'BEGIN { for (i = 0; i < 50; i++) print "a line longer than sixteen characters " i }' > grows
  $ timeout 60 "$ZARN" /Q1 /W16 /Dgrows grows grows
  
  ** comparing (1) grows and (2) grows
  ** The files are effectively identical within the /W width.
  
  zarn warning: lines were truncated -- use /W79 for complete comparison
  
