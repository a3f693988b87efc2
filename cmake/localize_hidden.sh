#!/bin/bash
# Makes the hidden names of a prelinked object local, but for those of
# COMDAT groups (inline functions and templates): the linker keeps one copy
# of a group among the program's objects and the libraries', and the others
# must still reach it by its global name.
# Usage: localize_hidden.sh <readelf> <objcopy> <object>
set -euo pipefail
readelf=$1 objcopy=$2 obj=$3
list=$obj.localize
"$readelf" -gW "$obj" | awk '/^ +\[ *[0-9]+\]/ { gsub(/[\[\]]/, " "); print $1 }' | sort -u >"$list.groups"
"$readelf" -sW "$obj" |
    awk 'NR == FNR { group[$1] = 1; next }
         ($5 == "GLOBAL" || $5 == "WEAK") && $6 == "HIDDEN" && $7 != "UND" && !($7 in group) { print $8 }' \
        "$list.groups" - | sort -u >"$list"
"$objcopy" --localize-symbols="$list" "$obj"
rm -f "$list" "$list.groups"
