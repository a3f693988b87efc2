#!/bin/bash
# Builds FreeType, libpng, zlib, libjpeg and giflib (and GoogleTest, for
# the tests; with `bench`, Google Benchmark too) for WebAssembly from
# Debian's sources of the versions this machine has, into a folder outside
# the build trees that later runs reuse:
#   $TW_WEB_DEPS, else $XDG_CACHE_HOME/tarnwick/web-deps, else ~/.cache/...
# The sources come with `apt-get source` (as root a deb-src entry is added
# for the system's Debian suites when there is none); nothing else is
# fetched. Prints the folder on its last line.
#   bash scripts/web-deps.sh [bench]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
deps=${TW_WEB_DEPS:-${XDG_CACHE_HOME:-$HOME/.cache}/tarnwick/web-deps}
toolchain=$root/cmake/wasm32-emscripten.cmake
jobs=$(nproc 2>/dev/null || echo 2)
export TW_WEB_DEPS=$deps

# The source package of each library, as Debian names them.
packages="zlib libpng1.6 freetype libjpeg-turbo giflib"
version_of() { dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null; }
stamp="zlib=$(version_of zlib1g) png=$(version_of libpng16-16) freetype=$(version_of libfreetype6)"
stamp="$stamp jpeg=$(version_of libjpeg62-turbo) gif=$(version_of libgif7)"
stamp="$stamp gtest=$(version_of googletest) emcc=$(version_of emscripten) $(sha1sum "$0" | cut -c1-12)"
bench=
[ "${1:-}" = bench ] && bench=1
sources=$deps/sources
build=$deps/build
src() { ls -d "$sources/$1"-*/ | head -1; }
# Static libraries, optimised, without debug information.
configure() {
    local name=$1 dir=$2
    shift 2
    cmake -S "$dir" -B "$build/$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$deps" -DCMAKE_INSTALL_LIBDIR=lib \
        -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
}
# The sources of the installed versions of these binary packages.
fetch() {
    if ! apt-get indextargets --format '$(IDENTIFIER)' 2>/dev/null | grep -qx 'Sources'; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "web-deps: apt has no deb-src entry; add one (as root this script does)" >&2
            exit 1
        fi
        # The system's own entries, for sources.
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed -n 's/^Types: *deb$/Types: deb-src/p; /^\(URIs\|Suites\|Components\|Signed-By\):/p
                /^$/p' /etc/apt/sources.list.d/debian.sources \
                >/etc/apt/sources.list.d/tarnwick-deb-src.sources
        else
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list \
                >/etc/apt/sources.list.d/tarnwick-deb-src.list
        fi
        apt-get -o DPkg::Lock::Timeout=900 update -qq
    fi
    local wanted=()
    for p in "$@"; do wanted+=("$p=$(version_of "$p")"); done
    mkdir -p "$sources"
    # The installed versions; the archive's own when it no longer has them.
    (cd "$sources" && apt-get source -qq "${wanted[@]}" >/dev/null 2>&1) ||
        (cd "$sources" && apt-get source -qq "$@" >/dev/null)
}

# Google Benchmark, for bench/web (after the libraries, which remove it
# when they are built again).
build_bench() {
    [ -n "$bench" ] && [ ! -f "$deps/lib/libbenchmark.a" ] || return 0
    ls -d "$sources"/benchmark-*/ >/dev/null 2>&1 || fetch libbenchmark-dev
    # Its version as debian/rules gives it (the source has no git tags).
    local b
    b=$(src benchmark)
    configure benchmark "$b" -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF \
        -DBENCHMARK_ENABLE_WERROR=OFF -DGIT_VERSION="$(basename "$b" | sed 's/^benchmark-//')"
    cmake --build "$build/benchmark" -j"$jobs" >/dev/null
    cmake --install "$build/benchmark" >/dev/null
    rm -rf "$build"
}

if [ -f "$deps/stamp" ] && [ "$(cat "$deps/stamp")" = "$stamp" ]; then
    build_bench
    echo "$deps"
    exit 0
fi

need_sources=
for p in $packages; do
    ls -d "$sources/$p"-*/ >/dev/null 2>&1 || need_sources=1
done
[ -z "$need_sources" ] || fetch zlib1g libpng16-16 libfreetype6 libjpeg62-turbo libgif7

