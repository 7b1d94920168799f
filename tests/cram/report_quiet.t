Quietness levels: what goes where at /Q1, /Q2 and /Q3.

  $ printf '%s\n' h g e d d d a b a a > rep1.txt
  $ printf '%s\n' h g e Z d d a b a a > rep2.txt
  $ cp rep1.txt same.txt

/Q1: no banner and no footer; header, blocks and verdict on standard output,
nothing on standard error.

  $ "$ZARN" /Q1 rep1.txt rep2.txt 2>err
  
  ** comparing (1) rep1.txt and (2) rep2.txt
  
  2.4>Z
  
  1.6>d
  ** The files are significantly different (1+1 lines in 2 blocks)
  $ cat err

/Q2: the header and the verdict go to standard error, the lines of the blocks
to standard output, with no blank line between blocks; no footer.

  $ "$ZARN" /Q2 rep1.txt rep2.txt
  
  ** comparing (1) rep1.txt and (2) rep2.txt
  2.4>Z
  1.6>d
  ** The files are significantly different (1+1 lines in 2 blocks)
  $ "$ZARN" /QQ rep1.txt rep2.txt 2>err
  2.4>Z
  1.6>d
  $ cat err
  
  ** comparing (1) rep1.txt and (2) rep2.txt
  ** The files are significantly different (1+1 lines in 2 blocks)
  $ "$ZARN" /Q2 rep1.txt same.txt 2>/dev/null
  $ "$ZARN" /Q2 rep1.txt same.txt 2>&1 >/dev/null
  
  ** comparing (1) rep1.txt and (2) same.txt
  ** The files are identical.

/Q2 and /Q3 turn the UNIX style off; only /Q2 says so.

  $ "$ZARN" /Q2 /U rep1.txt rep2.txt
  zarn warning: The /Q2 or Q3 option is set; therefore /U (UNIX output) is ignored.
  
  ** comparing (1) rep1.txt and (2) rep2.txt
  2.4>Z
  1.6>d
  ** The files are significantly different (1+1 lines in 2 blocks)
  $ "$ZARN" /Q3 /U rep1.txt rep2.txt
  different: rep1.txt and rep2.txt

/Q3: one line on standard output per pair, nothing on standard error.

  $ "$ZARN" /Q3 rep1.txt rep2.txt 2>err
  different: rep1.txt and rep2.txt
  $ "$ZARN" /Q3 rep1.txt same.txt 2>>err
  identical: rep1.txt and same.txt
  $ cat err

The verdict names truncation and the massaging options (/B, /I, /E); at /Q3
in short forms, "trucated" spelt so when it stands alone. At /Q3 the final
warning about truncation is not shown.

  $ printf 'x\n0123456789abcd\n' > long1.txt
  $ printf 'x\n0123456789ABCD\n' > long2.txt
  $ printf 'x\n0123456789ABCD   \n' > long3.txt
  $ printf '%s\n' 'a  b' > sp1.txt
  $ printf '%s\n' 'a b' > sp2.txt
  $ "$ZARN" /Q3 /W10 long1.txt long2.txt 2>err
  identical/trucated: long1.txt and long2.txt
  $ cat err
  $ "$ZARN" /Q3 /B sp1.txt sp2.txt
  identical/massaged: sp1.txt and sp2.txt
  $ "$ZARN" /Q3 /I sp1.txt sp1.txt
  identical/massaged: sp1.txt and sp1.txt
  $ "$ZARN" /Q3 /E sp1.txt sp1.txt
  identical/massaged: sp1.txt and sp1.txt
  $ "$ZARN" /Q3 /B /W10 long1.txt long3.txt
  identical/truncated/massaged: long1.txt and long3.txt
  $ "$ZARN" /Q3 /W10 sp1.txt sp2.txt
  different: sp1.txt and sp2.txt

At /Q2 the final warning is shown, after a blank line.

  $ "$ZARN" /Q2 /W10 long1.txt long2.txt
  
  ** comparing (1) long1.txt and (2) long2.txt
  ** The files are effectively identical within the /W width.
  
  zarn warning: lines were truncated -- use /W14 for complete comparison
  
