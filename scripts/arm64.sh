#!/bin/bash
# Builds the library (headless screen only) for arm64 with the cross compiler
# and runs the unit tests of most folders under qemu-aarch64. GoogleTest is
# built for arm64 from Debian's sources (/usr/src/googletest) first. The
# arm64 libraries the modules use (scripts/packages/arm64/) are downloaded
# with their dependencies and unpacked into <build>/sysroot: nothing is
# installed on the machine, so its own packages stay as they are.
#   bash scripts/arm64.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build-arm64}
case $build in /*) ;; *) build=$root/$build ;; esac
jobs=$(nproc 2>/dev/null || echo 2)
toolchain=$root/cmake/aarch64-linux-gnu.cmake

gtest=$build/googletest
if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
    cmake -S /usr/src/googletest -B "$gtest/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest/install" >/dev/null
    cmake --build "$gtest/build" -j"$jobs" >/dev/null
    cmake --install "$gtest/build" >/dev/null
fi

# The cross compiler brings its own C and C++ runtime: these are not unpacked.
own_runtime=" libc6 libc6-dev libc-dev-bin linux-libc-dev libcrypt1 libcrypt-dev libgcc-s1
  gcc-12-base libstdc++6 "
sysroot=$build/sysroot
wanted=$(sed 's/#.*//' scripts/packages/arm64/*.txt | xargs)
if [ "$(cat "$sysroot/.packages" 2>/dev/null)" != "$wanted" ]; then
    apt=$build/apt
    rm -rf "$sysroot" "$apt"
    mkdir -p "$apt/lists/partial" "$apt/archives/partial" "$sysroot"
    : >"$apt/status"
    # An apt of its own: arm64 package lists, an empty package database and
    # a download folder, all in the build folder.
    opts=(-o APT::Architecture=arm64 -o APT::Architectures::=arm64
        -o Dir::State::Lists="$apt/lists" -o Dir::State::status="$apt/status"
        -o Dir::State::extended_states="$apt/extended_states"
        -o Dir::Cache::Archives="$apt/archives" -o Dir::Cache::pkgcache=
        -o Dir::Cache::srcpkgcache= -o APT::Sandbox::User=root -o DPkg::Lock::Timeout=900)
    apt-get "${opts[@]}" update -qq
    # shellcheck disable=SC2086
    apt-get "${opts[@]}" install -qq -y --download-only --no-install-recommends $wanted >/dev/null
    for deb in "$apt"/archives/*.deb; do
        name=$(dpkg-deb -f "$deb" Package)
        case $own_runtime in *" $name "*) continue ;; esac
        dpkg-deb -x "$deb" "$sysroot"
    done
    # Links to absolute paths (libz.so -> /lib/...) point into the tree.
    find "$sysroot" -type l -lname '/*' | while read -r link; do
        ln -sfn "$sysroot$(readlink "$link")" "$link"
    done
    rm -rf "$apt"
    echo "$wanted" >"$sysroot/.packages"
fi

# Every test folder but the classic layer (its tests run the host compiler
# through bgi), X11 and e2e. Without debug information: a third less compile
# time.
folders="platform/os;platform/kernel;platform/gdi;platform/raster;platform/text;platform/user"
folders+=";platform/dialogs;platform/print;platform/picture"
folders+=";graphics/window;graphics/state;graphics/draw;graphics/text;graphics/image"
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
    -DTW_CORE_ONLY=OFF -DTW_WITH_X11=OFF -DTW_TEST_FOLDERS="$folders" \
    -DGTest_DIR="$gtest/install/lib/cmake/GTest" >/dev/null
cmake --build "$build" -j"$jobs" --target tw_tests
# Left out here: death tests that run the test program again as a new
# process (that needs the kernel to start arm64 programs, binfmt_misc, which
# qemu-user alone does not give); the setter loop of LiveObjects, a minute
# under emulation; printing through CUPS and the desktop dialogs, which need
# their servers (scripts/test.sh runs all of these natively).
skip='^(ColorEncodingDeathTest|LazyFonts|NoFontsDeathTest|NoCurrentWindow|CloseRequest'
skip+='|ClosingWhileInUse)\.|^LiveObjects\.SettersReplaceTheirObjectsWithoutLeaking$'
skip+='|^CurrentWindowThreads\.(OwnWindowClosedByAnotherThread|EightThreadsOpenDrawAndCloseTheirOwnWindows)$'
skip+='|^Fork\.TheChildHasNoWindowsAndNeverHangs$'
# qemu-user reports a failed exec in the child after the spawn has succeeded.
skip+='|^Spawn\.AProgramThatIsNotThereDoesNotStart$'
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600 -LE 'cups|e2e' -E "$skip"
