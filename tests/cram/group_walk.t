The walk through the tree of path A under /S: how each directory visited is
spelt, which entries are walked or compared, and trees with things in them
that are not plain files or directories.

  $ unset QEL_ZARN
  $ mkdir -p a/sub b/sub
  $ printf 'x\n' > a/x.txt
  $ printf 's\n' > a/sub/s.txt
  $ cp a/x.txt b/x.txt
  $ cp a/sub/s.txt b/sub/s.txt

walk shows, for each directory visited, its name, the directory that holds
its counterparts, and the pairs compared there.

  $ walk() { "$ZARN" /D /Q1 /S "$@" 2>&1 >/dev/null | grep -e 'CF: entering' -e 'CF:     other' -e 'CF: comparing'; }

Started at "." the walk spells its subdirectories .\sub; started at "..",
..\sub.

  $ cd a
  $ walk . '..\b'
  zarn CF: entering compareOneDir(.) ...
  zarn CF:     other directory is ..\b\
  zarn CF: comparing '.\x.txt' and '..\b\x.txt'
  zarn CF: entering compareOneDir(.\sub) ...
  zarn CF:     other directory is ..\b\sub\
  zarn CF: comparing '.\sub\s.txt' and '..\b\sub\s.txt'
  $ cd sub
  $ walk .. '..\..\b'
  zarn CF: entering compareOneDir(..) ...
  zarn CF:     other directory is ..\..\b\
  zarn CF: comparing '..\x.txt' and '..\..\b\x.txt'
  zarn CF: entering compareOneDir(..\sub) ...
  zarn CF:     other directory is ..\..\b\sub\
  zarn CF: comparing '..\sub\s.txt' and '..\..\b\sub\s.txt'
  $ cd ../..

A trailing backslash on the start is dropped; of two, only one is dropped, and
the subdirectories are then built on what is left. The other path keeps its
spelling.

  $ walk 'a\' b
  zarn CF: entering compareOneDir(a) ...
  zarn CF:     other directory is b\
  zarn CF: comparing 'a\x.txt' and 'b\x.txt'
  zarn CF: entering compareOneDir(a\sub) ...
  zarn CF:     other directory is b\sub\
  zarn CF: comparing 'a\sub\s.txt' and 'b\sub\s.txt'
  $ walk 'a\\' 'b\\'
  zarn CF: entering compareOneDir(a\) ...
  zarn CF:     other directory is b\\
  zarn CF: comparing 'a\x.txt' and 'b\\x.txt'
  zarn CF: entering compareOneDir(a\\sub) ...
  zarn CF:     other directory is b\\sub\
  zarn CF: comparing 'a\\sub\s.txt' and 'b\\sub\s.txt'

Names beginning with "." are hidden: hidden directories are walked and hidden
files compared like any other. Names come in byte order, whatever order they
were made in. (A FIFO, a socket and a dangling link in the tree:
group_walk_posix.t.)

  $ mkdir -p h/a/.hid h/b/.hid
  $ for f in z.txt m.txt .h.txt .hid/y.txt; do echo "$f" > "h/a/$f"; cp "h/a/$f" "h/b/$f"; done
  $ "$ZARN" /S /Q3 'h\a' 'h\b'
  identical: h\a\.h.txt and h\b\.h.txt
  identical: h\a\m.txt and h\b\m.txt
  identical: h\a\z.txt and h\b\z.txt
  identical: h\a\.hid\y.txt and h\b\.hid\y.txt
  
  ** summary: 4 pairs compared -- same 4, different 0, missing 0

Names that share their first eight bytes come in the order of the rest:

  $ mkdir -p o/a o/b
  $ for f in abcdefgh2 abcdefgh10 abcdefgh abcdefgh3 abcdefgh1; do echo "$f" > "o/a/$f"; cp "o/a/$f" "o/b/$f"; done
  $ "$ZARN" /Q3 'o\a' 'o\b'
  identical: o\a\abcdefgh and o\b\abcdefgh
  identical: o\a\abcdefgh1 and o\b\abcdefgh1
  identical: o\a\abcdefgh10 and o\b\abcdefgh10
  identical: o\a\abcdefgh2 and o\b\abcdefgh2
  identical: o\a\abcdefgh3 and o\b\abcdefgh3
  
  ** summary: 5 pairs compared -- same 5, different 0, missing 0

Two runs over the same tree give the same report.

  $ "$ZARN" /S /Q1 'h\a' 'h\b' > run1 2>&1
  $ "$ZARN" /S /Q1 'h\a' 'h\b' > run2 2>&1
  $ cmp run1 run2

A link back to a directory on the way down is not entered again, so a loop
is walked once; a link to a directory elsewhere in the tree is walked like a
directory. l\a and l\a\sub hold no file, so each counts one missing. (head
keeps a walk that goes round the loop from running on.)

  $ mkdir -p l/a/sub l/a/other l/b/sub l/b/other
  $ echo o > l/a/other/o.txt
  $ cp l/a/other/o.txt l/b/other/o.txt
  $ ln -s .. l/a/sub/loop
  $ ln -s ../other l/a/sub/peer
  $ ln -s ../other l/b/sub/peer
  $ walk 'l\a' 'l\b' | grep entering | head -n 8
  zarn CF: entering compareOneDir(l\a) ...
  zarn CF: entering compareOneDir(l\a\other) ...
  zarn CF: entering compareOneDir(l\a\sub) ...
  zarn CF: entering compareOneDir(l\a\sub\peer) ...
  $ "$ZARN" /S /Q3 'l\a' 'l\b' 2>&1 | head -n 8
  identical: l\a\other\o.txt and l\b\other\o.txt
  identical: l\a\sub\peer\o.txt and l\b\sub\peer\o.txt
  
  ** summary: 4 pairs compared -- same 2, different 0, missing 2
