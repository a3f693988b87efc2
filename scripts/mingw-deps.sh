#!/bin/bash
# Builds FreeType and libpng for 64-bit Windows (MinGW-w64) from Debian's
# sources of the versions this machine has, and GoogleTest from
# /usr/src/googletest, as static libraries into a folder outside the build
# trees that later runs reuse:
#   $TW_MINGW_DEPS, else $XDG_CACHE_HOME/tarnwick/mingw-deps, else ~/.cache/...
# zlib is Debian's own MinGW build (libz-mingw-w64-dev). The sources come
# with `apt-get source` (as root a deb-src entry is added for the system's
# Debian suites when there is none); nothing else is fetched, and once they
# are there the build needs no network. Prints the folder on its last line.
#   bash scripts/mingw-deps.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
deps=${TW_MINGW_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnwick/mingw-deps}
toolchain=$root/cmake/x86_64-w64-mingw32.cmake
jobs=$(nproc 2>/dev/null || echo 2)
sysroot=/usr/x86_64-w64-mingw32

version_of() { dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null; }
stamp="png=$(version_of libpng16-16) freetype=$(version_of libfreetype6)"
stamp="$stamp zlib=$(version_of libz-mingw-w64-dev) gtest=$(version_of googletest)"
stamp="$stamp gcc=$(x86_64-w64-mingw32-g++-posix -dumpversion) $(sha1sum "$0" | cut -c1-12)"
if [ -f "$deps/stamp" ] && [ "$(cat "$deps/stamp")" = "$stamp" ]; then
    echo "$deps"
    exit 0
fi
if [ ! -f $sysroot/lib/libz.a ]; then
    echo "mingw-deps: zlib for MinGW is missing (Debian package libz-mingw-w64-dev)" >&2
    exit 1
fi

sources=$deps/sources
mkdir -p "$sources"
src() { ls -d "$sources/$1"-*/ 2>/dev/null | head -1; }
if [ -z "$(src libpng1.6)" ] || [ -z "$(src freetype)" ]; then
    if ! apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx 'Sources'; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "mingw-deps: apt has no deb-src entry; add one (as root this script does)" >&2
            exit 1
        fi
        # The system's own entries, for sources.
        list=/etc/apt/sources.list.d/tarnwick-deb-src.sources
        sed -n 's/^Types: *deb$/Types: deb-src/p; /^\(URIs\|Suites\|Components\|Signed-By\):/p; /^$/p' \
            /etc/apt/sources.list.d/debian.sources >"$list"
        apt-get -o DPkg::Lock::Timeout=900 update -qq
    fi
    # apt-get source takes the version of the installed binary package.
    rm -rf "${sources:?}"/*
    (cd "$sources" && apt-get source -qq "libpng16-16=$(version_of libpng16-16)" \
        "libfreetype6=$(version_of libfreetype6)" >/dev/null)
fi

build=$deps/build
rm -rf "$build" "$deps/lib" "$deps/include"
mkdir -p "$build"
log=$deps/build.log
: >"$log"
quiet() { "$@" >>"$log" 2>&1 || { tail -30 "$log" >&2; exit 1; }; }
# Static libraries, optimised, without debug information.
configure() {
    local name=$1 dir=$2
    shift 2
    cmake -S "$dir" -B "$build/$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DCMAKE_INSTALL_LIBDIR=lib \
        -DBUILD_SHARED_LIBS=OFF "$@"
}
quiet configure png "$(src libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY=$sysroot/lib/libz.a -DZLIB_INCLUDE_DIR=$sysroot/include
quiet cmake --build "$build/png" -j"$jobs"
quiet cmake --install "$build/png"

# FreeType with Debian's patches (applied by apt-get source) and zlib, as
# Debian has it (without it FreeType brings a copy of its own, whose names
# meet zlib's in a program); without the other optional libraries: they
# decode colour bitmaps and compressed tables, not the outlines drawn here.
quiet configure freetype "$(src freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY=$sysroot/lib/libz.a -DZLIB_INCLUDE_DIR=$sysroot/include
quiet cmake --build "$build/freetype" -j"$jobs"
quiet cmake --install "$build/freetype"

quiet configure googletest /usr/src/googletest -Dgtest_disable_pthreads=OFF
quiet cmake --build "$build/googletest" -j"$jobs"
quiet cmake --install "$build/googletest"

rm -rf "$build"
echo "$stamp" >"$deps/stamp"
echo "$deps"
