#!/bin/bash
# Installs the library into a scratch prefix and builds the C and C++ samples
# against it the way a user would: with pkg-config only.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig:$prefix/lib/$(gcc -dumpmachine)/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}"
for src in samples/hello.c; do
    gcc -std=c11 -Wall -Wextra -Werror "$src" -o "$prefix/c-sample" \
        $(pkg-config --cflags --libs tarnwick)
    echo "built $src as C11"
done
for src in tests/e2e/programs/*.cpp; do
    [ -e "$src" ] || continue
    g++ -std=c++17 -Wall -Wextra -Werror "$src" -o "$prefix/cpp-sample" \
        $(pkg-config --cflags --libs tarnwick tarnwick-test)
    echo "built $src as C++"
done
# Old C++ programs built as C++98 use the header's templates too.
cat > "$prefix/cpp98.cpp" <<'SRC'
#include <graphics.h>
const int tri[] = {0, 0, 9, 0, 0, 9};
int main() {
    unsigned char pattern[8] = {0};
    if (getmaxcolor() != 15) { setfillpattern(pattern, RED); fillpoly(3, tri); }
    return 0;
}
SRC
g++ -std=c++98 -Wall -Wextra -Werror "$prefix/cpp98.cpp" -o "$prefix/cpp98" \
    $(pkg-config --cflags --libs tarnwick)
echo "built a C++98 program"
# C programs get the math library with the rest.
cat > "$prefix/math.c" <<'SRC'
#include <math.h>
#include <graphics.h>
int main(int argc, char** argv) { (void)argv; return sin((double)argc) > 2.0; }
SRC
gcc "$prefix/math.c" -o "$prefix/math-sample" $(pkg-config --cflags --libs tarnwick)
# The bitmap toolkit beside graphics.h, in either order, as C11 and C++.
cat > "$prefix/dib.c" <<'SRC'
#include <dibutil.h>
#include <graphics.h>
#include <dibutil.h>
int main(void) {
    HDIB dib = CreateDIB(4, 2, 8);
    char* p = (char*)GlobalLock(dib);
    int ok = DIBWidth(p) == 4 && PaletteSize(p) == 1024 && ((BITMAPINFOHEADER*)p)->biBitCount == 8;
    GlobalUnlock(dib);
    DestroyDIB(dib);
    return ok && BI_RLE8 == 1 && sizeof(BITMAPFILEHEADER) == 14 ? 0 : 1;
}
SRC
gcc -std=c11 -Wall -Wextra -Werror -x c "$prefix/dib.c" -o "$prefix/dib-c" \
    $(pkg-config --cflags --libs tarnwick) -Wl,-rpath,"$(pkg-config --variable=libdir tarnwick)"
"$prefix/dib-c"
sed 's/#include <dibutil.h>/#include <graphics.h>/;2s/.*/#include <dibutil.h>/' "$prefix/dib.c" >"$prefix/dib.cpp"
g++ -std=c++17 -Wall -Wextra -Werror "$prefix/dib.cpp" -o "$prefix/dib-cpp" \
    $(pkg-config --cflags --libs tarnwick) -Wl,-rpath,"$(pkg-config --variable=libdir tarnwick)"
"$prefix/dib-cpp"
echo "built the bitmap toolkit program as C11 and C++"
# The static library too, as classic single-file builds do. Globals named
# like standard names must not clash with the header.
cat > "$prefix/static.cpp" <<'SRC'
#include <graphics.h>
int map = 1, size = 2;
int main() { return getmaxcolor() == 15 ? 0 : 1; }
SRC
libdir=$(pkg-config --variable=libdir tarnwick)
g++ "$prefix/static.cpp" -o "$prefix/static-sample" $(pkg-config --cflags tarnwick) \
    "$libdir/libtarnwick.a" $(pkg-config --libs --static tarnwick | sed 's/-ltarnwick//')
