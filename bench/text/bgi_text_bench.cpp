// The BGI text path end to end (lock, alignment, drawing, refresh request)
// against cairo drawing the same string with the same face file at the same
// pixel size: outtextxy in TRIPLEX_FONT size 1 and DEFAULT_FONT size 2, and
// textwidth.
#include <benchmark/benchmark.h>

#include "cairo_text.h"
#include "text/face_match.h"
#include "graphics.h"
#include "ratio_report.h"
#include "tarnwick_test.h"
#include "tw/text.h"

namespace {

// Times outtextxy and textwidth on one shared headless window, and the same string drawn or
// measured through CairoText. A Style ties the two sides together: the BGI side passes its font
// and size to settextstyle, while the cairo side uses the remaining fields to find and scale a
// face. Window creation, style selection and face loading all happen before the timed loops. main
// then pairs the results by name.
constexpr const char* text = "Uso de doble buffer!"; // 20 characters

struct Style {
    int font, size;
    const char* face; // what the library asks for, for the cairo side
    int weight;
    unsigned pitch_family;
    int height, width;
};
constexpr Style triplex1{TRIPLEX_FONT, 1, "Times New Roman", 400, VARIABLE_PITCH | FF_ROMAN,
                         18,           13};
constexpr Style default2{DEFAULT_FONT, 2, "Console", 700, FIXED_PITCH, 16, 16};

int window() {
    // The static initialiser runs once, so all BGI benchmarks share this window. Headless mode has
    // to be chosen before initwindow. A negative result is kept too, and each later caller then
    // skips.
    static int w = [] {
        twtest_use_headless();
        return initwindow(640, 480, "bench", 0, 0, true, false);
    }();
    return w;
}

void bgi_outtextxy(benchmark::State& state, const Style& s) {
    if (window() < 0) return state.SkipWithError("no window");
    // The text style outlives a benchmark on the shared window, so each one sets its own before
    // timing.
    settextstyle(s.font, HORIZ_DIR, s.size);
    int i = 0;
    for (auto _ : state) {
        // The masks keep x in 10..73 and y in 10..265, so the text moves on each pass yet starts
        // well inside the 640 x 480 window. At i = 64, x is back at 10 while y is 74.
        outtextxy(10 + (i & 63), 10 + (i & 255), text);
        ++i;
    }
}

void cairo_show_text(benchmark::State& state, const Style& s) {
    auto file = tw::text::match_face(s.face, s.weight, false, s.pitch_family);
    // With no matching face the constructor still runs, on an empty path, and ok() decides whether
    // to skip.
    CairoText c(file ? file->path : "", s.height, s.width, 640, 480);
    if (!c.ok()) return state.SkipWithError("cairo could not load the face");
    int i = 0;
    for (auto _ : state) {
        c.draw(10 + (i & 63), 30 + (i & 255), text);
        ++i;
    }
}

void bgi_textwidth(benchmark::State& state, const Style& s) {
    if (window() < 0) return state.SkipWithError("no window");
    settextstyle(s.font, HORIZ_DIR, s.size);
    for (auto _ : state)
        benchmark::DoNotOptimize(textwidth(text));
}

void cairo_text_width(benchmark::State& state, const Style& s) {
    auto file = tw::text::match_face(s.face, s.weight, false, s.pitch_family);
    // Nothing is drawn here, only measured, so a 64 x 64 surface is enough.
    CairoText c(file ? file->path : "", s.height, s.width, 64, 64);
    if (!c.ok()) return state.SkipWithError("cairo could not load the face");
    for (auto _ : state)
        benchmark::DoNotOptimize(c.width(text));
}

BENCHMARK_CAPTURE(bgi_outtextxy, triplex1, triplex1);
BENCHMARK_CAPTURE(cairo_show_text, triplex1, triplex1);
BENCHMARK_CAPTURE(bgi_outtextxy, default2, default2);
BENCHMARK_CAPTURE(cairo_show_text, default2, default2);
BENCHMARK_CAPTURE(bgi_textwidth, triplex1, triplex1);
BENCHMARK_CAPTURE(cairo_text_width, triplex1, triplex1);

} // namespace

int main(int argc, char** argv) {
    // Each name is function/label as registered above, with the measured side first. A reference
    // taking twice as long prints as 2.
    return run_with_ratios(argc, argv,
                           {{"bgi_outtextxy/triplex1", "cairo_show_text/triplex1"},
                            {"bgi_outtextxy/default2", "cairo_show_text/default2"},
                            {"bgi_textwidth/triplex1", "cairo_text_width/triplex1"}});
}
