#!/bin/bash
# The display benchmarks on a virtual X display of 1920 x 1080:
#  - the animation demo in a 1920 x 1080 window: frames shown per second,
#    the window thread's CPU, swapbuffers until the server has the pixels,
#    with the goals beside them (bench/x11/demo_window_bench.cpp);
#  - one whole-window present through MIT-SHM against PutImage;
#  - the CPU an idle window thread uses;
#  - a new window's first frame, initwindow until the server has the pixels,
#    against the headless screen and a plain XCB + MIT-SHM window;
#  - with TW_BENCH_WINE=<MinGW build>, the first frame of the Windows build
#    under wine against a plain Win32 program, and the demo's frame and a
#    putpixel loop under wine against the same code built for Linux
#    (bench/wine).
#   bash scripts/e2e/bench.sh <build-dir> [demo_window_bench flags...]
# Flags: --seconds=S (3) and --runs=N (5) per pacing, --size=WxH.
# TW_BENCH_DEPTH=16 runs them on a 16-bit screen (converted presents).
# Xvfb draws into memory: its copy of each frame is counted in the X
# server's CPU column, not in the window thread's.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench.sh <build-dir> [demo_window_bench flags...]}
shift
source "$here/xvfb.sh"
trap e2e_stop_xvfb EXIT
e2e_start_xvfb 1920x1080 "${TW_BENCH_DEPTH:-24}" || exit 1
export TW_BENCH_SERVER_PID=$E2E_XVFB_PID
status=0
"$build/bench/x11/x11_demo_window_bench" "$@" || status=1
"$build/bench/x11/x11_present_bench" --benchmark_repetitions=5 || status=1
"$build/bench/x11/x11_idle_bench" || status=1
"$build/bench/x11/x11_first_frame_bench" --benchmark_repetitions=5 \
    --benchmark_enable_random_interleaving=true || status=1
if [ -n "${TW_BENCH_WINE:-}" ]; then
    for b in wine_first_frame_bench wine_loops_bench; do
        "$build/bench/wine/$b" --benchmark_repetitions=5 \
            --benchmark_enable_random_interleaving=true || status=1
    done
fi
exit $status
