#!/bin/sh
# Runs one share of a Qt Test program's cases, so that ctest can run the shares side by side:
#     run-shard.sh INDEX COUNT PROGRAM [OPTIONS...]
# The cases are the program's own list (-datatags), one per function or per data row; share
# INDEX of COUNT takes every COUNT-th of them from the INDEX-th on, so every case runs in
# exactly one share, new ones included.
set -eu
index=$1
count=$2
shift 2
program=$1
shift
listing=$("$program" -datatags 2>/dev/null) || {
    echo "FAIL!  : $program could not list its cases" >&2
    exit 1
}
cases=$(printf '%s\n' "$listing" |
    sed -n 's/^[A-Za-z_][A-Za-z0-9_]* \([A-Za-z_][A-Za-z0-9_]*\)\( \(.*\)\)\{0,1\}$/\1\2/p' |
    awk -v share="$index" -v shares="$count" '(NR - 1) % shares == share - 1')
if [ -z "$cases" ]; then
    echo "FAIL!  : share $index of $count of $program holds no case" >&2
    exit 1
fi
# One argument per case: "function" or "function:tag" (a tag may hold spaces).
set -- "$@"
nl='
'
oldifs=$IFS
IFS=$nl
for line in $cases; do
    IFS=$oldifs
    function=${line%% *}
    if [ "$function" = "$line" ]; then
        set -- "$@" "$function"
    else
        set -- "$@" "$function:${line#* }"
    fi
    IFS=$nl
done
IFS=$oldifs
exec "$program" "$@"
