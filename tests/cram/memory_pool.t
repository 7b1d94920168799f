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

A group compare takes the room of its read-ahead (the ring of pairs, the
buffers, the reader threads) from the same allocator. Wherever the refusals
begin, the run ends with the same message and 253, or, past the run's last
allocation, gives the report of a run with memory to spare; it never aborts,
crashes or hangs with readers running.

  $ mkdir -p A/sub B/sub
  $ for k in $(seq 10 49); do printf 'line %s\n' $k > A/f$k.txt; printf 'line %s\n' $k > B/f$k.txt; done
  $ printf 'other\n' > B/f20.txt; printf 'x\n' > A/sub/s.txt; printf 'x\n' > B/sub/s.txt
  $ "$ZARN" /S /Q3 A B > ref.out 2> ref.err; echo $?
  0
  $ for n in $(seq 1 200); do LD_PRELOAD="$FAILALLOC" ZARN_FAIL_EARLY=1 ZARN_FAIL_ALLOC=$n timeout 20 "$ZARN" /S /Q3 A B > out 2> err; rc=$?; if [ $rc = 253 ] && grep -q '^zarn: insufficient memory in [a-z_]* at line [0-9]*$' err && ! grep -q terminate err; then echo 'out of memory'; elif [ $rc = 0 ] && cmp -s out ref.out && cmp -s err ref.err; then echo 'as with memory'; else echo "allocation $n: $rc"; fi; done | sort | uniq
  as with memory
  out of memory
