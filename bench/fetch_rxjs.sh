#!/usr/bin/env bash
# Fetches two releases of a real project for the real-shaped cases of the
# benchmark: bench/fetch_rxjs.sh DIR unpacks the published packages of rxjs
# 6.6.7 and 7.8.1 (npm pack, without their dependencies) into DIR/rxjs-6.6.7
# and DIR/rxjs-7.8.1 and writes DIR/rxjs.stamp once both are complete.
# Exits with 0 when they are there (fetched now or before), with 3 and a
# message when npm is missing or the registry cannot be reached, with 2 on
# any other failure.
set -u -o pipefail
dir=${1:?usage: fetch_rxjs.sh DIR}
VERSIONS=(6.6.7 7.8.1)
stamp="$dir/rxjs.stamp"
want="versions=${VERSIONS[*]}"
if [ -f "$stamp" ] && grep -q "^$want " "$stamp"; then exit 0; fi
if ! command -v npm >/dev/null; then
    echo "fetch_rxjs.sh: npm is not installed; no rxjs case" >&2
    exit 3
fi
mkdir -p "$dir" || exit 2
rm -f "$stamp"
tmp=$(mktemp -d "$dir/fetch.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT
specs=()
for v in "${VERSIONS[@]}"; do specs+=("rxjs@$v"); done
# A registry that cannot be reached would have npm retry for minutes.
if ! timeout 120 npm pack "${specs[@]}" --pack-destination "$tmp" --loglevel=error --fetch-retries=1 \
        >"$tmp/npm.log" 2>&1; then
    echo "fetch_rxjs.sh: npm pack ${specs[*]} failed (offline?); no rxjs case:" >&2
    tail -n 5 "$tmp/npm.log" | sed 's/^/    /' >&2
    exit 3
fi
counts=()
for v in "${VERSIONS[@]}"; do
    rm -rf "${dir:?}/rxjs-$v"
    mkdir -p "$dir/rxjs-$v" &&
        tar -xzf "$tmp/rxjs-$v.tgz" -C "$dir/rxjs-$v" --strip-components=1 || exit 2
    counts+=("files_$v=$(find "$dir/rxjs-$v" -type f | wc -l)")
done
echo "$want ${counts[*]}" >"$stamp"