rm -rf "$build" "$deps/lib" "$deps/include"
# zlib's CMake file names a Windows resource that Debian's source leaves
# out: its few files are compiled here.
z=$(src zlib)
mkdir -p "$build/zlib" "$deps/lib/pkgconfig" "$deps/include"
cp "$z/zconf.h.in" "$deps/include/zconf.h"
cp "$z/zlib.h" "$deps/include/"
for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do
    echo "$f"
done | xargs -P"$jobs" -I{} emcc -O2 -pthread -DHAVE_UNISTD_H -I"$deps/include" \
    -c "$z/{}.c" -o "$build/zlib/{}.o"
emar rcs "$deps/lib/libz.a" "$build"/zlib/*.o
zversion=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$z/zlib.h")
printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: zlib\nDescription: zlib compression library\nVersion: %s\nLibs: -L${libdir} -lz\nCflags: -I${includedir}\n' \
    "$deps" "$zversion" >"$deps/lib/pkgconfig/zlib.pc"

configure png "$(src libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_LIBRARY="$deps/lib/libz.a" -DZLIB_INCLUDE_DIR="$deps/include"
cmake --build "$build/png" -j"$jobs" >/dev/null
cmake --install "$build/png" >/dev/null

# FreeType as Debian configures it (its patches are applied by apt-get
# source), with zlib and libpng and without the other optional libraries:
# they decode compressed web fonts and shape text, which is not done here.
# Its drivers for TrueType and OpenType fonts only, the kinds of the face
# table: the others (Type 1, CID, PFR, Type 42, Windows FNT, PCF, BDF, SDF
# and SVG renderers) would add a tenth to a program's download.
f=$(src freetype)
modules=$f/include/freetype/config/ftmodule.h
[ -f "$modules.debian" ] || cp "$modules" "$modules.debian"
grep -v -E '\b(t1|t1cid|pfr|t42|winfnt|pcf|bdf)_driver_class|_sdf_renderer_class|svg_renderer_class' \
    "$modules.debian" >"$modules"
configure freetype "$f" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_BZIP2=ON -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON \
    -DZLIB_LIBRARY="$deps/lib/libz.a" -DZLIB_INCLUDE_DIR="$deps/include" \
    -DPNG_LIBRARY="$deps/lib/libpng.a" -DPNG_PNG_INCLUDE_DIR="$deps/include"
cmake --build "$build/freetype" -j"$jobs" >/dev/null
cmake --install "$build/freetype" >/dev/null

# libjpeg-turbo's generic C forms (its SIMD is x86 or Arm assembly).
configure jpeg "$(src libjpeg-turbo)" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
cmake --build "$build/jpeg" -j"$jobs" --target jpeg-static >/dev/null
j=$(src libjpeg-turbo)
cp "$build/jpeg/libjpeg.a" "$deps/lib/"
cp "$j/jpeglib.h" "$j/jmorecfg.h" "$j/jerror.h" "$build/jpeg/jconfig.h" "$deps/include/"
jversion=$(sed -n 's/^#define LIBJPEG_TURBO_VERSION  *\([0-9.]*\).*/\1/p' "$build/jpeg/jconfig.h")
printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\n\nName: libjpeg\nDescription: JPEG codec\nVersion: %s\nLibs: -L${libdir} -ljpeg\nCflags: -I${includedir}\n' \
    "$deps" "$jversion" >"$deps/lib/pkgconfig/libjpeg.pc"

# giflib has a Makefile only: its library's files are compiled here.
g=$(src giflib)
mkdir -p "$build/gif"
cp "$g/gif_lib.h" "$deps/include/"
for f in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
    echo "$f"
done | xargs -P"$jobs" -I{} emcc -O2 -pthread -c "$g/{}.c" -o "$build/gif/{}.o"
emar rcs "$deps/lib/libgif.a" "$build"/gif/*.o

configure googletest /usr/src/googletest -Dgtest_disable_pthreads=OFF
cmake --build "$build/googletest" -j"$jobs" >/dev/null
cmake --install "$build/googletest" >/dev/null

rm -rf "$build"
echo "$stamp" >"$deps/stamp"
build_bench
echo "$deps"
