#!/bin/bash
# Cross-builds the library for 64-bit Windows with MinGW-w64 (FreeType,
# libpng and GoogleTest from scripts/mingw-deps.sh, built once and cached)
# and runs the unit tests of the folders given under wine64, in a wine prefix
# of the build folder's own (made on first use; no display needed). Without
# folders: those whose tests build and pass there every run. Left out: the
# picture tests, which make their files with ImageMagick (wine cannot start
# it), and those of the BGI layer (graphics/), whose programs the wine
# server sometimes kills (SIGKILL) as they exit with window threads running
# on a loaded machine. The build also has the demo and the end-to-end
# programs, which scripts/e2e/run.sh starts under wine on its display.
#   bash scripts/mingw.sh [build-dir [test-folder...]]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build-mingw}
shift || true
case $build in /*) ;; *) build=$root/$build ;; esac
jobs=$(nproc 2>/dev/null || echo 2)
toolchain=$root/cmake/x86_64-w64-mingw32.cmake

folders=("$@")
if [ ${#folders[@]} -eq 0 ]; then
    folders=(platform/runtime platform/raster platform/os platform/kernel platform/gdi
        platform/text e2e)
fi
deps=$(bash scripts/mingw-deps.sh | tail -1)

# Without debug information: a third less compile time.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DTW_MINGW_DEPS="$deps" -DGTest_DIR="$deps/lib/cmake/GTest" \
    -DTW_TEST_FOLDERS="$(IFS=';'; echo "${folders[*]}")" >/dev/null
if ! cmake --build "$build" -j"$jobs" --target tw_tests tarnwick-demo >"$build/build.log" 2>&1; then
    grep -E "error|Error" "$build/build.log" | head -40
    exit 1
fi
ctest --test-dir "$build" -LE e2e --output-on-failure -j"$jobs" --timeout 600
