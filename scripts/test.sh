#!/bin/bash
# The whole test suite: unit tests, the same tests under AddressSanitizer with
# UndefinedBehaviorSanitizer, the threading tests under ThreadSanitizer, a
# short run of every fuzz target, the drawing core with libc++ and for 32-bit
# x86, the Windows build's tests under wine, an install check with
# pkg-config, the Debian package installed and removed (as root), the
# end-to-end tests on a virtual X display (the Windows programs under wine
# there too), and programs in the browser (chromium). Exits non-zero when
# anything fails.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc 2>/dev/null || echo 2)
failed=()

step() { echo; echo "=== $*"; }
run() { "$@" || failed+=("$*"); }

step "set-up and build"
TW_SETUP_TARGETS= bash scripts/setup.sh || { echo "set-up failed"; exit 1; }

# Unit tests never use a display, whatever the caller's environment has.
unset DISPLAY WAYLAND_DISPLAY

step "unit tests"
run ctest --test-dir build -LE e2e --output-on-failure -j"$jobs" --timeout 600

step "printing through a private CUPS server"
# The tests labelled cups skip without the server; here they print for real.
# A short folder: the server's socket path must stay under 108 bytes.
cups_dir=$(mktemp -d /tmp/tw-cups.XXXXXX)
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: the cups-pdf printer needs root"
elif bash scripts/cups/start.sh "$cups_dir"; then
    (. "$cups_dir/env" && ctest --test-dir build -L cups --output-on-failure --timeout 300) ||
        failed+=("printing through CUPS")
    bash scripts/cups/stop.sh "$cups_dir"
else
    failed+=("private CUPS server")
fi
rm -rf "$cups_dir"

step "AddressSanitizer + UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null &&
    cmake --build --preset asan -j"$jobs" >/dev/null || failed+=("asan build")
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    run ctest --test-dir build-asan -LE e2e --output-on-failure -j"$jobs" --timeout 900

step "ThreadSanitizer (threading tests)"
cmake --preset tsan >/dev/null &&
    cmake --build --preset tsan -j"$jobs" >/dev/null || failed+=("tsan build")
# Kernels with high mmap entropy break TSan's memory layout; run without ASLR.
tsan_prefix=()
if command -v setarch >/dev/null && setarch "$(uname -m)" -R true 2>/dev/null; then
    tsan_prefix=(setarch "$(uname -m)" -R)
fi
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/support/tsan_suppressions.txt \
    run "${tsan_prefix[@]}" ctest --test-dir build-tsan -L threads --output-on-failure -j"$jobs" --timeout 900

step "fuzzing (about 30 s per target)"
run bash scripts/fuzz.sh all 30

step "headless-only build (no X11), every optional feature off, with a few of its tests"
cmake --preset minimal >/dev/null &&
    cmake --build --preset minimal -j"$jobs" --target tarnwick tarnwick_static window_pages_test \
        draw_figures_test os_ports_test kernel_objects_test >/dev/null || failed+=("minimal build")
for t in graphics/window/window_pages_test graphics/draw/draw_figures_test platform/os/os_ports_test \
    platform/kernel/kernel_objects_test; do
    run build-minimal/tests/$t --gtest_brief=1
done

step "the drawing core with clang and libc++, and for 32-bit x86"
run bash scripts/portability.sh libcxx build-libcxx
run bash scripts/portability.sh m32 build-m32

step "64-bit Windows cross build (MinGW-w64), unit tests under wine"
run bash scripts/mingw.sh build-mingw
run bash scripts/check-windows-install.sh build-mingw

step "arm64 cross build (headless screen), unit tests under qemu-user"
run bash scripts/arm64.sh build-arm64

step "install and build a program with pkg-config"
run bash scripts/check-install.sh build

step "Debian package: built, installed, a sample run with its bgi, removed"
bash scripts/check-package.sh
case $? in 0 | 77) ;; *) failed+=("Debian package") ;; esac

step "end-to-end tests on a virtual X display"
# A MinGW build of the whole library (not the drawing core alone) has its
# programs run under wine on the same display.
if [ -f build-mingw/demo/tarnwick-demo.exe ]; then export TW_E2E_WINE=$root/build-mingw; fi
if [ -f scripts/e2e/run.sh ]; then
    run bash scripts/e2e/run.sh "$root/build"
else
    echo "no end-to-end tests"
fi

step "the browser build (WebAssembly): the core's unit tests under node"
# Some folders only, to keep CI short: the system's services and the
# kernel (their browser forms, threads), text, pictures, the window service,
# the web backend and the BGI drawing and text against their reference
# pictures; the raster and gdi tests run at 32 bits above. scripts/web.sh
# alone runs every folder.
run bash scripts/web.sh build-web platform/os platform/kernel platform/text platform/picture \
    platform/user platform/backend/web graphics/draw graphics/text

step "programs in the browser: bgi web and the demo in chromium"
run bash scripts/browser/run.sh "$root/build" "$root/build-web"

echo
if [ ${#failed[@]} -gt 0 ]; then
    echo "FAILED:"
    printf '  %s\n' "${failed[@]}"
    exit 1
fi
echo "all tests passed"
