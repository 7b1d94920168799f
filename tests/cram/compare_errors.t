A file that fails while it is read ends the run with a failure, never with a
verdict: /proc/self/mem is a regular file whose first page cannot be read.

  $ printf 'a\nb\n' > a.txt
  $ ln -s /proc/self/mem mem
  $ "$ZARN" /Q1 mem a.txt
  
  ** comparing (1) mem and (2) a.txt
  zarn failure: read error in mem
  [254]
  $ "$ZARN" /Q1 a.txt mem
  
  ** comparing (1) a.txt and (2) mem
  zarn failure: read error in mem
  [254]
  $ "$ZARN" /Q1 /R /W16 a.txt mem
  
  ** comparing (1) a.txt and (2) mem
  zarn failure: read error in mem
  [254]

The failure closes a debug log file, and is not copied into it.

  $ "$ZARN" /Q1 /Dlog mem a.txt >/dev/null
  zarn failure: read error in mem
  [254]
  $ grep -c 'read error' log
  0
  [1]
  $ tail -1 log
  zarn CF: comparing 'mem' and 'a.txt'

A name that is missing does not exist for the comparison. (A socket:
compare_errors_posix.t; pipes and devices are read as streams: see
posix_streams.t.)

  $ "$ZARN" /Q1 nothing a.txt
  zarn user alert: file 'nothing' does not exist
  [254]
  $ "$ZARN" /Q1 a.txt nothing
  zarn user alert: file 'nothing' does not exist
  [254]
