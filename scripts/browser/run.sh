#!/bin/bash
# End-to-end tests of programs in the browser (e2e.js): Debian's chromium,
# driven by puppeteer-core from npm (installed here from the lockfile, into
# scripts/browser/node_modules; it never fetches a browser of its own).
#   bash scripts/browser/run.sh [NATIVE_BUILD [WEB_BUILD]]
# NATIVE_BUILD has the bgi command (default build/), WEB_BUILD the
# library's browser build (default build-web/, configured with the web
# preset when missing). Exits non-zero when a test fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
native=$(realpath "${1:-$root/build}")
web=${2:-$root/build-web}
jobs=$(nproc 2>/dev/null || echo 2)

if [ ! -f "$web/CMakeCache.txt" ]; then
    TW_WEB_DEPS=$(bash "$root/scripts/web-deps.sh" | tail -1) &&
        (cd "$root" && TW_WEB_DEPS=$TW_WEB_DEPS cmake --preset web >/dev/null)
fi
# The demo with its page, and what bgi web links and bundles.
cmake --build "$web" -j"$jobs" --target tarnwick-demo tarnwick_classic_static tw_web_fonts \
    >/dev/null
# The bgi command and the libraries its native runs link.
cmake --build "$native" -j"$jobs" --target bgi tarnwick tarnwick_classic >/dev/null

if [ ! -f "$here/node_modules/puppeteer-core/package.json" ] ||
    [ "$here/package-lock.json" -nt "$here/node_modules/.package-lock.json" ]; then
    (cd "$here" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

site=$(mktemp -d /tmp/tw-browser.XXXXXX)
trap 'rm -rf "$site"' EXIT
"$native/bin/bgi" web "$here/programs/input.c" -o "$site/input" --assets "$here/assets"
# A Turbo C program on the DOS display, its source named in upper case.
"$native/bin/bgi" web "$root/samples/CLOCK.C" -o "$site/clock"
# Text on both displays, and the native build's pictures of it.
for display in windows dos; do
    "$native/bin/bgi" web "$here/programs/text.c" --$display -o "$site/text/$display" 2>/dev/null
    "$native/bin/bgi" run --headless "$here/programs/text.c" --$display \
        --keys 'wait:300 Space' --shot "end:$site/text/$display.png" >/dev/null
done
"$native/bin/bgi" web "$here/programs/sound.c" -o "$site/sound"
"$native/bin/bgi" web "$here/programs/files.c" -o "$site/files"
# Flipped pages, and the native build's picture of the last.
"$native/bin/bgi" web "$here/programs/flip.c" -o "$site/flip" 2>/dev/null
"$native/bin/bgi" run --headless "$here/programs/flip.c" --keys 'wait:300 Space' \
    --shot "end:$site/flip/flip.png" >/dev/null 2>&1
node "$here/e2e.js" "$native/bin/bgi" "$web/demo" "$site/input" "$site/clock" "$site/text" \
    "$site/sound" "$site/files" "$site/flip"
