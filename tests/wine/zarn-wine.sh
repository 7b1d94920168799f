#!/usr/bin/env bash
# Runs the Windows build of zarn under wine in the place of the Linux binary, so
# that the transcripts can run against it: ZARN_EXE names zarn.exe, the
# arguments are zarn's. A Windows program writes text with CRLF line ends: its
# standard output and standard error, and its debug log. This turns each CRLF
# back into LF (one CR before each LF: the one that text mode added) in a stream
# that goes to a pipe or a file, passes any other stream (a terminal, /dev/null,
# /dev/full) as it is, and keeps zarn's exit code.
set -u
exe=${ZARN_EXE:?ZARN_EXE must name zarn.exe}
export WINEDEBUG=-all

tmp=$(mktemp -d) || exit 99
trap 'rm -rf "$tmp"' EXIT
# Where SIGPIPE is ignored, a reader that goes away makes sed complain instead
# of ending quietly: that is no word of zarn's.
unCR() { sed 's/\r$//' 2>/dev/null; }
filtered() { [ -p "/dev/fd/$1" ] || [ -f "/dev/fd/$1" ]; }

touch "$tmp/start"
if filtered 1 && filtered 2 && [ /dev/fd/1 -ef /dev/fd/2 ]; then
  # One target for both streams: one filter keeps the order of their lines.
  wine "$exe" "$@" 2>&1 | unCR
  rc=${PIPESTATUS[0]}
else
  if filtered 2; then
    mkfifo "$tmp/err"
    unCR <"$tmp/err" >&2 &
    exec 4>"$tmp/err"
  else
    exec 4>&2
  fi
  if filtered 1; then
    wine "$exe" "$@" 2>&4 4>&- | unCR
    rc=${PIPESTATUS[0]}
  else
    wine "$exe" "$@" 2>&4 4>&-
    rc=$?
  fi
  exec 4>&-
  wait
fi

# The one file that zarn writes is its debug log (/Dfile, also within a token
# such as /Q1/Dlog, or in QEL_ZARN): un-CR exactly that file. (Scanning for
# every file the run touched would also catch a file that a later command of a
# pipeline is still writing, and cut it short.)
for token in ${QEL_ZARN:-} "$@"; do
  case $token in -*|/*) ;; *) continue ;; esac
  [[ $token =~ ^[^dD]*[/-][dD]([^-].*)$ ]] || continue
  log=${BASH_REMATCH[1]//\\//}
  log=${log#[A-Za-z]:}
  [ -n "$log" ] && [ -f "$log" ] && [ "$log" -nt "$tmp/start" ] && sed -i 's/\r$//' "$log"
done
exit "$rc"
