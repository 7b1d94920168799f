Paths are not limited by any buffer of the program: a tree nested far deeper
than a DOS path could be is walked to the depth the host can name, and a
directory whose path the host cannot take is reported, not silently left out.

  $ unset QEL_ZARN
  $ name=$(printf 'd%.0s' $(seq 1 200))
  $ mkdir a b
  $ (cd a && for i in $(seq 1 25); do mkdir "$name" && cd "$name" || exit 1; echo "line $i" > f.txt; done)
  $ (cd b && for i in $(seq 1 25); do mkdir "$name" && cd "$name" || exit 1; echo "line $i" > f.txt; done)
  $ "$ZARN" /S /Q1 a b > out 2> err
  $ grep -c '^\*\* The files are identical\.$' out
  20
  $ sed "s/$name/N/g" err
  zarn warning: directory a\N\N\N\N\N\N\N\N\N\N\N\N\N\N\N\N\N\N\N\N\N not searched: its path is too long for this system
  
  ** summary: 21 pairs compared -- same 20, different 0, missing 1
