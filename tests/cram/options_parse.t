Reading option tokens from the command line and from QEL_ZARN.

  $ unset QEL_ZARN
  $ printf 'a\nX\nb\ne\n' > a.txt
  $ printf 'a\nY\nb\ne\n' > b.txt

opts runs a comparison of a.txt with itself and prints the settings report
that the debug log records for the options given.

  $ opts() { rm -f log; "$ZARN" "$@" /Dlog a.txt a.txt >/dev/null 2>&1; awk '/^zarn CC: These option settings affect input:/{p=1} /^zarn CF:/{p=0} p' log; }

One token may hold several options; letters are case-insensitive, "-" and "/"
both lead and separate, and a number ends at the first non-digit.

  $ opts /W80R -i-2 | grep -e 'read as' -e '(/W' -e 'A-Z' -e '/2)'
           (/R) all files are read as binary
           (/W80) files are read 80 characters at a time
           (/I) A-Z compare the same as a-z
           (/2) put newer file second in every comparison
  $ opts /bE | grep -e '/B)' -e '/E)'
           (/B) runs of spaces/tabs are collapsed to one space
           (/E) empty lines are ignored

Toggles cancel in pairs, within one token or across tokens.

  $ opts /B/B -ee /rR /2 -2 /I /i | grep -e '/B)' -e '/E)' -e 'read as' -e '/2)' -e 'A-Z'
           (no /R) all files are read as text
           (no /B) runs of spaces/tabs are not collapsed to one space
           (no /E) empty lines are treated like any other lines
           (no /I) A-Z compare different from a-z
           (no /2) compare files in command-line order

The values at both ends of each range are accepted.

  $ opts /A32765 /C3 /F-10 /W32764 /L30,1 | grep -e '(/W' -e '(/L' -e 'difference block, and' -e '(/C' -e '(/A' -e '(/F'
           (/W32764) only the first 32764 characters of each line are compared
           (/L30,1) look ahead 30 lines to try to find the end of a 
                     difference block, and require 1 line to resync
           (/C3) complain about missing files
           (/A32765) stop reading each file after 32765 difference blocks
           (/F-10) line numbers left justified in 10 columns, format %c.%-10lu%s
  $ opts /A0 /C0 /F10 /W2 /L3,1 | grep -e '(/W' -e '(/L' -e '(/C' -e '(/A' -e '(/F'
           (/W2) only the first 2 characters of each line are compared
           (/L3,1) look ahead 3 lines to try to find the end of a 
           (/C0) don't complain about missing files
           (/A0) read all files to the end and report all differences
           (/F10) line numbers right justified in 10 columns, format %c.%10lu%s

The quietness option: a second Q means 2, a digit sets the level, a bare Q
switches between 0 and the other levels.

  $ for q in /QQ /qq /Q -q/q /Q2/Q /QQQ /Q3 /Q0; do echo "$q: $(opts $q | grep -o '(/Q.*')"; done
  /QQ: (/Q2) show only the lines that are different
  /qq: (/Q2) show only the lines that are different
  /Q: (/Q1) suppress logo, individual line truncation warnings,
  -q/q: (/Q0) all messages will be displayed
  /Q2/Q: (/Q0) all messages will be displayed
  /QQQ: (/Q0) all messages will be displayed
  /Q3: (/Q3) one line of output per pair of files compared
  /Q0: (/Q0) all messages will be displayed

A token that is only "-" or "/" holds no option and is not a file spec.

  $ "$ZARN" - a.txt /
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

An argument that begins with "-" is an option even when it looks like a name.

  $ "$ZARN" a.txt -b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: invalid option '.' in '-b.txt' in command line
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

