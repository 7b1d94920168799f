When memory runs out while the line store is made, the run ends with the
insufficient-memory exit and says which slot could not be had. (The address
space limit does not mix with AddressSanitizer, so a sanitizer build skips this.)

  $ if ldd "$ZARN" | grep -q libasan; then exit 80; fi
  $ unset QEL_ZARN
  $ printf 'a\n' > a
  $ (ulimit -v 400000; "$ZARN" /Q1 /L32000 /W32764 /B a a)
  zarn warning: Compares may be slow with large /L, depending on file contents.
  zarn warning: allocating look-ahead buffers; this may take a while
  zarn: insufficient memory in zarn_line at line \d+ (re)
  \\tYou might reduce /L below \d+ or reduce /W, or turn on the /M option\. \(esc\) (re)
  [253]

Without a massaged copy of each line there is no /M to suggest; the banner
comes before the failure at /Q0.

  $ (ulimit -v 400000; "$ZARN" /L32000 /W32764 a a)
  zarn warning: Compares may be slow with large /L, depending on file contents.
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn warning: allocating look-ahead buffers; this may take a while
  zarn: insufficient memory in zarn_line at line \d+ (re)
  \\tYou might reduce /L below \d+ or reduce /W \(esc\) (re)
  [253]

A debug log file is closed before the failure, which is not copied into it.

  $ (ulimit -v 400000; "$ZARN" /Q1 /L32000 /W32764 /Dlog a a 2>/dev/null)
  [253]
  $ grep -c 'insufficient' log
  0
  [1]
  $ tail -1 log
           This includes 64000 structs of 32798 bytes

With memory so short that the C++ run-time cannot even set aside its pool for
exceptions at start-up, no std::bad_alloc can be thrown; the run still ends as
insufficient memory, never aborted. Every limit from one too small to load the
program (127) to one that lets the run end normally is tried; each run that
loads ends normally or with the message and 253. (Whether some limit leaves the
run-time without its pool depends on the build; memory_pool.t refuses the pool
on purpose.)

  $ printf 'a\nb\n' > t1.txt; printf 'a\nc\n' > t2.txt
  $ for kb in $(seq 2000 4 6000); do (ulimit -v $kb; "$ZARN" t1.txt t2.txt > out 2> err); echo "$? $(grep -c '^zarn: insufficient memory in [a-z_]* at line [0-9]*$' err)"; done | sort -u
  0 0
  127 0
  253 1
