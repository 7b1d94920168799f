The walk of path A under /S on a POSIX host: a drive prefix names the one
tree, so "d:" is the current directory; and a tree may hold things that are
not plain files or directories.

  $ unset QEL_ZARN
  $ mkdir -p a/sub b/sub
  $ printf 'x\n' > a/x.txt
  $ printf 's\n' > a/sub/s.txt
  $ cp a/x.txt b/x.txt
  $ cp a/sub/s.txt b/sub/s.txt
  $ walk() { "$ZARN" /D /Q1 /S "$@" 2>&1 >/dev/null | grep -e 'CF: entering' -e 'CF:     other' -e 'CF: comparing'; }

A bare drive, and the drive with ".", both start in the current directory of
the drive, spelt d:. .

  $ cd a
  $ walk d: '..\b'
  zarn CF: entering compareOneDir(d:.) ...
  zarn CF:     other directory is ..\b\
  zarn CF: comparing 'd:.\x.txt' and '..\b\x.txt'
  zarn CF: entering compareOneDir(d:.\sub) ...
  zarn CF:     other directory is ..\b\sub\
  zarn CF: comparing 'd:.\sub\s.txt' and '..\b\sub\s.txt'
  $ walk d:. '..\b' | grep entering
  zarn CF: entering compareOneDir(d:.) ...
  zarn CF: entering compareOneDir(d:.\sub) ...
  $ cd ..

A FIFO, a socket and a dangling link are not files: they are never compared,
never counted, and a name of one matches nothing.

  $ mkdir -p h/a/.hid h/b/.hid
  $ for f in z.txt m.txt .h.txt .hid/y.txt; do echo "$f" > "h/a/$f"; cp "h/a/$f" "h/b/$f"; done
  $ mkfifo h/a/f.txt
  $ python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind("h/a/s.txt")'
  $ ln -s nowhere h/a/d.txt
  $ ln -s nowhere h/a/dir
  $ for f in f.txt s.txt d.txt; do echo "$f" > "h/b/$f"; done
  $ "$ZARN" /S /Q3 'h\a' 'h\b'
  identical: h\a\.h.txt and h\b\.h.txt
  identical: h\a\m.txt and h\b\m.txt
  identical: h\a\z.txt and h\b\z.txt
  identical: h\a\.hid\y.txt and h\b\.hid\y.txt
  
  ** summary: 4 pairs compared -- same 4, different 0, missing 0
  $ "$ZARN" /Q3 /C1 'h\a\f.txt' 's.txt' 'd.txt' 'h\b'
  not found: h\a\f.txt
  not found: h\a\s.txt
  not found: h\a\d.txt
  
  ** summary: 3 pairs compared -- same 0, different 0, missing 3
