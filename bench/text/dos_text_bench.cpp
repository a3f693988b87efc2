// Stroked text of 20 characters on the DOS display (outtextxy in
// TRIPLEX_FONT) against the same text in the TrueType face the Windows
// display draws TRIPLEX_FONT with, at the same size (TextOutA on the page
// under the same lock and repaint request, as its outtextxy does); goal no
// slower. Also DEFAULT_FONT's 8 x 8 bitmap font against its TrueType face.
#include <benchmark/benchmark.h>

#include "graphics.h"
#include "ratio_report.h"
#include "state/page_lock.h"
#include "tarnwick_test.h"

namespace {

constexpr const char* text = "Uso de doble buffer!"; // 20 characters

int window() {
    static int w = [] {
        BGI__SelectDosDisplay();
        twtest_use_headless();
        return initwindow(640, 480, "bench", 0, 0, false, false);
    }();
    return w;
}

void dos_outtextxy(benchmark::State& state, int font, int size) {
    if (window() < 0) return state.SkipWithError("no window");
    settextstyle(font, HORIZ_DIR, size);
    int i = 0;
    for (auto _ : state) {
        outtextxy(10 + (i & 63), 10 + (i & 255), text);
        ++i;
    }
}

// The page's font is the TrueType face settextstyle made for the Windows
// display; drawn transparent, as the DOS display draws.
void truetype_outtextxy(benchmark::State& state, int font, int size) {
    if (window() < 0) return state.SkipWithError("no window");
    settextstyle(font, HORIZ_DIR, size);
    int i = 0;
    for (auto _ : state) {
        {
            PageLock lock;
            SetBkMode(lock.dc(), TRANSPARENT);
            TextOutA(lock.dc(), 10 + (i & 63), 10 + (i & 255), text, 20);
        }
        RefreshWindow(NULL);
        ++i;
    }
}

BENCHMARK_CAPTURE(dos_outtextxy, triplex1, TRIPLEX_FONT, 1);
BENCHMARK_CAPTURE(truetype_outtextxy, triplex1, TRIPLEX_FONT, 1);
BENCHMARK_CAPTURE(dos_outtextxy, triplex4, TRIPLEX_FONT, 4);
BENCHMARK_CAPTURE(truetype_outtextxy, triplex4, TRIPLEX_FONT, 4);
BENCHMARK_CAPTURE(dos_outtextxy, default1, DEFAULT_FONT, 1);
BENCHMARK_CAPTURE(truetype_outtextxy, default1, DEFAULT_FONT, 1);

} // namespace

int main(int argc, char** argv) {
    return run_with_ratios(argc, argv,
                           {{"dos_outtextxy/triplex1", "truetype_outtextxy/triplex1"},
                            {"dos_outtextxy/triplex4", "truetype_outtextxy/triplex4"},
                            {"dos_outtextxy/default1", "truetype_outtextxy/default1"}});
}
