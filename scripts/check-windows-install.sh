#!/bin/bash
# Installs a MinGW build of the library (scripts/mingw.sh) into a scratch
# prefix and builds a Windows-era program against it the way a Code::Blocks
# or Dev-C++ project does (graphics.h beside windows.h, the projects' usual
# link line -lbgi -lgdi32 -lcomdlg32 -luuid -loleaut32 -lole32, -static for
# one .exe), then runs it under wine: it must draw and end with status 0,
# needing no DLL but the system's.
#   bash scripts/check-windows-install.sh [mingw-build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${1:-build-mingw}
case $build in /*) ;; *) build=$root/$build ;; esac
jobs=$(nproc 2>/dev/null || echo 2)
cmake --build "$build" -j"$jobs" --target tarnwick tarnwick_archive tarnwick_test \
    tarnwick_test_archive >/dev/null
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

# The DLLs export the public headers' calls and data and nothing else, as
# the Linux libraries do (tests/exports). Excepted: the program's own void
# main and the calls of the classic layer, which is not built for Windows.
headers=()
for h in "$prefix"/include/*.h "$prefix"/include/tw/*.h; do
    headers+=(-h "$h")
done
CC=x86_64-w64-mingw32-gcc-posix CXX=x86_64-w64-mingw32-g++-posix OBJDUMP=x86_64-w64-mingw32-objdump \
    bash tests/exports/check_exports.sh -I "$prefix/include" "${headers[@]}" -D TARNWICK_DOS_DISPLAY \
    -x BGI__void_main -x BGI__SystemFileName -x BGI__UseTextScreen \
    -l "$prefix/bin/libtarnwick.dll" -l "$prefix/bin/libtarnwick-test.dll"
cat >"$prefix/main.cpp" <<'SRC'
#include <graphics.h>
#include <windows.h>
#include <stdio.h>

int main() {
    int gd = DETECT, gm;
    initgraph(&gd, &gm, (char*)"");
    setcolor(YELLOW);
    circle(100, 100, 40);
    putpixel(10, 10, RED);
    setfillstyle(SOLID_FILL, GREEN);
    bar(200, 50, 260, 90);
    outtextxy(20, 200, (char*)"Hello");
    Sleep(1);
    int ok = getpixel(10, 10) == RED && getpixel(230, 70) == GREEN && getpixel(100, 60) == YELLOW;
    printf("%s\n", ok ? "drawn" : "not drawn");
    closegraph();
    return ok ? 0 : 1;
}
SRC
x86_64-w64-mingw32-g++-posix "$prefix/main.cpp" -o "$prefix/main.exe" -I"$prefix/include" \
    -L"$prefix/lib" -lbgi -lgdi32 -lcomdlg32 -luuid -loleaut32 -lole32 -static
dlls=$(x86_64-w64-mingw32-objdump -p "$prefix/main.exe" | sed -n 's/.*DLL Name: //p' | sort -f |
    tr '\n' ' ')
echo "main.exe needs: $dlls"
for dll in $dlls; do
    case ${dll,,} in
    gdi32.dll | kernel32.dll | msvcrt.dll | user32.dll | comdlg32.dll | ole32.dll | oleaut32.dll) ;;
    *) echo "main.exe needs $dll, not a system DLL" >&2; exit 1 ;;
    esac
done
out=$(bash scripts/wine-run.sh "$build/wine" "$prefix/main.exe" 2>/dev/null | tr -d "\r")
echo "$out"
[ "$out" = "drawn" ]
echo "a Code::Blocks-style program links libbgi.a and runs under wine"

# MinGW's own conio.h beside graphics.h (a C program): getch and kbhit are
# the window's keys, not the console's, whose kbhit never sees the key.
cat >"$prefix/keys.c" <<'SRC'
#include <conio.h>
#include <graphics.h>
#include <stdio.h>
#include <tarnwick_test.h>

int main(void) {
    initwindow(120, 80);
    twtest_key_press(getcurrentwindow(), 'Q', 'q');
    int waited = 0;
    while (!kbhit() && waited < 2000) {
        delay(1);
        waited++;
    }
    int key = waited < 2000 ? getch() : -1;
    closegraph();
    printf("key %d\n", key);
    return key == 'q' ? 0 : 1;
}
SRC
x86_64-w64-mingw32-gcc-posix -c "$prefix/keys.c" -o "$prefix/keys.o" -I"$prefix/include"
x86_64-w64-mingw32-g++-posix "$prefix/keys.o" -o "$prefix/keys.exe" -L"$prefix/lib" -ltarnwick-test \
    -lbgi -lgdi32 -lcomdlg32 -luuid -loleaut32 -lole32 -static
out=$(bash scripts/wine-run.sh "$build/wine" "$prefix/keys.exe" 2>/dev/null | tr -d "\r")
echo "$out"
[ "$out" = "key 113" ]
echo "with MinGW's conio.h, getch and kbhit read the window's keys"
