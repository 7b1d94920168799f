The debug log's name on a POSIX host, where a drive prefix names the one tree
as it does for the compared files: "c:trace\drive" is trace/drive.

  $ unset QEL_ZARN
  $ printf 'a\nX\n' > a.txt
  $ mkdir trace
  $ "$ZARN" /Q3 '/Dc:trace\drive' a.txt a.txt
  identical: a.txt and a.txt
  $ ls trace
  drive
  $ grep -c arguments trace/drive
  1
