Settling conflicting options after the last token, and the line-number formats.

  $ unset QEL_ZARN
  $ printf 'a\nX\nb\ne\n' > a.txt
  $ printf 'a\nY\nb\ne\n' > b.txt
  $ opts() { rm -f log; "$ZARN" "$@" /Dlog a.txt a.txt >/dev/null 2>&1; awk '/^zarn CC: These option settings affect input:/{p=1} /^zarn CF:/{p=0} p' log; }

Binary comparison drops /B and /E, warning about /B first whatever the order
on the command line. The verdict shows that no massaging option is left.

  $ "$ZARN" /E /B /R /Q1 a.txt a.txt
  zarn warning: The /R (binary) option is set; therefore /B is ignored.
  zarn warning: The /R (binary) option is set; therefore /E is ignored.
  
  ** comparing (1) a.txt and (2) a.txt
  ** The files are identical.

/I stays with /R, without a warning.

  $ "$ZARN" /R /I /Q1 a.txt a.txt
  
  ** comparing (1) a.txt and (2) a.txt
  ** The files are effectively identical for the options chosen.

/M needs /B or /I in force after the binary rule has run.

  $ "$ZARN" /M /Q1 a.txt a.txt >/dev/null
  zarn warning: The /M option has meaning only when /B or /I is set.
  $ "$ZARN" /M /I /Q1 a.txt a.txt >/dev/null
  $ "$ZARN" /M /B /Q1 a.txt a.txt >/dev/null
  $ "$ZARN" /R /B /M /Q1 a.txt a.txt >/dev/null
  zarn warning: The /R (binary) option is set; therefore /B is ignored.
  zarn warning: The /M option has meaning only when /B or /I is set.
  $ opts /M /I | grep -e '(/M' -e '/M)'
           (/M) massaged lines will be shown in difference reports
  $ opts /R /B /M | grep -e '(/M' -e '/M)'
           (no /M) reports will show lines as originally read from file

UNIX style gives way to /Q2: the warning is shown, and the report is in the
traditional style, with the header and verdict on stderr at /Q2.

  $ "$ZARN" /Q2 /U a.txt b.txt
  zarn warning: The /Q2 or Q3 option is set; therefore /U (UNIX output) is ignored.
  
  ** comparing (1) a.txt and (2) b.txt
  1.2>X
  2.2>Y
  ** The files are significantly different (1+1 lines in 1 block)
  $ "$ZARN" /Q2 /U a.txt b.txt 2>/dev/null
  1.2>X
  2.2>Y

An explicit /N in UNIX style is kept but not used, with a warning; the default
separator is not explicit.

  $ "$ZARN" /U /N: /Q1 a.txt b.txt
  zarn warning: The /Q3 or U option is set; therefore /N is ignored.
  
  ** comparing (1) a.txt and (2) b.txt
  2c2
  < X
  ---
  [>] Y (re)
  ** The files are significantly different (1+1 lines in 1 block)
  $ "$ZARN" /U '/N>' /Q1 a.txt a.txt >/dev/null
  zarn warning: The /Q3 or U option is set; therefore /N is ignored.
  $ "$ZARN" /U /Q1 a.txt a.txt >/dev/null
  $ opts /U /N: | grep -e '(/N' -e 'style'
           (/U) differing lines will be displayed in UNIX style

All warnings of one run, in their fixed order. At /Q2 the UNIX style goes
first, so /N no longer draws a warning.

  $ "$ZARN" /M /N: /U /E /B /R /Q1 a.txt a.txt >/dev/null
  zarn warning: The /R (binary) option is set; therefore /B is ignored.
  zarn warning: The /R (binary) option is set; therefore /E is ignored.
  zarn warning: The /Q3 or U option is set; therefore /N is ignored.
  zarn warning: The /M option has meaning only when /B or /I is set.
  $ "$ZARN" /M /N: /U /E /B /R /Q2 a.txt a.txt 2>&1 >/dev/null | grep warning
  zarn warning: The /R (binary) option is set; therefore /B is ignored.
  zarn warning: The /R (binary) option is set; therefore /E is ignored.
  zarn warning: The /Q2 or Q3 option is set; therefore /U (UNIX output) is ignored.
  zarn warning: The /M option has meaning only when /B or /I is set.

At /Q3 none of them is shown; the debug log records each as suppressed, in
the same order, including the /A, /F and /N ones that /Q3 itself causes.

  $ rm -f log; "$ZARN" /M /N: /F3 /A5 /U /E /B /R /Q3 /Dlog a.txt a.txt
  identical: a.txt and a.txt
  $ sed -n '/^zarn XX:/{N;p}' log
  zarn XX: level-2 warning suppressed by /Q3:
           The /R (binary) option is set; therefore /B is ignored.
  zarn XX: level-2 warning suppressed by /Q3:
           The /R (binary) option is set; therefore /E is ignored.
  zarn XX: level-2 warning suppressed by /Q3:
           The /Q2 or Q3 option is set; therefore /U (UNIX output) is ignored.
  zarn XX: level-2 warning suppressed by /Q3:
           With /Q3, /A1 is implied.
  zarn XX: level-2 warning suppressed by /Q3:
           The /Q3 option is set; therefore /F is ignored.
  zarn XX: level-2 warning suppressed by /Q3:
           The /Q3 or U option is set; therefore /N is ignored.
  zarn XX: level-2 warning suppressed by /Q3:
           The /M option has meaning only when /B or /I is set.

