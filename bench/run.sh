#!/usr/bin/env bash
# Builds the benchmarks in Release and prints their ratio tables.
#   bench/run.sh [build-dir] [extra benchmark flags...]
# Repetitions of the benchmarks in one program run interleaved in random
# order, so that a change of load on the machine reaches ours and the
# reference alike; but for window_bench, whose open-and-close cases depend on
# what the allocator kept from the cases run before them.
# The raw rasterizer table (bench/raster) and the whole-call table
# (bench/draw) each end with one line per figure: ours per second, ns per
# figure, ours / cairo, ours / floor, and whether the goal is met. The other
# programs (window, platform, text, demo frame) print their own summaries.
# All run on the headless screen; scripts/e2e/bench.sh runs the ones that
# need an X server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
shift || true
(cd "$root" && cmake --preset release -B "$build") >/dev/null
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
status=0
unset DISPLAY
for target in raster_bench draw_bench window_bench thread_scaling_bench bench_user gdi_bench \
    text_out_bench bgi_text_bench demo_frame_bench image_bench bgi_run_bench dib_bench \
    picture_bench dos_present_bench dos_text_bench dos_print_bench sound_bench; do
    if ! cmake --build "$build" --target "$target" -j"$jobs" >"$build/$target.build.log" 2>&1; then
        echo "== $target: build failed (see $build/$target.build.log)"
        status=1
        continue
    fi
    exe=$(find "$build" -name "$target" -type f -perm -u+x | head -n 1)
    echo "== $target"
    interleave=true
    [ "$target" = window_bench ] && interleave=false
    [ "$target" = thread_scaling_bench ] && interleave=false
    "$exe" --benchmark_min_time=0.3 --benchmark_color=false \
        --benchmark_enable_random_interleaving=$interleave "$@" >"$build/$target.out" 2>&1 || status=1
    if grep -q '^figure' "$build/$target.out"; then
        sed -n '/^figure/,$p' "$build/$target.out"
    else
        # the summaries only: no context lines, no rows of the benchmark table
        grep -v -e '^-' -e '^Run' -e '^CPU' -e '^  L' -e '^Load' -e '^\*\*\*' -e '^20[0-9][0-9]-' \
            -e '^Benchmark  ' -E -e '^[^ ]+ +[0-9.]+ (ns|us|ms|s) +[0-9.]+ (ns|us|ms|s) +[0-9]+' \
            "$build/$target.out" | sed '/^$/d'
    fi
    echo "(full results: $build/$target.out)"
done
exit $status
