#!/bin/bash
# Builds the Debian package tarnwick_<version>_<arch>.deb into build-package/
# from the build tree (build/ or $TW_BUILD_DIR, set up by scripts/setup.sh
# when missing): what `cmake --install` installs under /usr, stripped, with
# the bgi man page. Depends: the run-time libraries (dpkg-shlibdeps), the
# compiler bgi runs and the fonts the library reads; Recommends: the desktop
# dialogs, a sound server, CUPS and the development packages that
# `pkg-config tarnwick` names.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${TW_BUILD_DIR:-build}
out=$root/build-package
jobs=$(nproc 2>/dev/null || echo 2)

if [ ! -f "$build/CMakeCache.txt" ]; then
    bash scripts/setup.sh
fi
# What is installed: the libraries (targets tarnwick, tarnwick_...) and bgi;
# the rest of the tree (tests, benchmarks) is not needed.
targets=(bgi)
while read -r t; do
    targets+=("$t")
done < <(cmake --build "$build" --target help | sed -n 's/^\.\.\. \(tarnwick[a-z_]*\)$/\1/p')
cmake --build "$build" -j"$jobs" "${targets[@]/#/--target=}" >/dev/null

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
pkg=$stage/tarnwick
# A target installed that the list above misses: everything is built then.
if ! cmake --install "$build" --prefix "$pkg/usr" >/dev/null 2>&1; then
    cmake --build "$build" -j"$jobs" >/dev/null
    cmake --install "$build" --prefix "$pkg/usr" >/dev/null
fi

# Debug information stays in the build tree.
find "$pkg/usr" -type f \( -name '*.so*' -o -path '*/bin/*' \) -exec strip --strip-unneeded {} +
find "$pkg/usr" -type f -name '*.a' -exec strip --strip-debug {} +
find "$pkg/usr/share/man" -type f -name '*.[0-9]' -exec gzip -9n {} +
install -d "$pkg/usr/share/doc/tarnwick"
printf 'Tarnwick %s: the classic BGI graphics.h interface.\n' "$version" \
    >"$pkg/usr/share/doc/tarnwick/README"

# Run-time libraries of the binaries; the package's own libraries need none.
mkdir -p "$stage/debian"
echo 'Source: tarnwick' >"$stage/debian/control"
mapfile -t binaries < <(find "$pkg/usr" -type f \( -name '*.so*' -o -path '*/bin/*' \))
shlibs=$(cd "$stage" && dpkg-shlibdeps -O --ignore-missing-info -l"$pkg/usr/lib" \
    "${binaries[@]}" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')
# The fonts the library opens at run time (scripts/packages/text.txt).
fonts=$(sed 's/#.*//' scripts/packages/text.txt | tr -s ' \t' '\n' | grep -v -- '-dev$' |
    sed '/^$/d' | sort -u | paste -sd, | sed 's/,/, /g')
# The -dev packages holding the pkg-config modules and libraries that the
# installed .pc files name.
dev=()
for pc in "$pkg"/usr/lib/pkgconfig/*.pc; do
    for m in $(sed -n 's/^Requires\(\.private\)\?://p' "$pc" | tr ',' ' '); do
        [ -e "$pkg/usr/lib/pkgconfig/$m.pc" ] && continue
        file=$(pkg-config --variable=pcfiledir "$m" 2>/dev/null)/$m.pc
        dev+=("$(dpkg -S "$file" 2>/dev/null | cut -d: -f1 | head -n 1)")
    done
    for l in $(sed -n 's/^Libs\.private://p' "$pc" | grep -o -- '-l[a-z0-9_]*' | sed 's/^-l//'); do
        so=$(gcc -print-file-name="lib$l.so")
        [ "$so" = "lib$l.so" ] && continue
        dev+=("$(dpkg -S "$(realpath -s "$so")" 2>/dev/null | cut -d: -f1 | head -n 1)")
    done
done
dev_list=$(printf '%s\n' "${dev[@]}" | sed '/^$/d;/^libc6-dev$/d' | sort -u | paste -sd, | sed 's/,/, /g')

# The libraries are found by the dynamic loader's cache.
install -d "$pkg/DEBIAN"
echo 'activate-noawait ldconfig' >"$pkg/DEBIAN/triggers"
for so in "$pkg"/usr/lib/libtarnwick*.so.*.*; do
    [ -e "$so" ] || continue
    name=$(basename "$so" | sed 's/\.so\..*//')
    echo "$name 0 tarnwick (>= $version)"
done >"$pkg/DEBIAN/shlibs"
size=$(du -sk --exclude=DEBIAN "$pkg" | cut -f1)
cat >"$pkg/DEBIAN/control" <<CONTROL
Package: tarnwick
Version: $version
Architecture: $arch
Maintainer: Tarnwick developers <tarnwick@localhost>
Installed-Size: $size
Section: libdevel
Priority: optional
Depends: ${shlibs:+$shlibs, }gcc, g++, $fonts
Recommends: zenity | kdialog, pulseaudio | pipewire-pulse, cups, pkg-config${dev_list:+, $dev_list}
Description: classic BGI graphics.h programs on today's machines
 The library of the BGI interface (graphics.h) with the Turbo C and
 Windows-era headers, their pkg-config files, and the bgi command that
 builds and runs classic programs unchanged, also with no display and
 no person (bgi run --headless).
CONTROL

mkdir -p "$out"
deb=$out/tarnwick_${version}_${arch}.deb
dpkg-deb --root-owner-group -Zgzip -z6 --build "$pkg" "$deb" >/dev/null
echo "package.sh: $deb"
