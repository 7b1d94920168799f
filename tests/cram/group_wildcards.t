Wildcards as a DOS or Windows user types them, as 8.3 matching reads them in
long names: "*" is any run of characters, dots included, and "?" one
character; a "?" that only more "?"s follow up to a dot or the end of the
pattern also matches nothing there, and a pattern that ends in "." finds the
names without a dot. "*.*" finds every name, with or without a dot.

  $ unset QEL_ZARN
  $ mkdir w v
  $ for f in README ake make makefile notes.txt x.c x.cc x.ccc a.c ab.c abc.c; do echo "$f" > "w/$f"; cp "w/$f" "v/$f"; done

"*." finds the names that have no dot, and "?"s before that last dot the
names without a dot of up to so many characters:

  $ "$ZARN" /Q3 'w\*.' v
  identical: w\README and v\README
  identical: w\ake and v\ake
  identical: w\make and v\make
  identical: w\makefile and v\makefile
  
  ** summary: 4 pairs compared -- same 4, different 0, missing 0
  $ "$ZARN" /Q3 'w\????.' v
  identical: w\ake and v\ake
  identical: w\make and v\make
  
  ** summary: 2 pairs compared -- same 2, different 0, missing 0
  $ "$ZARN" /Q3 'w\m*.' v
  identical: w\make and v\make
  identical: w\makefile and v\makefile
  
  ** summary: 2 pairs compared -- same 2, different 0, missing 0

A "?" at the end, or before a dot, may stand for nothing, but for no more
than one character:

  $ "$ZARN" /Q3 'w\x.c?' v
  identical: w\x.c and v\x.c
  identical: w\x.cc and v\x.cc
  
  ** summary: 2 pairs compared -- same 2, different 0, missing 0
  $ "$ZARN" /Q3 'w\a?.c' v
  identical: w\a.c and v\a.c
  identical: w\ab.c and v\ab.c
  
  ** summary: 2 pairs compared -- same 2, different 0, missing 0

Elsewhere a "?" is one character, never none:

  $ "$ZARN" /Q3 'w\?ake' v
  identical: w\make and v\make
  $ "$ZARN" /Q3 'w\m?ke?ile' v
  identical: w\makefile and v\makefile

"*.*" finds every name, "*" too:

  $ "$ZARN" /Q3 'w\*.*' v 2>&1 | tail -1
  ** summary: 11 pairs compared -- same 11, different 0, missing 0
  $ "$ZARN" /Q3 'w\*' v 2>&1 | tail -1
  ** summary: 11 pairs compared -- same 11, different 0, missing 0
