#!/bin/bash
# End-to-end tests: starts a virtual X display, runs the tests labelled
# "e2e" of the build directory on it, stops it. Exits non-zero on failure.
#   bash scripts/e2e/run.sh <build-dir>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: run.sh <build-dir>}
build=$(cd "$build" && pwd) || exit 1

for tool in Xvfb xdotool setxkbmap; do
    if ! command -v "$tool" >/dev/null; then
        echo "e2e: $tool is missing (scripts/packages/x11.txt lists the packages)" >&2
        exit 1
    fi
done

# shellcheck source=xvfb.sh
source "$here/xvfb.sh"
trap e2e_stop_xvfb EXIT
e2e_start_xvfb 1280x1024 || exit 1
echo "e2e: Xvfb on $DISPLAY"
setxkbmap -layout us 2>/dev/null

out="$build/e2e-out"
mkdir -p "$out"
export TW_E2E_OUT="$out"
# The wine tests (TW_E2E_WINE, a MinGW build) keep one wine server for
# their prefix while they run, not one per program. Wine's own processes
# (services, the desktop) start once here, from a program that opens a
# window and ends at once: started by a test's program they would hold the
# test's output open until the server ends.
wineserver=$(command -v wineserver64 || command -v wineserver || echo /usr/lib/wine/wineserver64)
probe=${TW_E2E_WINE:-}/tests/e2e/tarnwick-e2e-probe.exe
if [ -n "${TW_E2E_WINE:-}" ] && [ -f "$TW_E2E_WINE/wine/system.reg" ] && [ -x "$wineserver" ] &&
    [ -f "$probe" ]; then
    WINEPREFIX=$TW_E2E_WINE/wine "$wineserver" -p >/dev/null 2>&1 </dev/null
    trap 'WINEPREFIX=$TW_E2E_WINE/wine "$wineserver" -k 2>/dev/null; e2e_stop_xvfb' EXIT
    TW_WINE_DISPLAY=$DISPLAY timeout 60 bash "$here/../wine-run.sh" "$TW_E2E_WINE/wine" "$probe" \
        1 1 start >/dev/null 2>&1 </dev/null
fi
# The tests share one display and its keyboard focus: one at a time.
ctest --test-dir "$build" -L e2e --output-on-failure --timeout 120
status=$?
echo "e2e: pictures of the demo in $out"
exit $status
