When memory is so short at start-up that the C++ run-time cannot set aside its
pool for exceptions, no std::bad_alloc can be thrown: a refused allocation must
still end the run with the insufficient-memory message and 253, not abort. The
allocator of tests/alloc refuses every allocation before main (the pool's among
them) and, from the N-th on, every allocation of the run. (It is built where it
can be preloaded: not with a sanitizer, not on Windows.)

  $ [ -n "$FAILALLOC" ] || exit 80
  $ unset QEL_ZARN
  $ printf 'a\nb\n' > t1.txt; printf 'a\nc\n' > t2.txt
  $ LD_PRELOAD="$FAILALLOC" ZARN_FAIL_EARLY=1 "$ZARN" /Q1 t1.txt t2.txt | tail -1
  ** The files are significantly different (1+1 lines in 1 block)
  $ for n in 2 3 4 5 6 8 10 20 30; do LD_PRELOAD="$FAILALLOC" ZARN_FAIL_EARLY=1 ZARN_FAIL_ALLOC=$n "$ZARN" /Q1 t1.txt t2.txt > out 2> err; echo "$? $(grep -c '^zarn: insufficient memory in [a-z_]* at line [0-9]*$' err) $(grep -c terminate err)"; done | sort | uniq -c | sed 's/^ *//'
  9 253 1 0
