The debug log traces a comparison: the memory of the line store, every
candidate for a resync, a candidate that fails, each report with the windows
before and after it, and the end of the pair.

  $ unset QEL_ZARN
  $ printf 'a\nX\nb\nc\nd\n' > one
  $ printf 'a\nY\nb\nQ\nc\nd\n' > two
  $ "$ZARN" /Q1 /D- one two | grep -v -E '^zarn CC|^         \(|^          '
  zarn CF: starting with singleCompare==1
           filespecs: 2   subdirs? 0
  zarn CF: single compare:
           file spec 1 = one
           file spec 2 = two
  zarn CM: approximate memory needed for look-ahead: 12 KB
           This includes 40 structs of 288 bytes
  zarn CF: comparing 'one' and 'two'
  
  ** comparing (1) one and (2) two
  zarn CP: initial resync
  zarn CP: buffA used 2, eod 2, syncAt 1(3), matches 1, line #s 2 3
  zarn CP: buffB used 2, eod 2, syncAt 1(3), matches 1, line #s 2 3
  zarn CP: resync aborted in midstream! 1.4 =/= 2.4
  zarn CP: initial resync
  zarn CP: buffA used 4, eod 4, syncAt 2(4), matches 1, line #s 2 3 4 5
  zarn CP: buffB used 4, eod 4, syncAt 3(5), matches 1, line #s 2 3 4 5
  zarn CP: about to make report
  zarn CP: buffA used 4, eod 2, syncAt 2(4), matches 2, at EOF, line #s 2 3 4 5
  zarn CP: buffB used 5, eod 3, syncAt 3(5), matches 2, line #s 2 3 4 5 6
  
  1.2>X
  1.3>b
  2.2>Y
  2.3>b
  2.4>Q
  zarn CP: finished post-report purge
  zarn CP: buffA used 0, eod 0, no sync, at EOF
  zarn CP: buffB used 0, eod 0, no sync
  zarn CP: both files at an end
  zarn CP: end compare in \d+ clocks, \d+\.\d s elapsed (re)
  ** The files are significantly different (2+3 lines in 1 block)

Keeping the original text beside the massaged one makes every block larger.

  $ "$ZARN" /Q1 /B /D- one one | grep 'CM:' -A1
  zarn CM: approximate memory needed for look-ahead: 22 KB
           This includes 40 structs of 543 bytes
  $ "$ZARN" /Q1 /B /M /L200 /D- one one | grep 'CM:' -A1
  zarn CM: approximate memory needed for look-ahead: 116 KB
           This includes 400 structs of 288 bytes

A pair of equal files leaves no trace of a resync.

  $ "$ZARN" /Q1 /D- one one | grep 'CP:'
  zarn CP: both files at an end
  zarn CP: end compare in \d+ clocks, \d+\.\d s elapsed (re)

A candidate that fails after two or more confirmed lines (a resync count of 3
or more) is followed by the windows as they were when it failed; one that fails
at its first line is not.

  $ printf '%s\n' a X b c Q d e f g > m1; printf '%s\n' a Y b c R d e f g > m2
  $ "$ZARN" /Q1 /L,3 /D- m1 m2 | grep -A2 aborted
  zarn CP: resync aborted in midstream! 1.5 =/= 2.5
  zarn CP: buffA used 4, eod 4, syncAt 1(3), matches 2, line #s 2 3 4 5
  zarn CP: buffB used 4, eod 4, syncAt 1(3), matches 2, line #s 2 3 4 5
  $ printf '%s\n' a X b c d Q e f g h > m3; printf '%s\n' a Y b c d R e f g h > m4
  $ "$ZARN" /Q1 /L,4 /D- m3 m4 | grep -A2 aborted
  zarn CP: resync aborted in midstream! 1.6 =/= 2.6
  zarn CP: buffA used 5, eod 5, syncAt 1(3), matches 3, line #s 2 3 4 5 6
  zarn CP: buffB used 5, eod 5, syncAt 1(3), matches 3, line #s 2 3 4 5 6
  $ printf '%s\n' a X b Q c d e f > m5; printf '%s\n' a Y b R c d e f > m6
  $ "$ZARN" /Q1 /L,3 /D- m5 m6 | grep -A1 aborted
  zarn CP: resync aborted in midstream! 1.4 =/= 2.4
  zarn CP: initial resync
