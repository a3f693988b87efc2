#!/usr/bin/env bash
# Instructions per call of the small BGI calls, counted by callgrind: the
# difference between a run of N calls and a run of none, divided by N.
#   bench/calls/call_count.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-release}
cmake --build "$build" --target call_count -j4 >/dev/null
exe=$(find "$build" -name call_count -type f -perm -u+x | head -n 1)
unset DISPLAY
count() { # call n -> instructions of the whole run
    local out
    out=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$exe" "$1" "$2" 2>&1)
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p' <<<"$out"
}
n=20000
printf '%-10s %12s %8s\n' call "instr/call" "vs store"
store=$(( ($(count store $n) - $(count store 0)) / n ))
for call in store putpixel getpixel line1 setcolor; do
    per=$(( ($(count "$call" $n) - $(count "$call" 0)) / n ))
    printf '%-10s %12d %7.1fx\n' "$call" "$per" "$(bc -l <<<"$per / $store")"
done
