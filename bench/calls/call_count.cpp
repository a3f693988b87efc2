// Runs one small BGI call `count` times on a 1920 x 1080 headless window, for
// call_count.sh to count the instructions spent inside the call.
//   call_count <call> <count>, the call one of store, putpixel, getpixel,
//   line1, setcolor (two colours in turn), setfillstyle (two styles in turn)
//   and setcolor_same, setfillstyle_same, setlinestyle_same,
//   settextstyle_same (one style over and over)
#include "graphics.h"
#include "tarnwick_test.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kW = 1920, kH = 1080;

// The floor: the same stores on a plain array, one call each.
std::vector<unsigned> plain(kW* kH);
extern "C" __attribute__((noinline)) void store_pixel(int x, int y, int color) {
    plain[size_t(y) * kW + size_t(x)] = unsigned(color);
    asm volatile("" ::: "memory");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: call_count <putpixel|getpixel|line1|setcolor|...|store> <count>\n");
        return 2;
    }
    const char* what = argv[1];
    const long count = std::atol(argv[2]);
    twtest_use_headless();
    if (initwindow(kW, kH, "call count") < 0) return 1;
    unsigned sink = 0;
    if (std::strcmp(what, "putpixel") == 0) {
        for (long i = 0; i < count; ++i)
            putpixel(int(i % 1000), int(i % 997), int(i & 15));
    } else if (std::strcmp(what, "getpixel") == 0) {
        for (long i = 0; i < count; ++i)
            sink += unsigned(getpixel(int(i % 1000), int(i % 997)));
    } else if (std::strcmp(what, "line1") == 0) {
        for (long i = 0; i < count; ++i) {
            const int x = int(i % 1000), y = int(i % 997);
            line(x, y, x + 1, y);
        }
    } else if (std::strcmp(what, "setcolor") == 0) {
        for (long i = 0; i < count; ++i)
            setcolor(int(i & 1) ? YELLOW : LIGHTRED);
    } else if (std::strcmp(what, "setcolor_same") == 0) {
        for (long i = 0; i < count; ++i)
            setcolor(YELLOW);
    } else if (std::strcmp(what, "setfillstyle") == 0) {
        for (long i = 0; i < count; ++i)
            setfillstyle(int(i & 1) ? SOLID_FILL : SLASH_FILL, LIGHTRED);
    } else if (std::strcmp(what, "setfillstyle_same") == 0) {
        for (long i = 0; i < count; ++i)
            setfillstyle(SOLID_FILL, LIGHTRED);
    } else if (std::strcmp(what, "setlinestyle_same") == 0) {
        for (long i = 0; i < count; ++i)
            setlinestyle(DASHED_LINE, 0, 1);
    } else if (std::strcmp(what, "settextstyle_same") == 0) {
        for (long i = 0; i < count; ++i)
            settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 2);
    } else if (std::strcmp(what, "store") == 0) {
        for (long i = 0; i < count; ++i)
            store_pixel(int(i % 1000), int(i % 997), int(i & 15));
    } else {
        std::fprintf(stderr, "unknown call %s\n", what);
        return 2;
    }
    closegraph(ALL_WINDOWS);
    return int(sink & 0);
}
