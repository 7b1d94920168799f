#!/usr/bin/env bash
# Builds the floor programs: bench/build_floors.sh OUT-DIR. Prints one line per
# program, "NAME PATH", for those that built; the io_uring one is left out,
# with a message on standard error, where liburing (Debian: liburing-dev) is
# missing. Exits with 2 when the plain floor does not build.
set -u -o pipefail
src=$(cd "$(dirname "${BASH_SOURCE[0]}")/floor" && pwd)
out=${1:?usage: build_floors.sh OUT-DIR}
mkdir -p "$out" || exit 2
CC=${CC:-cc}
flags=(-O2 -std=c11 -Wall -Wextra -Werror)
build() {   # name extra-sources-and-libraries...
    local name=$1
    shift
    if "$CC" "${flags[@]}" -o "$out/$name" "$src/walk.c" "$@" 2>"$out/$name.log"; then
        echo "$name $out/$name"
    else
        echo "build_floors.sh: $name does not build:" >&2
        sed 's/^/    /' "$out/$name.log" | tail -n 8 >&2
        return 1
    fi
}
build floor_plain "$src/plain.c" || exit 2
build floor_threads "$src/threads.c" -pthread
if printf '#include <liburing.h>\nint main(void){struct io_uring r;return io_uring_queue_init(2,&r,0)<0;}\n' |
   "$CC" -x c -o /dev/null - -luring 2>/dev/null; then
    build floor_uring "$src/uring.c" -luring
else
    echo "build_floors.sh: liburing is missing (Debian: apt-get install liburing-dev); no io_uring floor" >&2
fi
exit 0
