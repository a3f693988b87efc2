#!/bin/bash
# The browser build against the desktop build: bench/web's program built by
# each in Release, the browser's run under node (scripts/web-node.sh), and
# the ratio of their times (the browser's speed as a share of the
# desktop's), then the demo's download size.
#   bash bench/web/run.sh [native-build [web-build [repetitions]]]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
native=${1:-$root/build-release}
web=${2:-$root/build-web}
reps=${3:-5}
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
unset DISPLAY

deps=$(bash "$root/scripts/web-deps.sh" bench | tail -1)
(cd "$root" && cmake --preset release -B "$native") >/dev/null
(cd "$root" && cmake --preset web -B "$web" -DTW_WEB_DEPS="$deps" -DTW_BUILD_BENCH=ON) >/dev/null
cmake --build "$native" -j"$jobs" --target web_frame_bench >"$native/web_frame_bench.build.log" 2>&1
cmake --build "$web" -j"$jobs" --target web_frame_bench tarnwick-demo \
    >"$web/web_frame_bench.build.log" 2>&1

flags=(--benchmark_repetitions="$reps" --benchmark_min_time=0.3 --benchmark_format=json)
"$native/bench/web/web_frame_bench" "${flags[@]}" >"$native/web_frame_bench.json"
"$root/scripts/web-node.sh" "$web/bench/web/web_frame_bench.js" "${flags[@]}" \
    >"$web/web_frame_bench.json"

python3 - "$native/web_frame_bench.json" "$web/web_frame_bench.json" <<'PY'
import json, statistics, sys

def times(path):
    runs = json.load(open(path))["benchmarks"]
    out = {}
    for r in runs:
        if r.get("run_type") == "iteration":
            out.setdefault(r["run_name"], []).append(r["real_time"])
    return out

native, web = times(sys.argv[1]), times(sys.argv[2])
print(f"{'benchmark':32} {'desktop us':>11} {'browser us':>11} {'browser / desktop speed':>24}"
      f" {'(fastest runs)':>15}")
for name, n in native.items():
    w = web.get(name)
    if not w:
        continue
    ratio = statistics.median(n) / statistics.median(w)
    best = min(n) / min(w)
    print(f"{name:32} {statistics.median(n):11.1f} {statistics.median(w):11.1f} {ratio:24.2f}"
          f" {best:15.2f}")
PY

echo
echo "download (gzip -9): the demo's program and library, fonts apart"
for f in "$web"/demo/tarnwick-demo.wasm "$web"/demo/tarnwick-demo.js "$web"/demo/tarnwick-demo.worker.js; do
    [ -f "$f" ] || continue
    printf '%-28s %8d bytes, %8d gzipped\n' "$(basename "$f")" "$(stat -c %s "$f")" \
        "$(gzip -9 -c "$f" | wc -c)"
done
