#!/bin/bash
# Cross-builds the drawing core (TW_CORE_ONLY: raster, os, kernel, gdi) for
# 64-bit Windows with MinGW-w64 and runs its tests under wine64, in a wine
# prefix of the build folder's own (made on first use; no display needed).
# GoogleTest is built for Windows from Debian's sources (/usr/src/googletest).
#   bash scripts/mingw.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build-mingw}
case $build in /*) ;; *) build=$root/$build ;; esac
jobs=$(nproc 2>/dev/null || echo 2)
toolchain=$root/cmake/x86_64-w64-mingw32.cmake

gtest=$build/googletest
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$gtest/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest/install" \
        -DCMAKE_INSTALL_LIBDIR=lib -Dgtest_disable_pthreads=OFF >/dev/null
    cmake --build "$gtest/build" -j"$jobs" >/dev/null
    cmake --install "$gtest/build" >/dev/null
fi

# Without debug information: a third less compile time.
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DTW_CORE_ONLY=ON -DGTest_DIR="$gtest/install/lib/cmake/GTest" >/dev/null
cmake --build "$build" -j"$jobs" --target tw_tests
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600
