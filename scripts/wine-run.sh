#!/bin/bash
# Runs a Windows program under wine64 with the prefix given, made on first
# use: no display (TW_WINE_DISPLAY names one for programs with windows), no
# wine messages, no offer to install Mono or Gecko.
#   scripts/wine-run.sh <prefix> <program.exe> [arguments...]
set -euo pipefail
prefix=${1:?usage: wine-run.sh <prefix> <program.exe> [arguments...]}
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=${TW_WINE_DISPLAY:-}
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
if [ ! -f "$prefix/system.reg" ]; then
    mkdir -p "$prefix"
    # Tests run in parallel: one makes the prefix, the others wait.
    flock "$prefix.lock" sh -c '[ -f "$WINEPREFIX/system.reg" ] || "$1" wineboot -i >/dev/null 2>&1' \
        sh "$wine"
fi
exec "$wine" "$@"