Invalid option characters, shown as written, with the whole token; the run
ends before any later argument is read, and everything goes to stderr.

  $ "$ZARN" /x '/?' a.txt b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: invalid option 'x' in '/x' in command line
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /x a.txt b.txt 2>/dev/null
  [255]
  $ for t in /G /H /J /K /O /P /V /X /Y -g /3 /9 /. /R# /A5,3 /W80,2 /Q3x; do "$ZARN" $t a.txt b.txt >/dev/null 2>err; echo "$? $(grep alert err)"; done
  255 zarn user alert: invalid option 'G' in '/G' in command line
  255 zarn user alert: invalid option 'H' in '/H' in command line
  255 zarn user alert: invalid option 'J' in '/J' in command line
  255 zarn user alert: invalid option 'K' in '/K' in command line
  255 zarn user alert: invalid option 'O' in '/O' in command line
  255 zarn user alert: invalid option 'P' in '/P' in command line
  255 zarn user alert: invalid option 'V' in '/V' in command line
  255 zarn user alert: invalid option 'X' in '/X' in command line
  255 zarn user alert: invalid option 'Y' in '/Y' in command line
  255 zarn user alert: invalid option 'g' in '-g' in command line
  255 zarn user alert: invalid option '3' in '/3' in command line
  255 zarn user alert: invalid option '9' in '/9' in command line
  255 zarn user alert: invalid option '.' in '/.' in command line
  255 zarn user alert: invalid option '#' in '/R#' in command line
  255 zarn user alert: invalid option ',' in '/A5,3' in command line
  255 zarn user alert: invalid option ',' in '/W80,2' in command line
  255 zarn user alert: invalid option 'x' in '/Q3x' in command line

A character beyond ASCII is shown whole, however many bytes its UTF-8 form
takes.

  $ for t in /é -ĀR /R€ /Q3😀; do LC_ALL=C.UTF-8 "$ZARN" $t a.txt b.txt >/dev/null 2>err; echo "$? $(grep alert err)"; done
  255 zarn user alert: invalid option 'é' in '/é' in command line
  255 zarn user alert: invalid option 'Ā' in '-ĀR' in command line
  255 zarn user alert: invalid option '€' in '/R€' in command line
  255 zarn user alert: invalid option '😀' in '/Q3😀' in command line

A missing or unreadable value: two lines, the second under the message text.

  $ "$ZARN" /W a.txt b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: /W option: bad chars or no value
                   (found in '/W' in command line)
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ for t in /A /Cx /F /F- /L /L, /L30, /W+ /RWR; do "$ZARN" $t a.txt b.txt >/dev/null 2>err; rc=$?; sed -n 2,3p err; echo "exit $rc"; done
  zarn user alert: /A option: bad chars or no value
                   (found in '/A' in command line)
  exit 255
  zarn user alert: /C option: bad chars or no value
                   (found in '/Cx' in command line)
  exit 255
  zarn user alert: /F option: bad chars or no value
                   (found in '/F' in command line)
  exit 255
  zarn user alert: /F option: bad chars or no value
                   (found in '/F-' in command line)
  exit 255
  zarn user alert: /L lookahead option: bad chars or no value
                   (found in '/L' in command line)
  exit 255
  zarn user alert: /L resync option: bad chars or no value
                   (found in '/L,' in command line)
  exit 255
  zarn user alert: /L resync option: bad chars or no value
                   (found in '/L30,' in command line)
  exit 255
  zarn user alert: /W option: bad chars or no value
                   (found in '/W+' in command line)
  exit 255
  zarn user alert: /W option: bad chars or no value
                   (found in '/RWR' in command line)
  exit 255

Values out of range, including numbers that only fit after wrapping.

  $ "$ZARN" /W1 a.txt b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: /W value out of range in /W1 in command line
                   (values 2 to 32764 are allowed)
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ for t in /A-1 /A32766 /C4 /F11 /F-11 /L1 /L32001 /L,0 /L40,32001 /Q4 /W32765 /W65538 /W4294967298; do "$ZARN" $t a.txt b.txt >/dev/null 2>err; rc=$?; sed -n 2,3p err; echo "exit $rc"; done
  zarn user alert: /A value out of range in /A-1 in command line
                   (values 0 to 32765 are allowed)
  exit 255
  zarn user alert: /A value out of range in /A32766 in command line
                   (values 0 to 32765 are allowed)
  exit 255
  zarn user alert: /C value out of range in /C4 in command line
                   (values 0 to 3 are allowed)
  exit 255
  zarn user alert: /F value out of range in /F11 in command line
                   (values -10 to 10 are allowed)
  exit 255
  zarn user alert: /F value out of range in /F-11 in command line
                   (values -10 to 10 are allowed)
  exit 255
  zarn user alert: /L lookahead value out of range in /L1 in command line
                   (values 2 to 32000 are allowed)
  exit 255
  zarn user alert: /L lookahead value out of range in /L32001 in command line
                   (values 2 to 32000 are allowed)
  exit 255
  zarn user alert: /L resync value out of range in /L,0 in command line
                   (values 1 to 32000 are allowed)
  exit 255
  zarn user alert: /L resync value out of range in /L40,32001 in command line
                   (values 1 to 32000 are allowed)
  exit 255
  zarn user alert: /Q value out of range in /Q4 in command line
                   (values 0 to 3 are allowed)
  exit 255
  zarn user alert: /W value out of range in /W32765 in command line
                   (values 2 to 32764 are allowed)
  exit 255
  zarn user alert: /W value out of range in /W65538 in command line
                   (values 2 to 32764 are allowed)
  exit 255
  zarn user alert: /W value out of range in /W4294967298 in command line
                   (values 2 to 32764 are allowed)
  exit 255

