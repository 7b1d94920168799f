#!/usr/bin/env bash
# Checks the Windows zip as a user gets it: unpacks it into a scratch
# directory, finds zarn.exe (with its version resource), the licence, the
# manual and the notes on Windows in its one folder, and runs the zarn.exe from
# there under wine once, on a pair that differs; it builds nothing:
#   tests/wine/check-zip.sh build-win/zarn-1.00-win64.zip
# A fresh wine prefix is made in the scratch directory and removed with it.
set -euo pipefail
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
  echo "usage: $0 path/to/zarn-VERSION-win64.zip" >&2
  exit 2
fi
zip=$(realpath "$1")
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
cleanup() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/unpacked"
python3 -m zipfile -e "$zip" "$work/unpacked"
folder="$work/unpacked/$(basename "$zip" .zip)"
files=(zarn.exe LICENSE.txt zarn.html WINDOWS.txt)
for f in "${files[@]}"; do
  [ -f "$folder/$f" ] || { echo "the zip lacks $(basename "$folder")/$f"; exit 1; }
done
extra=$(cd "$work/unpacked" && find . -type f | sort |
  grep -vxF "${files[@]/#/-e./$(basename "$folder")/}" || true)
[ -z "$extra" ] || { echo "the zip holds more than its ${#files[@]} files:"; echo "$extra"; exit 1; }
grep -q '^ *<title>ZARN(1)</title>$' "$folder/zarn.html" || { echo "zarn.html is not the manual"; exit 1; }
grep -q $'^Copyright (c) .* The zarn authors\r$' "$folder/LICENSE.txt" ||
  { echo "LICENSE.txt is not the licence with CR LF line ends"; exit 1; }
grep -q $'^zarn on Windows\r$' "$folder/WINDOWS.txt" && ! grep -qE $'([^\r]|^)$' "$folder/WINDOWS.txt" ||
  { echo "WINDOWS.txt is not the notes on Windows with CR LF line ends"; exit 1; }
# The version resource: its strings are UTF-16 in the file.
version=$(basename "$folder" | sed 's/^zarn-//; s/-win64$//')
python3 - "$folder/zarn.exe" "$version" <<'EOF'
import sys
exe, version = open(sys.argv[1], "rb").read(), sys.argv[2]
# A key and its value, with the padding to 32 bits between them.
def has(key, value):
    return any((key + "\0" * (1 + pad) + value + "\0").encode("utf-16-le") in exe
               for pad in range(3))
for key, value in (("ProductName", "zarn"), ("OriginalFilename", "zarn.exe"),
                   ("CompanyName", "The zarn authors"), ("FileVersion", version),
                   ("ProductVersion", version)):
    if not has(key, value):
        sys.exit(f"zarn.exe has no version resource with the {key} {value}")
EOF

mkdir "$WINEPREFIX"
WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
printf 'a\nX\nb\ne\n' > "$work/one.txt"
printf 'a\nY\nb\ne\n' > "$work/two.txt"
status=0
(cd "$work" && wine "$folder/zarn.exe" /Q3 /1 one.txt two.txt) > "$work/report" 2>&1 || status=$?
if [ "$status" -ne 1 ] || [ "$(tr -d '\r' < "$work/report")" != "different: one.txt and two.txt" ]; then
  echo "the zarn.exe of the zip compared wrongly (exit code $status):"
  cat "$work/report"
  exit 1
fi
echo "the zip holds zarn.exe, LICENSE.txt, zarn.html and WINDOWS.txt, and its zarn.exe runs"
