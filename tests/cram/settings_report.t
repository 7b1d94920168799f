The settings report that a debug log receives: what the options in force,
after reconciliation, will do.

  $ unset QEL_ZARN
  $ printf 'a\nb\n' > a.txt

opts compares a.txt with itself and prints the report from the log file.

  $ opts() { rm -f log; "$ZARN" "$@" /Dlog a.txt a.txt >/dev/null 2>&1; awk '/^zarn CC: These option settings affect input:/{p=1} /^zarn CF:/{p=0} p' log; }

With no options:

  $ opts
  zarn CC: These option settings affect input:
           (no /R) all files are read as text
           (/W254) only the first 254 characters of each line are compared
           (no /B) runs of spaces/tabs are not collapsed to one space
           (no /E) empty lines are treated like any other lines
           (no /S) files in subdirectories will not also be compared
  zarn CC: These option settings affect comparison:
           (no /I) A-Z compare different from a-z
           (/L20,2) look ahead 20 lines to try to find the end of a 
                     difference block, and require 2 lines to resync
           (no /2) compare files in command-line order
           (/C0) don't complain about missing files
           (/A0) read all files to the end and report all differences
  zarn CC: These option settings affect output:
           (no /U) differing lines will be displayed in traditional style
           (/N>) line number and line separated by '>'
           (/F0) line numbers right justified in 0 columns, format %c.%0lu%s
           (no /M) reports will show lines as originally read from file
  zarn CC: These general options are set:
           (/Q0) all messages will be displayed
           (no /0 or /1) ERRORLEVEL always 0 if program runs to completion

Binary comparison leaves out the lines about /B and /E.

  $ opts /R /W512 | sed -n 1,5p
  zarn CC: These option settings affect input:
           (/R) all files are read as binary
           (/W512) files are read 512 characters at a time
           (no /S) files in subdirectories will not also be compared
  zarn CC: These option settings affect comparison:

Plural and singular forms, UNIX style without the separator line, /Q1 on two
lines, and /0 with its second line under the first:

  $ opts /B /E /I /2 /C2 /A3 /L,1 /U /M /Q1 /0
  zarn CC: These option settings affect input:
           (no /R) all files are read as text
           (/W254) only the first 254 characters of each line are compared
           (/B) runs of spaces/tabs are collapsed to one space
           (/E) empty lines are ignored
           (no /S) files in subdirectories will not also be compared
  zarn CC: These option settings affect comparison:
           (/I) A-Z compare the same as a-z
           (/L20,1) look ahead 20 lines to try to find the end of a 
                     difference block, and require 1 line to resync
           (/2) put newer file second in every comparison
           (/C2) complain about missing files
           (/A3) stop reading each file after 3 difference blocks
  zarn CC: These option settings affect output:
           (/U) differing lines will be displayed in UNIX style
           (/F0) line numbers right justified in 0 columns, format %c%0lu
           (/M) massaged lines will be shown in difference reports
  zarn CC: These general options are set:
           (/Q1) suppress logo, individual line truncation warnings,
                 and summary counts
           (/0) ERRORLEVEL returns 0 if any files compare different
                                    1 if no differences at all

/A1, a left-justified /F, a separator, /Q2 and /1:

  $ opts /A1 /F-4 /N: /Q2 /1 | sed -n '/(\/A/,$p'
           (/A1) stop reading each file after 1 difference block
  zarn CC: These option settings affect output:
           (no /U) differing lines will be displayed in traditional style
           (/N:) line number and line separated by ':'
           (/F-4) line numbers left justified in 4 columns, format %c.%-4lu%s
           (no /M) reports will show lines as originally read from file
  zarn CC: These general options are set:
           (/Q2) show only the lines that are different
           (/1) ERRORLEVEL returns 1 if any files compare different
                                    0 if no differences at all

/Q3 implies /A1.

  $ opts /Q3 | grep -e '(/A' -e '(/Q'
           (/A1) stop reading each file after 1 difference block
           (/Q3) one line of output per pair of files compared

The report shows the settings after reconciliation, not as typed.

  $ opts /R /B /E /U /Q2 /M | grep -e 'read as' -e 'spaces/tabs' -e 'empty lines' -e 'style' -e '/M)' -e '(/Q'
           (/R) all files are read as binary
           (no /U) differing lines will be displayed in traditional style
           (no /M) reports will show lines as originally read from file
           (/Q2) show only the lines that are different

/S, in a comparison of two directories:

  $ mkdir d1 d2 && cp a.txt d1 && cp a.txt d2
  $ rm -f log; "$ZARN" /S /Q3 /Dlog d1 d2 >/dev/null; grep -F '/S)' log
           (/S) files in subdirectories will also be compared

The report follows the banner, and the list of file specs follows it.

  $ "$ZARN" /D- a.txt a.txt 2>&1 | sed -n '/^zarn16/,/^zarn CC: These option settings affect input:/p;/^zarn CF: single compare:/,/file spec 2/p'
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn CC: These option settings affect input:
  zarn CF: single compare:
           file spec 1 = a.txt
           file spec 2 = a.txt
