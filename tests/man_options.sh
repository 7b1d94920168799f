#!/bin/sh
# The manual page and the help text name the same options: every option of the
# help text has an entry of the same spelling in the OPTIONS section of the
# page, and every entry there that begins with "/" is an option of the help.
# zarn --help writes the help text of zarn /?, and the page has entries for
# --help and --version.
# usage: man_options.sh ZARN PAGE
set -eu
set -f
zarn=$1
page=$2

status=0
help=$("$zarn" '/?' 2>/dev/null) || status=$?
if [ "$status" -ne 2 ]; then
  echo "zarn /? ended with exit code $status, not 2"
  exit 1
fi
# --help alone writes the same help text and ends with 0.
status=0
long_help=$("$zarn" --help 2>/dev/null) || status=$?
if [ "$status" -ne 0 ]; then
  echo "zarn --help ended with exit code $status, not 0"
  exit 1
fi
if [ "$long_help" != "$help" ]; then
  echo "zarn --help and zarn /? write different help texts"
  exit 1
fi

# Options of the help text: the first word of each line that begins with two
# blanks and a slash ("  /Wwidth  With text files, ...").
forms=$(printf '%s\n' "$help" | awk '/^  \/[^ ]/ { print $1 }')
if [ -z "$forms" ]; then
  echo "no option found in the output of zarn /?"
  exit 1
fi

# Tags of the page's OPTIONS section (the line after .TP or .TQ), in plain
# text: macro name, quotes, blanks between arguments and font escapes go,
# and \- becomes -.
tags=$(awk '
  function plain(line) {
    if (line ~ /^\./) {
      sub(/^\.[A-Za-z]+[ \t]*/, "", line)
      gsub(/"/, "", line)
      gsub(/[ \t]+/, "", line)
    }
    gsub(/\\f[BIRP]/, "", line)
    gsub(/\\&/, "", line)
    gsub(/\\-/, "-", line)
    return line
  }
  /^\.SH/ { options = ($0 ~ /^\.SH[ \t]+"?OPTIONS"?[ \t]*$/); next }
  tag { tag = 0; if (options) print plain($0); next }
  /^\.T[PQ]([ \t]|$)/ { tag = 1 }
' "$page")

fault=0
for form in $forms; do
  if ! printf '%s\n' "$tags" | grep -qxF -- "$form"; then
    letter=$(printf '%s\n' "$form" | cut -c2)
    echo "option letter $letter: the help text gives $form, the manual page has no entry $form"
    fault=1
  fi
done
# The answers of a Linux tool, which the help text does not list.
for form in --help --version; do
  if ! printf '%s\n' "$tags" | grep -qxF -- "$form"; then
    echo "the manual page has no entry $form"
    fault=1
  fi
done
for tag in $tags; do
  case $tag in
    /*) if ! printf '%s\n' "$forms" | grep -qxF -- "$tag"; then
          echo "the manual page has an entry $tag that the help text does not give"
          fault=1
        fi ;;
  esac
done
exit $fault