"$prefix/static-sample"
# And the shared library, the way pkg-config --libs links by default: the
# program finds it where it was installed, without ldconfig.
g++ "$prefix/static.cpp" -o "$prefix/shared-sample" $(pkg-config --cflags --libs tarnwick)
"$prefix/shared-sample"
# The classic headers are seen only through tarnwick-classic and bgi.
echo '#include <conio.h>' >"$prefix/conio.c"
if gcc -fsyntax-only "$prefix/conio.c" $(pkg-config --cflags tarnwick) 2>/dev/null; then
    echo "conio.h is visible without tarnwick-classic"
    exit 1
fi
gcc samples/tc_menu.c -o "$prefix/tc-menu" $(pkg-config --cflags --libs tarnwick-classic)
echo "built samples/tc_menu.c with tarnwick-classic"
# tarnwick-dos gives the DOS display, whose queries answer before initgraph;
# tarnwick-classic the Windows display, where they end the program.
cat >"$prefix/dos.c" <<'EOF'
#include <graphics.h>
#include <stdio.h>
int main(void) { printf("dos %d bk %d\n", BGI__DosDisplay(), getbkcolor()); return 0; }
EOF
gcc "$prefix/dos.c" -o "$prefix/dos-sample" $(pkg-config --cflags --libs tarnwick-dos)
[ "$("$prefix/dos-sample")" = "dos 1 bk 0" ] || { echo "tarnwick-dos: no DOS display"; exit 1; }
gcc "$prefix/dos.c" -o "$prefix/windows-sample" $(pkg-config --cflags --libs tarnwick-classic)
DISPLAY= "$prefix/windows-sample" >"$prefix/windows.out" 2>&1 || true
grep -q 'no current window' "$prefix/windows.out" ||
    { echo "tarnwick-classic: not the Windows display"; exit 1; }
echo "tarnwick-dos gives the DOS display, tarnwick-classic the Windows one"
# The classic windows.h beside graphics.h and dibutil.h, in every order.
for order in "windows.h graphics.h dibutil.h" "dibutil.h windows.h graphics.h" \
    "graphics.h dibutil.h windows.h"; do
    for lang in c c++; do
        {
            for h in $order; do echo "#include <$h>"; done
            echo 'int main(void) { POINT p = {1, 2}; HDIB d = CreateDIB(1, 1, 1);'
            echo '    int ok = p.y == 2 && RGB(1, 2, 3) == 0x030201 && d != 0;'
            echo '    DestroyDIB(d); return ok ? 0 : 1; }'
        } >"$prefix/win.src"
        std=-std=c11
        [ "$lang" = c++ ] && std=-std=c++17
        gcc -x "$lang" $std -Wall -Wextra -Werror "$prefix/win.src" -o "$prefix/win-sample" \
            $(pkg-config --cflags --libs tarnwick-classic) $([ "$lang" = c++ ] && echo -lstdc++) \
            -Wl,-rpath,"$libdir"
        "$prefix/win-sample"
    done
done
echo "built windows.h, graphics.h and dibutil.h together in three orders, as C and C++"
# The installed bgi builds every classic sample, C and C++.
for src in samples/*.c samples/*.C samples/*.cpp; do
    [ -e "$src" ] || continue
    "$prefix/bin/bgi" build "$src" -o "$prefix/bgi-sample"
    echo "built $src with the installed bgi"
done
# A program of the classic headers only (no graphics call) starts from the
# prefix: libtarnwick-classic finds libtarnwick beside it.
printf '#include <conio.h>\n#include <stdio.h>\nint main(void) { printf("%%d\\n", wherex()); return 0; }\n' \
    >"$prefix/console-only.c"
"$prefix/bin/bgi" build "$prefix/console-only.c" -o "$prefix/console-only" -Wl,--as-needed
[ "$("$prefix/console-only" </dev/null)" = 1 ]
echo "a classic-only program built with the installed bgi starts"
# The classic corpus, built with gcc/g++ and pkg-config as a user would and
# run on the headless screen.
bash tests/classic/corpus/run.sh pkg-config
echo "install check passed"
