#!/bin/bash
# Soaks the classic corpus and the samples for intermittent faults: every
# program runs many times (200) on the headless screen while twice as many
# run at once as there are cores, in the plain tree, under AddressSanitizer
# with UBSan and under ThreadSanitizer. Not part of CI: a full soak takes
# hours.
#   bash scripts/soak.sh [runs] [tree...]      trees: default asan tsan
# Each tree is configured and its bgi built first. Failing runs are kept in
# build-soak/<tree>/ with their logs; the summary lists every program whose
# runs did not all pass.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
runs=${1:-200}
shift || true
trees=("$@")
[ ${#trees[@]} -gt 0 ] || trees=(default asan tsan)
load=$((2 * $(nproc 2>/dev/null || echo 2)))
status=0

samples=( # name|sample|driver|expected output, as tests/classic/CMakeLists.txt runs them
    "menu|tc_menu.c|menu_mouse.cpp|chose Options"
    "arcade|arcade.cpp|arcade_keys.cpp|paddle at right"
    "void_main|starfield.cpp|press_key.cpp|300 stars"
    "dos_names|CLOCK.C|press_key.cpp|3 o'clock at 500,240")

soak_samples() { # bgi work
    local bgi=$1 work=$2 entry name sample driver expected failed=0
    for entry in "${samples[@]}"; do
        IFS='|' read -r name sample driver expected <<<"$entry"
        "$bgi" build "samples/$sample" "tests/classic/drivers/$driver" -o "$work/$name" \
            >"$work/$name.build" 2>&1 || {
            echo "FAIL sample $name: does not build"
            failed=1
            continue
        }
        seq "$runs" | xargs -P"$load" -I{} bash -c \
            'DISPLAY= timeout 120 "$1" >"$2.{}.log" 2>&1 && grep -q -- "$3" "$2.{}.log" && rm "$2.{}.log"' \
            _ "$work/$name" "$work/$name" "$expected"
        local bad
        bad=$(find "$work" -name "$name.*.log" | wc -l)
        if [ "$bad" -gt 0 ]; then
            echo "FAIL sample $name: $bad of $runs runs failed (logs in $work)"
            failed=1
        else
            echo "ok   sample $name: $runs runs"
        fi
    done
    return $failed
}

for tree in "${trees[@]}"; do
    case $tree in
    default) dir=build ;;
    asan | tsan) dir=build-$tree ;;
    *)
        echo "unknown tree $tree (default, asan or tsan)" >&2
        exit 2
        ;;
    esac
    echo "=== $tree: $runs runs of each program, $load at once"
    cmake --preset "$tree" >/dev/null && cmake --build "$dir" -j"$(nproc)" --target bgi tarnwick_test >/dev/null ||
        { echo "build of $tree failed"; status=1; continue; }
    work="$root/build-soak/$tree"
    rm -rf "$work"
    mkdir -p "$work"
    prefix=()
    # Kernels with high mmap entropy break TSan's memory layout; run without ASLR.
    if [ "$tree" = tsan ] && setarch "$(uname -m)" -R true 2>/dev/null; then
        prefix=(setarch "$(uname -m)" -R)
    fi
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/support/tsan_suppressions.txt
    TW_CORPUS_KEEP="$work/corpus" TW_CORPUS_REPEAT=$runs TW_CORPUS_JOBS=$load \
        "${prefix[@]}" bash tests/classic/corpus/run.sh bgi "$dir/bin/bgi" platform/include \
        >"$work/corpus.txt" 2>&1 || status=1
    grep -v '^ok ' "$work/corpus.txt"
    "${prefix[@]}" bash -c "$(declare -f soak_samples); $(declare -p samples runs load); \
        soak_samples '$dir/bin/bgi' '$work'" || status=1
done
exit $status
