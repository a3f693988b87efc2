#!/bin/bash
# Builds the drawing core (raster, kernel and gdi modules) for arm64 with the
# cross compiler and runs its unit tests under qemu-aarch64. GoogleTest is
# built for arm64 from Debian's sources (/usr/src/googletest) first.
#   bash scripts/arm64.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build-arm64}
jobs=$(nproc 2>/dev/null || echo 2)
toolchain=$root/cmake/aarch64-linux-gnu.cmake
gtest=$build/googletest
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$gtest/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$root/$gtest/install" >/dev/null
    cmake --build "$gtest/build" -j"$jobs" >/dev/null
    cmake --install "$gtest/build" >/dev/null
fi
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTW_CORE_ONLY=ON -DGTest_DIR="$root/$gtest/install/lib/cmake/GTest" \
    >/dev/null
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600
