#!/bin/bash
# Fuzzes the libFuzzer targets of fuzz/ with AddressSanitizer and UBSan.
#   bash scripts/fuzz.sh <target|all> <seconds> [libFuzzer options...]
# Builds them with clang in build-fuzz/, starts each from a copy of its seeds
# (build-fuzz/corpus/<target>, kept between runs), and fails when a target
# finds a crash; the input that crashed is left in build-fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
    echo "usage: $0 <target|all> <seconds> [libFuzzer options...]" >&2
    exit 2
fi
which=$1
seconds=$2
shift 2
build=${TW_FUZZ_BUILD:-build-fuzz}
jobs=${TW_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}
[ "$jobs" -gt 8 ] && jobs=8

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTW_BUILD_FUZZ=ON \
    -DTW_BUILD_TESTS=OFF >/dev/null
targets=()
while read -r name max_len seeds; do
    [ -n "$name" ] || continue
    if [ "$which" = all ] || [ "$which" = "$name" ]; then targets+=("$name|$max_len|$seeds"); fi
done <"$build/fuzz/targets.txt"
if [ ${#targets[@]} -eq 0 ]; then
    echo "no fuzz target named $which; targets:" >&2
    cut -d' ' -f1 "$build/fuzz/targets.txt" >&2
    exit 2
fi
cmake --build "$build" -j"$jobs" --target $(for t in "${targets[@]}"; do echo "fuzz_${t%%|*}"; done)

mkdir -p "$build/crashes"
status=0
for t in "${targets[@]}"; do
    IFS='|' read -r name max_len seeds <<<"$t"
    corpus="$build/corpus/$name"
    mkdir -p "$corpus"
    [ -n "$seeds" ] && [ -d "$seeds" ] && cp -n "$seeds"/* "$corpus"/ 2>/dev/null || true
    echo "=== fuzz $name for ${seconds}s"
    log="$build/crashes/$name.log"
    if ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/fuzz/bin/fuzz_$name" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/crashes/$name-" \
        "$@" "$corpus" >"$log" 2>&1; then
        grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$log" | tail -2
    else
        status=1
        tail -40 "$log"
        echo "fuzz $name FAILED (log: $log)"
    fi
done
exit $status
