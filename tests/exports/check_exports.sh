#!/bin/bash
# The libraries export exactly their interface: every symbol they export is
# a call or a datum that the public headers declare, and every call the
# headers declare is exported by one of them.
# Usage: check_exports.sh -I <dir>... -l <library>... -h <header>... [-x <name>...]
#        [-D <macro>...]
# Each header is read as it is and once more with each -D macro defined.
# -x names a call that is no library's to define (the program's, or one that
# stops the build) or that a library defines in the C library's place.
# (shared libraries: their dynamic symbols; static ones: their global
# symbols of default visibility but the C++ library's template instances,
# which merge with the program's own; DLLs: their export table, read with
# $OBJDUMP). $CC and $CXX read the headers (a cross compiler for a DLL).
set -euo pipefail
cc=${CC:-gcc} cxx=${CXX:-g++} objdump=${OBJDUMP:-objdump}
includes=() libs=() headers=() excepted=() variants=("")
while [ $# -gt 0 ]; do
    case "$1" in
    -I) includes+=(-I"$2"); shift 2 ;;
    -l) libs+=("$2"); shift 2 ;;
    -h) headers+=("$2"); shift 2 ;;
    -x) excepted+=("$2"); shift 2 ;;
    -D) variants+=(-D"$2"); shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
    esac
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Calls the headers declare (gcc's list of prototypes, of each header alone
# as C, macros applied), and every name their own lines mention after
# preprocessing as C and C++ (for data and the C++ declarations).
: >"$tmp/calls"
: >"$tmp/names"
for variant in "${variants[@]}"; do
    for h in "${headers[@]}"; do
        real=$(readlink -f "$h")
        echo "#include \"$real\"" >"$tmp/one.c"
        if "$cc" -x c -std=gnu11 -fsyntax-only -aux-info "$tmp/aux" $variant "${includes[@]}" "$tmp/one.c" \
            2>/dev/null; then
            grep -F "/* $real:" "$tmp/aux" | grep -v ':[NO]F \*/' |
                sed -E 's|^/\*[^*]*\*/ *||; s/ *\(.*//; s/.*[ *]//' >"$tmp/own" || true
            "$cc" -x c -std=gnu11 -E $variant "${includes[@]}" "$tmp/one.c" >"$tmp/pre.c"
            # Calls declared under another link name (asm labels): the label
            # is what a library exports.
            awk -v f="\"$real\"" '/^# [0-9]+ "/ { mine = ($3 == f); next } mine' "$tmp/pre.c" |
                tr '\n' ' ' | sed -E 's/" *"//g' | grep -oE '[A-Za-z_][A-Za-z0-9_]* *\([^()]*\) *__asm__ *\([^)]*\)' |
                sed -E 's/^([A-Za-z_][A-Za-z0-9_]*).*"([^"]*)" *\)$/\1 \2/' >"$tmp/labels" || true
            awk '{ print $2 }' "$tmp/labels" >>"$tmp/calls"
            grep -vxF -f <(awk '{ print $1 }' "$tmp/labels"; echo) "$tmp/own" >>"$tmp/calls" || true
        else
            : >"$tmp/pre.c"
        fi
        "$cxx" -x c++ -std=gnu++17 -E $variant "${includes[@]}" "$tmp/one.c" >"$tmp/pre.cpp"
        # Lines of the header itself: those after a line marker naming it.
        for pre in "$tmp/pre.c" "$tmp/pre.cpp"; do
            awk -v f="\"$real\"" '/^# [0-9]+ "/ { mine = ($3 == f); next } mine' "$pre" |
                grep -oE '[A-Za-z_][A-Za-z0-9_]*' >>"$tmp/names" || true
        done
    done
done
sort -u "$tmp/calls" | grep -vxF -f <(printf '%s\n' "${excepted[@]}" "") >"$tmp/calls.kept" || true
mv "$tmp/calls.kept" "$tmp/calls"
sort -u "$tmp/calls" "$tmp/names" -o "$tmp/names"

status=0
: >"$tmp/exported"
for lib in "${libs[@]}"; do
    case "$lib" in
    *.a)
        # Hidden names are not the interface (the archive keeps those of
        # inline functions global, for the linker to merge).
        readelf -sW "$lib" | awk '$6 == "DEFAULT" && $7 != "UND" && $8 != "" &&
            ($5 == "GLOBAL" || $5 == "WEAK" || $5 == "UNIQUE") {
                weak = $5 != "GLOBAL"; func = $4 == "FUNC"
                print (func ? (weak ? "W" : "T") : (weak ? "V" : "D")), $8 }' >"$tmp/syms"
        ;;
    *.dll)
        # Data and calls alike: the table does not tell them apart.
        "$objdump" -p "$lib" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' |
            awk '/^\t\[/ { print "D", $NF }' >"$tmp/syms"
        ;;
    *) nm -D --defined-only "$lib" | awk 'NF == 3 { print $2, $3 }' >"$tmp/syms" ;;
    esac
    while read -r kind sym; do
        case "$sym" in
        _Z*)
            name=$(c++filt "$sym")
            case "$kind:$name" in
            [WVu]:*std::* | [WVu]:*__gnu_cxx::*) [[ $lib == *.a ]] && continue ;;
            esac
            base=${name%%(*}
            base=${base%%\[abi:*}
            base=${base##*::}
            grep -qxF -- "$base" "$tmp/names" || {
                echo "$(basename "$lib") exports $name, which no public header declares"
                status=1
            }
            ;;
        *)
            echo "$sym" >>"$tmp/exported"
            list="$tmp/names"
            [ "$kind" = T ] && list="$tmp/calls"
            printf '%s\n' "${excepted[@]}" | grep -qxF -- "$sym" && continue
            # Linker-made names of the libraries themselves.
            case "$sym" in _init | _fini | _edata | _end | __bss_start) continue ;; esac
            grep -qxF -- "$sym" "$list" || {
                echo "$(basename "$lib") exports $sym, which no public header declares"
                status=1
            }
            ;;
        esac
    done <"$tmp/syms"
done
sort -u "$tmp/exported" -o "$tmp/exported"
comm -23 "$tmp/calls" "$tmp/exported" >"$tmp/missing"
if [ -s "$tmp/missing" ]; then
    echo "declared in the public headers but exported by none of the libraries:"
    sed 's/^/    /' "$tmp/missing"
    status=1
fi
[ $status -eq 0 ] && echo "exports: $(wc -l <"$tmp/exported") C names, all declared; every declared call exported"
exit $status
