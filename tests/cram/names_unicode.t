Names in UTF-8: "?" stands for one character whatever its length in bytes,
and case does not count beyond ASCII either, as Unicode's simple case folding
says, for wildcards and for plain names alike. The names are reported as the
directory holds them.

  $ unset QEL_ZARN
  $ export LC_ALL=C.UTF-8
  $ mkdir a b
  $ printf 'x\n' > a/café.txt
  $ printf 'y\n' > a/😀.txt
  $ printf 'z\n' > a/日本.txt
  $ printf 'x\n' > b/café.txt
  $ printf 'Y\n' > b/😀.txt
  $ printf 'z\n' > b/日本.txt

"?" is one character: é is two bytes, 😀 four, 日 three.

  $ "$ZARN" /Q3 'a\caf?.txt' b
  identical: a\café.txt and b\café.txt
  $ "$ZARN" /Q3 'a\?.txt' '?本.txt' b
  different: a\😀.txt and b\😀.txt
  identical: a\日本.txt and b\日本.txt
  
  ** summary: 2 pairs compared -- same 1, different 1, missing 0
  $ "$ZARN" /Q3 /C1 'a\caf???xt' 'caf????xt' b
  identical: a\café.txt and b\café.txt
  not found: a\caf????xt
  
  ** summary: 2 pairs compared -- same 1, different 0, missing 1

Case beyond ASCII: CAFÉ finds café, by a wildcard and by its plain name, in
either directory; so does the Kelvin sign, which folds to k, and in a plain
name of a file compare too.

  $ "$ZARN" /Q3 'a\CAFÉ.*' b
  identical: a\café.txt and b\café.txt
  $ "$ZARN" /Q3 'a\CAFÉ.TXT' b | grep -ci '^identical: a.caf.*b.caf.*txt$'
  1
  $ printf 'k\n' > a/k.txt; cp a/k.txt b/k.txt
  $ "$ZARN" /Q3 'a\K.*' b
  identical: a\k.txt and b\k.txt
  $ "$ZARN" /Q3 /1 'a\CAFÉ.TXT' 'b\CAFÉ.TXT' > /dev/null; echo $?
  0

Where capitals and small letters take turns (Latin Extended-A: Ā ā, Ł ł,
Ŵ ŵ, Ź ź), each small letter finds its capital:

  $ printf 'h\n' > h.txt; mkdir hb
  $ for c in Ā Ł Ŵ Ź; do printf 'h\n' > "hb/$c.txt"; done
  $ for c in ā ł ŵ ź; do "$ZARN" /Q3 h.txt "hb\\$c.txt"; done
  identical: h.txt and hb\ā.txt
  identical: h.txt and hb\ł.txt
  identical: h.txt and hb\ŵ.txt
  identical: h.txt and hb\ź.txt

A file compare of two names in other scripts, as typed.

  $ "$ZARN" /Q3 a/日本.txt b/日本.txt
  identical: a/日本.txt and b/日本.txt
  $ "$ZARN" /Q3 /1 'a\😀.txt' 'b\😀.txt'
  different: a\😀.txt and b\😀.txt
  [1]

The environment variable holds names in UTF-8 too: here the name of the debug
log.

  $ QEL_ZARN=/Dжурнал.log "$ZARN" /Q3 'a\caf?.txt' b
  identical: a\café.txt and b\café.txt
  $ grep -c 'command-line arguments' журнал.log
  1
