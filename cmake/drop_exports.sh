#!/bin/bash
# Takes the DLL's export directives (-export:name, from TW_API) out of a
# prelinked PE object, so that a program linking the static library gets no
# export table of the library's names; other directives stay.
# Usage: drop_exports.sh <objcopy> <object>
set -euo pipefail
objcopy=$1 obj=$2
"$objcopy" -O binary --only-section=.drectve "$obj" "$obj.drectve"
tr ' \0' '\n\n' <"$obj.drectve" | grep -av -e '^$' -e '^-export:' | tr '\n' ' ' >"$obj.kept" || true
if [ -s "$obj.kept" ]; then
    "$objcopy" --update-section .drectve="$obj.kept" "$obj"
else
    "$objcopy" --remove-section .drectve "$obj"
fi
rm -f "$obj.drectve" "$obj.kept"
