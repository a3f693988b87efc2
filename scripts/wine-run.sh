#!/bin/bash
# Runs a Windows program under wine64 with the prefix given, made on first
# use: no display (TW_WINE_DISPLAY names one for programs with windows), no
# wine messages, no offer to install Mono or Gecko.
# Address space layout randomisation is off for wine: Debian's wine64 has no
# preloader to keep the low addresses Windows programs need free, and one
# start in several thousand (a core suite run in 25) the kernel put the
# loader's heap on them: on the shared user data at 0x7ffe0000, a silent
# exit with status 1; where wine maps its own pages over it later, ld.so's
# list of libraries overwritten and an assertion at exit.
#   scripts/wine-run.sh <prefix> <program.exe> [arguments...]
set -euo pipefail
prefix=${1:?usage: wine-run.sh <prefix> <program.exe> [arguments...]}
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=${TW_WINE_DISPLAY:-}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
norandom=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
    norandom=(setarch "$(uname -m)" -R)
fi
if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$prefix"
    # Tests run in parallel: one makes the prefix, the others wait.
    flock "$prefix.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || "$@" wineboot -i >/dev/null 2>&1' \
        sh "${norandom[@]}" "$wine"
fi
exec "${norandom[@]}" "$wine" "$@"
