Paths are not limited by any buffer of the program nor by the host's limit for
one call: a tree nested 40 levels of 200-character names (a path of some 8,000
characters) is walked to its bottom, and the deepest pair is compared like any
other (the top directories hold no file, hence one missing).

  $ unset QEL_ZARN
  $ name=$(printf 'd%.0s' $(seq 1 200))
  $ mkdir a b
  $ (cd a && for i in $(seq 1 40); do mkdir "$name" && cd "$name" || exit 1; echo "line $i" > f.txt; done)
  $ (cd b && for i in $(seq 1 40); do mkdir "$name" && cd "$name" || exit 1; echo "line $i" > f.txt; done)
  $ (cd b && for i in $(seq 1 40); do cd "$name" || exit 1; done; echo changed > f.txt)
  $ "$ZARN" /S /Q3 /1 a b > out 2> err; echo "exit $?"
  exit 1
  $ grep -c '^identical: ' out
  39
  $ levels() { sed -E "s/($name\\\\){40}/<40 levels>\\\\/g"; }
  $ grep '^different: ' out | levels
  different: a\<40 levels>\f.txt and b\<40 levels>\f.txt
  $ cat err
  
  ** summary: 41 pairs compared -- same 39, different 1, missing 1

A single compare reaches two files by a path of more than 8,000 characters.

  $ deep=$(for i in $(seq 1 40); do printf '%s\\' "$name"; done)
  $ "$ZARN" /Q3 "a\\${deep}f.txt" "b\\${deep}f.txt" | levels
  different: a\<40 levels>\f.txt and b\<40 levels>\f.txt
  $ "$ZARN" /Q3 "a\\${deep}f.txt" "a\\${deep}f.txt" | levels
  identical: a\<40 levels>\f.txt and a\<40 levels>\f.txt