Numbers of more than 19 digits are too large as well, however small the value
they would leave after wrapping at 64 bits (40, -5 and 1 here); leading zeros
do not make a number large.

  $ for t in /W18446744073709551656 /F-18446744073709551621 /A18446744073709551617; do "$ZARN" $t a.txt b.txt >/dev/null 2>err; rc=$?; sed -n 2,3p err; echo "exit $rc"; done
  zarn user alert: /W value out of range in /W18446744073709551656 in command line
                   (values 2 to 32764 are allowed)
  exit 255
  zarn user alert: /F value out of range in /F-18446744073709551621 in command line
                   (values -10 to 10 are allowed)
  exit 255
  zarn user alert: /A value out of range in /A18446744073709551617 in command line
                   (values 0 to 32765 are allowed)
  exit 255
  $ opts /W000000000000000000000040 | grep '(/W'
           (/W40) only the first 40 characters of each line are compared

The separator takes the rest of the token, with backslash numbers in decimal,
octal or hex; a character code 0 ends it.

  $ for n in '/N:' '/N\32' '/N\0x2D\0x3E' '/N\0101' '/N\9' '/N' '/N:\0z' '/N123456' '/Nab'; do opts "$n" | grep -o '(/N.*'; done
  (/N:) line number and line separated by ':'
  (/N ) line number and line separated by ' '
  (/N->) line number and line separated by '->'
  (/NA) line number and line separated by 'A'
  (/N\t) line number and line separated by '\t' (esc)
  (/N) line number and line separated by ''
  (/N:) line number and line separated by ':'
  (/N123456) line number and line separated by '123456'
  (/Nab) line number and line separated by 'ab'
  $ opts /N:/R | grep -e '(/N' -e 'read as'
           (no /R) all files are read as text
           (/N:/R) line number and line separated by ':/R'

A separator of seven or more characters, and a backslash without a number.

  $ "$ZARN" /N1234567 a.txt b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: /N option string must not exceed 6 chars in command line
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ for n in '/N\92\92\92\92\92\92\92' '/N1234567\' '/N\' '/N\x' '/Na\0x' '/N\\'; do "$ZARN" "$n" a.txt b.txt >/dev/null 2>err; echo "$? $(grep alert err)"; done
  255 zarn user alert: /N option string must not exceed 6 chars in command line
  255 zarn user alert: /N option string must not exceed 6 chars in command line
  255 zarn user alert: invalid use of '\' in /N option in command line
  255 zarn user alert: invalid use of '\' in /N option in command line
  255 zarn user alert: invalid use of '\' in /N option in command line
  255 zarn user alert: invalid use of '\' in /N option in command line

Options from QEL_ZARN: the messages name the variable as the source.

  $ QEL_ZARN='/W80 /X' "$ZARN" a.txt b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: invalid option 'X' in '/X' in environment variable QEL_ZARN
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ for v in /Wx /C9 /N1234567 '/N\'; do QEL_ZARN=$v "$ZARN" a.txt b.txt >/dev/null 2>err; rc=$?; sed -n '2,3{/Please/d;p}' err; echo "exit $rc"; done
  zarn user alert: /W option: bad chars or no value
                   (found in '/Wx' in environment variable QEL_ZARN)
  exit 255
  zarn user alert: /C value out of range in /C9 in environment variable QEL_ZARN
                   (values 0 to 3 are allowed)
  exit 255
  zarn user alert: /N option string must not exceed 6 chars in environment variable QEL_ZARN
  exit 255
  zarn user alert: invalid use of '\' in /N option in environment variable QEL_ZARN
  exit 255

