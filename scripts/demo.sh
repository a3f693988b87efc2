#!/bin/bash
# Builds the library and the animation demo (scripts/setup.sh; the tests and
# benchmarks are left to scripts/test.sh) and runs the demo.
# With a display: in a real window, until a key is pressed there.
# Without one: on a virtual X display (Xvfb) for a few seconds; saves two
# pictures of the window a moment apart in out/, ends the demo with a key
# press and prints its exit status.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

TW_SETUP_TARGETS=tarnwick-demo bash scripts/setup.sh
build=${TW_BUILD_DIR:-build}
demo="$root/$build/demo/tarnwick-demo"
if [ ! -x "$demo" ]; then
    echo "demo.sh: $demo was not built" >&2
    exit 1
fi

if [ -n "${DISPLAY:-}" ] && screen=$(timeout 5 xdotool getdisplaygeometry 2>/dev/null); then
    echo "demo.sh: running the demo on $DISPLAY ($screen); press a key in its window to end it"
    set +e
    "$demo"
    status=$?
    set -e
    echo "demo.sh: the demo ended with status $status"
    exit "$status"
fi

source "$root/scripts/e2e/xvfb.sh"
demo_pid=""
cleanup() {
    if [ -n "$demo_pid" ] && kill -0 "$demo_pid" 2>/dev/null; then kill "$demo_pid" 2>/dev/null; fi
    e2e_stop_xvfb
}
trap cleanup EXIT
e2e_start_xvfb 1024x768
echo "demo.sh: no display; running the demo on the virtual display $DISPLAY"

mkdir -p out
"$demo" &
demo_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Tarnwick$' | head -n 1) || window=""
if [ -z "$window" ]; then
    echo "demo.sh: the demo's window did not appear" >&2
    exit 1
fi
sleep 2
import -window "$window" out/demo-1.png
sleep 0.5
import -window "$window" out/demo-2.png
sleep 1
timeout 10 xdotool windowfocus --sync "$window" key space

status=""
for _ in $(seq 50); do
    if ! kill -0 "$demo_pid" 2>/dev/null; then break; fi
    sleep 0.1
done
set +e
if kill -0 "$demo_pid" 2>/dev/null; then
    echo "demo.sh: the demo did not end after the key press" >&2
    kill "$demo_pid"
    wait "$demo_pid" 2>/dev/null
    exit 1
fi
wait "$demo_pid"
status=$?
demo_pid=""
set -e
echo "demo.sh: the demo ended with status $status"
echo "demo.sh: pictures: $root/out/demo-1.png $root/out/demo-2.png"
exit "$status"
