#!/bin/bash
# Builds the drawing core (TW_CORE_ONLY: raster, os, kernel, gdi) with other
# standard libraries and pointer sizes and runs its tests:
#   libcxx  clang with libc++ (as the browser and some Windows toolchains use)
#   m32     gcc for 32-bit x86 (-m32)
# GoogleTest is built for each from Debian's sources (/usr/src/googletest).
#   bash scripts/portability.sh <libcxx|m32> [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
kind=${1:?usage: portability.sh <libcxx|m32> [build-dir]}
build=${2:-build-$kind}
case $build in /*) ;; *) build=$root/$build ;; esac
jobs=$(nproc 2>/dev/null || echo 2)

case $kind in
libcxx) flags=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
        -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++) ;;
m32)
    # g++-12-multilib, not g++-multilib: that one conflicts with the arm64
    # cross compiler. Without it /usr/include/asm is missing; the 64-bit
    # kernel headers serve 32-bit programs too.
    asm=$build/asm-include
    mkdir -p "$asm"
    ln -sfn /usr/include/x86_64-linux-gnu/asm "$asm/asm"
    m32="-m32 -idirafter $asm"
    flags=(-DCMAKE_C_COMPILER=gcc -DCMAKE_CXX_COMPILER=g++ "-DCMAKE_C_FLAGS=$m32"
        "-DCMAKE_CXX_FLAGS=$m32" -DCMAKE_EXE_LINKER_FLAGS=-m32) ;;
*) echo "portability.sh: unknown build \"$kind\" (libcxx or m32)" >&2; exit 2 ;;
esac

gtest=$build/googletest
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$gtest/build" "${flags[@]}" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$gtest/install" -DCMAKE_INSTALL_LIBDIR=lib >/dev/null
    cmake --build "$gtest/build" -j"$jobs" >/dev/null
    cmake --install "$gtest/build" >/dev/null
fi

# Without debug information: a third less compile time.
cmake -S . -B "$build" "${flags[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DTW_CORE_ONLY=ON -DGTest_DIR="$gtest/install/lib/cmake/GTest" >/dev/null
cmake --build "$build" -j"$jobs" --target tw_tests
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600