A token without a leading "-" or "/" ends the run, whatever the command line
says; the tokens before it have been applied already (here /Q3 keeps the
banner away).

  $ QEL_ZARN='/Q3 abc' "$ZARN" /Z a.txt b.txt
  zarn user alert: bad token 'abc' in environment variable QEL_ZARN -- options must start with - or /
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

Runs of blanks and tabs separate tokens; a value of blanks only holds none.

  $ QEL_ZARN="$(printf ' /Q3\t\t/1  ')" "$ZARN" a.txt b.txt
  different: a.txt and b.txt
  [1]
  $ QEL_ZARN='   ' "$ZARN" /Q3 a.txt a.txt
  identical: a.txt and a.txt

The environment acts first: a toggle there and one on the command line cancel,
and /Z on the command line drops everything the environment set.

  $ export QEL_ZARN='/R /2'
  $ opts /R | grep -e 'read as' -e '/2)'
           (no /R) all files are read as text
           (/2) put newer file second in every comparison
  $ QEL_ZARN='/Q3 /1' "$ZARN" /Z /Q1 a.txt b.txt
  
  ** comparing (1) a.txt and (2) b.txt
  
  1.2>X
  2.2>Y
  ** The files are significantly different (1+1 lines in 1 block)
  $ unset QEL_ZARN

/Z drops the options before it on the command line too; later ones apply.

  $ opts /W80 /U /Z /I | grep -e '(/W' -e 'style' -e 'A-Z'
           (/W254) only the first 254 characters of each line are compared
           (/I) A-Z compare the same as a-z
           (no /U) differing lines will be displayed in traditional style

/Z after every option that has a setting leaves the whole settings report as
it reads with no options, the complaint level /C included (and both exit
codes: /0 sets the one for identical files, /1 the one for differences); the
quietness of the messages goes back to 0 as well, so the banner is shown.

  $ opts /1 /Z | grep ERRORLEVEL
           (no /0 or /1) ERRORLEVEL always 0 if program runs to completion
  $ "$ZARN" /Q1 /Z a.txt a.txt 2>&1 >/dev/null
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  $ opts > defaults; wc -l < defaults
  21
  $ opts /R /W80 /S /B /E /I /L30,3 /2 /C3 /A2 /U /F-5 /N: /M /Q1 /0 /Z | diff defaults -

/T changes nothing but warns at level 3, which even /Q3 shows; the warning
comes while the options are read, before the banner.

  $ "$ZARN" /T a.txt a.txt >/dev/null
  zarn warning: The /T option no longer exists; use the /B option.
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  $ "$ZARN" /Q3 /TR a.txt b.txt
  zarn warning: The /T option no longer exists; use the /B option.
  different: a.txt and b.txt
  $ opts /T | grep -e '/B)'
           (no /B) runs of spaces/tabs are not collapsed to one space

A look-ahead of 1000 or more warns at level 2, filtered by the quietness in
force when the /L is read; a resync value alone never warns.

  $ "$ZARN" /L1000 a.txt a.txt >/dev/null
  zarn warning: Compares may be slow with large /L, depending on file contents.
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  $ "$ZARN" /L999 /Q3 a.txt b.txt
  different: a.txt and b.txt
  $ "$ZARN" /L2000 /Q3 a.txt b.txt
  zarn warning: Compares may be slow with large /L, depending on file contents.
  different: a.txt and b.txt
  $ "$ZARN" /Q3 /L2000 a.txt b.txt
  different: a.txt and b.txt
  $ "$ZARN" /Q2 /L2000 /Q3 a.txt b.txt
  zarn warning: Compares may be slow with large /L, depending on file contents.
  different: a.txt and b.txt
  $ "$ZARN" /L,5 /Q3 a.txt b.txt
  different: a.txt and b.txt
  $ QEL_ZARN=/L1000 "$ZARN" /Q3 a.txt b.txt
  zarn warning: Compares may be slow with large /L, depending on file contents.
  different: a.txt and b.txt
