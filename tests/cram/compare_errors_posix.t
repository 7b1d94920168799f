A named file is compared when it can be read: a socket cannot.

  $ unset QEL_ZARN
  $ printf 'a\nb\n' > a.txt
  $ python3 -c "import socket; socket.socket(socket.AF_UNIX).bind('sock')"
  $ "$ZARN" /Q1 a.txt sock
  zarn user alert: file 'sock' not found for comparison
  [254]
