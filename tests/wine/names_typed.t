Windows only: a name typed for a compare of one pair is read as Windows
programs read it. The dots and blanks at its end go ("one.txt." is one.txt,
even beside an entry named one.txt.), and a device name is the device unless
its folder holds an entry of that name; a folder is not so reached. What a
listing shows is still compared as the entry it is (names_as_listed.t).

  $ unset QEL_ZARN
  $ echo one > one.txt; echo one > two.txt; echo other > one.txt.
  $ "$ZARN" /Q3 one.txt. two.txt
  identical: one.txt. and two.txt
  $ "$ZARN" /Q3 'one.txt .' 'two.txt  '
  identical: one.txt . and two.txt  
  $ mkdir sub; cp one.txt sub/
  $ "$ZARN" /Q3 'sub\one.txt.' two.txt
  identical: sub\one.txt. and two.txt

A file spec against a folder is a group compare, whose names come from the
listing: there one.txt. is the entry of that name.

  $ cp one.txt. sub/
  $ "$ZARN" /Q3 one.txt. sub
  identical: .\one.txt. and sub\one.txt.

  $ : > empty
  $ "$ZARN" /Q3 nul empty
  identical: nul and empty
  $ "$ZARN" /Q3 nul.txt empty
  identical: nul.txt and empty
  $ echo text > nul.txt
  $ "$ZARN" /Q3 nul.txt empty
  different: nul.txt and empty
  $ "$ZARN" /Q3 sub. one.txt
  zarn user alert: file 'sub.' does not exist
  [254]
