#!/usr/bin/env bash
# Instructions per call of the small BGI calls, counted by callgrind inside
# the call on the program's thread (the window thread's paints are not in
# it), against one store of a pixel into a plain array.
#   bench/calls/call_count.sh [build-dir]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-release}
cmake --build "$build" --target call_count -j4 >/dev/null
exe=$(find "$build" -name call_count -type f -perm -u+x | head -n 1)
unset DISPLAY
n=20000
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
per_call() { # call function -> instructions per call inside `function`, main thread only
    rm -f "$out"/cg*
    valgrind --tool=callgrind --separate-threads=yes --callgrind-out-file="$out/cg" \
        --collect-atstart=no --toggle-collect="$2" "$exe" "$1" "$n" >/dev/null 2>&1
    echo $(( $(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$out/cg-01") / n ))
}
store=$(per_call store store_pixel)
printf '%-18s %12s %10s %12s\n' call "instr/call" "vs store" "vs putpixel"
putpixel=$(per_call putpixel putpixel)
for pair in store:store_pixel putpixel:putpixel getpixel:getpixel line1:line setcolor:setcolor \
    setcolor_same:setcolor setfillstyle:setfillstyle setfillstyle_same:setfillstyle \
    setlinestyle_same:setlinestyle settextstyle_same:settextstyle; do
    per=$(per_call "${pair%%:*}" "${pair#*:}")
    printf '%-18s %12d %9.1fx %11.2fx\n' "${pair%%:*}" "$per" \
        "$(awk "BEGIN { print $per / $store }")" "$(awk "BEGIN { print $per / $putpixel }")"
done