/Q3 stops each pair after one block whatever /A says; only an explicit /A
draws the warning. /F without /Q3 draws none.

  $ opts /Q3 /A0 | grep -F '(/A'
           (/A1) stop reading each file after 1 difference block
  $ rm -f log; "$ZARN" /Q3 /Dlog a.txt a.txt
  identical: a.txt and a.txt
  $ grep -c 'XX:' log
  0
  [1]
  $ "$ZARN" /F3 /Q2 a.txt a.txt 2>&1 >/dev/null | grep warning
  [1]

The look-ahead must exceed the resync count by 2; the test is made once all
tokens are read, so a later /L can repair an earlier one.

  $ "$ZARN" /L3 a.txt b.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: /L option: lookahead must be at least 2 greater than resync.
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ for l in /L2 /L3 /L30,29 /L,19 /L4 /L30,28 /L,18 /L3,1 '/L,19 /L40' '/L40 /L,19 /L20'; do echo "$l: $("$ZARN" /Q3 $l a.txt b.txt 2>&1 | head -1)"; done
  /L2: zarn user alert: /L option: lookahead must be at least 2 greater than resync.
  /L3: zarn user alert: /L option: lookahead must be at least 2 greater than resync.
  /L30,29: zarn user alert: /L option: lookahead must be at least 2 greater than resync.
  /L,19: zarn user alert: /L option: lookahead must be at least 2 greater than resync.
  /L4: different: a.txt and b.txt
  /L30,28: different: a.txt and b.txt
  /L,18: different: a.txt and b.txt
  /L3,1: different: a.txt and b.txt
  /L,19 /L40: different: a.txt and b.txt
  /L40 /L,19 /L20: zarn user alert: /L option: lookahead must be at least 2 greater than resync.
  $ QEL_ZARN=/L,19 "$ZARN" /Q3 /L40 a.txt b.txt
  different: a.txt and b.txt

The line-number format, as the settings report names it.

  $ for f in '' /F5 /F-5 /F05 /F0 /F-10 /F010 '/F05 /F5' '/F05 /Z' /U '/U /F5' '/U /F-5' '/U /F05'; do echo "$f: $(opts $f | grep -o 'format .*')"; done
  : format %c.%0lu%s
  /F5: format %c.%5lu%s
  /F-5: format %c.%-5lu%s
  /F05: format %c.%05lu%s
  /F0: format %c.%00lu%s
  /F-10: format %c.%-10lu%s
  /F010: format %c.%010lu%s
  /F05 /F5: format %c.%5lu%s
  /F05 /Z: format %c.%00lu%s
  /U: format %c%0lu
  /U /F5: format %c%5lu
  /U /F-5: format %c%-5lu
  /U /F05: format %c%05lu

The same formats in the report, for line 23 of two 30-line files.

  $ seq 1 30 > n1.txt
  $ seq 1 30 | sed 23s/.*/X/ > n2.txt
  $ "$ZARN" /Q1 n1.txt n2.txt
  
  ** comparing (1) n1.txt and (2) n2.txt
  
  1.23>23
  2.23>X
  ** The files are significantly different (1+1 lines in 1 block)
  $ for f in /F5 /F-5 /F05 /F0 /F1; do "$ZARN" /Q1 $f n1.txt n2.txt | grep '^[12]\.'; done
  1.   23>23
  2.   23>X
  1.23   >23
  2.23   >X
  1.00023>23
  2.00023>X
  1.23>23
  2.23>X
  1.23>23
  2.23>X
  $ "$ZARN" /Q1 /U /F3 n1.txt n2.txt
  
  ** comparing (1) n1.txt and (2) n2.txt
   23c 23
  < 23
  ---
  [>] X (re)
  ** The files are significantly different (1+1 lines in 1 block)

The separator as the report prints it.

  $ for n in '/N\32' '/N\0x2D\0x3E' '/N\9' '/N' '/N:\0z' '/F-4/N|'; do "$ZARN" /Q1 "$n" n1.txt n2.txt | grep '^[12]\.'; done
  1.23 23
  2.23 X
  1.23->23
  2.23->X
  1.23\t23 (esc)
  2.23\tX (esc)
  1.2323
  2.23X
  1.23:23
  2.23:X
  1.23  |23
  2.23  |X

A number after "\" too large for 32 bits saturates, whatever its sign, as the
unsigned conversion does; within 32 bits a minus sign negates modulo 2^32.

  $ for n in '/N\-4294967296' '/N\4294967296' '/N\-4294967295'; do "$ZARN" /Q1 "$n" n1.txt n2.txt | grep '^1\.'; done
  1.23\xff23 (esc)
  1.23\xff23 (esc)
  1.23\x0123 (esc)
