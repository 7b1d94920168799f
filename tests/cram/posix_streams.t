"--" alone ends the options: every later argument is a file spec, so a path
that begins with "/" can be named. A second "--" is a file spec like any other.

  $ unset QEL_ZARN
  $ printf 'a\nb\n' > one; printf 'a\nc\n' > two
  $ "$ZARN" /Q3 -- "$PWD/one" "$PWD/one" | sed "s|$PWD|PWD|g"
  identical: PWD/one and PWD/one
  $ "$ZARN" /Q3 one -- "$PWD/two" | sed "s|$PWD|PWD|g"
  different: one and PWD/two
  $ "$ZARN" -- /Q3 one
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: file '/Q3' does not exist
  [254]
  $ "$ZARN" /Q3 -- one --
  zarn user alert: file '--' does not exist
  [254]

Without "--", an argument that begins with "/" is an option, as always.

  $ "$ZARN" /Q3 "$PWD/one" one > /dev/null 2>&1; echo "exit $?"
  exit 255

In a compare of one named pair, a file may be a pipe or a character device: it
is read as a stream, to its end.

  $ "$ZARN" /Q3 -- <(sort two) <(printf 'c\na\n' | sort) | sed -E 's/[0-9]+/N/g'
  identical: /dev/fd/N and /dev/fd/N
  $ "$ZARN" /Q1 -- one /dev/stdin < two
  
  ** comparing (1) one and (2) /dev/stdin
  
  1.2>b
  2.2>c
  ** The files are significantly different (1+1 lines in 1 block)
  $ "$ZARN" /Q3 -- /dev/null /dev/null
  identical: /dev/null and /dev/null
  $ mkfifo fifo
  $ (printf 'a\nb\n' > fifo &) ; "$ZARN" /Q3 fifo one
  identical: fifo and one

A group compare takes regular files only: a FIFO found in a directory is as if
absent, and nothing waits on it.

  $ mkdir d e; cp one d/one; cp one e/one; mkfifo d/pipe e/pipe
  $ "$ZARN" /Q3 d e
  identical: d\one and e\one
