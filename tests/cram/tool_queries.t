--help and --version, each as the only argument, answer on standard output
and end the run with exit code 0, as every tool of a Linux system does.
--help writes the help text of /?, with the banner on standard error as /?
writes it.

  $ unset QEL_ZARN
  $ "$ZARN" '/?' > slash-help 2> slash-banner
  [2]
  $ "$ZARN" --help > help 2> banner
  $ cmp help slash-help && cmp banner slash-banner
  $ head -n 2 help
  usage (1): ZARN [options] file1 file2 [>report]
     or (2): ZARN [options] files other-path [>report]
  $ cat banner
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors

--version writes one line: the name, the version, the build (date, time and
compiler, as the debug log names them) and the licence; nothing else.

  $ "$ZARN" --version
  zarn 1.00 \(built [A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} with (g\+\+|clang) [0-9]+\.[0-9]+\.[0-9]+; BSD 2-Clause License\) (re)
  $ "$ZARN" --version 2>&1 >/dev/null

The answers do not depend on QEL_ZARN: neither an option there nor a bad
token changes or stops them.

  $ QEL_ZARN='/Q3 /W80' "$ZARN" --help 2>/dev/null | cmp - help
  $ QEL_ZARN=bad "$ZARN" --help 2>/dev/null | cmp - help
  $ QEL_ZARN=bad "$ZARN" --version | cut -d' ' -f1-2
  zarn 1.00

Anywhere else they are option tokens like any other, whose letters h and v
are no options.

  $ printf 'a\n' > a.txt
  $ "$ZARN" --help a.txt a.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: invalid option 'h' in '--help' in command line
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" a.txt --version
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: invalid option 'v' in '--version' in command line
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" --help --version
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: invalid option 'h' in '--help' in command line
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" --HELP
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: invalid option 'H' in '--HELP' in command line
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ QEL_ZARN=--help "$ZARN" a.txt a.txt
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: invalid option 'h' in '--help' in environment variable QEL_ZARN
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]

After --, which ends the options, --help is a file spec.

  $ "$ZARN" -- --help
  zarn16 1.00                                 Copyright (c) 2026 The zarn authors
  zarn user alert: comparison requires at least two file specs
       Please check the user guide, or type 'zarn /? | more' for instant help.
  [255]
  $ "$ZARN" /Q3 -- --help a.txt
  zarn user alert: file '--help' does not exist
  [254]
