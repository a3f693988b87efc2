#!/bin/bash
# The display benchmarks on a virtual X display: MIT-SHM against PutImage
# for a 1920 x 1080 window, the idle cost of window threads, and the demo
# frame against cairo (headless). Prints each benchmark's ratio.
#   bash scripts/e2e/bench.sh <build-dir>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench.sh <build-dir>}
source "$here/xvfb.sh"
trap e2e_stop_xvfb EXIT
e2e_start_xvfb 1920x1080 || exit 1
status=0
"$build/bench/demo/demo_frame_bench" || status=1
"$build/bench/x11/x11_present_bench" || status=1
"$build/bench/x11/x11_idle_bench" || status=1
exit $status
