An absolute POSIX path begins with "/", as an option does, and is read as
options. Where such an option names an existing file or directory, a warning
after the banner, and before anything else, names it and says how a file spec
that begins with "/" is given. /bin/sh is the options /B and /I with the
separator "/sh", /bin the same with an empty separator.

  $ unset QEL_ZARN
  $ printf 'a\nX\nb\nc\n' > one.txt; printf 'a\nY\nb\nc\n' > two.txt
  $ "$ZARN" /bin/sh one.txt two.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn warning: /bin/sh was read as options, but names an existing file: file specs that begin with "/" go after --
  
  ** comparing (1) one.txt and (2) two.txt
  
  1.2/shX
  2.2/shY
  
  ** Time: 0.0 s    Lines in file 1: 4   file 2: 4
  ** The files are significantly different (1+1 lines in 1 block)
  $ "$ZARN" /1 /bin one.txt two.txt 2>&1
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn warning: /bin was read as options, but names an existing directory: file specs that begin with "/" go after --
  
  ** comparing (1) one.txt and (2) two.txt
  
  1.2X
  2.2Y
  
  ** Time: 0.0 s    Lines in file 1: 4   file 2: 4
  ** The files are significantly different (1+1 lines in 1 block)
  [1]

The run is the one that the same options without the warning make: the same
report, the same exit code.

  $ "$ZARN" /1 /bin/sh one.txt two.txt > with 2>/dev/null
  [1]
  $ "$ZARN" /1 -bin/sh one.txt two.txt > without 2>/dev/null
  [1]
  $ cmp with without

Each such option is named, in the order given; those that name nothing, those
that begin with "-", a token of separators alone ("/" names a directory, but
holds no option), QEL_ZARN's and the file specs after -- give no warning.
Every quietness level shows it, and beside it only what /Q3 shows.

  $ QEL_ZARN=/bin/sh "$ZARN" /Q3 /bin/sh /no/such -bin/sh / // /bin one.txt two.txt
  zarn warning: /bin/sh was read as options, but names an existing file: file specs that begin with "/" go after --
  zarn warning: /bin was read as options, but names an existing directory: file specs that begin with "/" go after --
  different: one.txt and two.txt
  $ "$ZARN" /Q3 -- /bin/sh one.txt
  different: /bin/sh and one.txt

When the options fail, the warning comes all the same, after the banner and
before the failure: /etc/passwd is /E, the /T that no longer exists, and a /C
without a number; after /bin and /bin/sh no file spec is left.

  $ "$ZARN" /etc/passwd one.txt
  zarn warning: The /T option no longer exists; use the /B option.
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn warning: /etc/passwd was read as options, but names an existing file: file specs that begin with "/" go after --
  zarn user alert: /C option: bad chars or no value
                   (found in '/etc/passwd' in command line)
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q1 /bin /bin/sh
  zarn warning: /bin was read as options, but names an existing directory: file specs that begin with "/" go after --
  zarn warning: /bin/sh was read as options, but names an existing file: file specs that begin with "/" go after --
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

With a debug log on standard error, the header of the log comes before the
banner, as ever, and the warning before the settings report.

  $ "$ZARN" /D /bin one.txt one.txt 2>&1 | sed -n '2,7p'
  zarn CC: command-line arguments: /D /bin one.txt one.txt
  zarn CF: starting with singleCompare==1
           filespecs: 2   subdirs? 0
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn warning: /bin was read as options, but names an existing directory: file specs that begin with "/" go after --
  zarn CC: These option settings affect input:
