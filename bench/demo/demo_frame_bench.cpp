// One frame of the animation demo, everything but its 20 ms delay, on a
// 500 x 500 and a 1920 x 1080 window of the headless screen, against cairo
// drawing the same frame on an image surface. Two measures:
//   shown:1  drawing, page swap and the window thread's paint
//            until it is on the screen; cairo copies its page to a screen
//            buffer
//   shown:0  the drawing calls and the swap only (the paint runs while the
//            clock is stopped, as it runs during the demo's delay); cairo
//            draws only
#include "bench_ratios.h"
#include "demo_scene.h"

#include <benchmark/benchmark.h>
#include <cairo.h>
#include <graphics.h>
#include <tarnwick_test.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using tw::bench::demo_caption;
using tw::bench::demo_ring;
using tw::bench::Motion;
constexpr double pi = 3.141592653589793;

void BM_DemoFrame(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    twtest_use_headless();
    int window = initwindow(int(state.range(1)), int(state.range(2)));
    tw::bench::DemoScene scene;
    int page = 0;
    for (auto _ : state) {
        scene.draw(page);
        page = 1 - page;
        swapbuffers();
        // The frame is on the screen once the window thread has painted it.
        if (!shown) state.PauseTiming();
        twtest_wait_idle(window, 5000);
        if (!shown) state.ResumeTiming();
        scene.step();
    }
    closegraph(window);
}
#define DEMO_SIZES(b)                                                                              \
    b->ArgNames({"shown", "w", "h"})                                                               \
        ->Args({1, 500, 500})                                                                      \
        ->Args({0, 500, 500})                                                                      \
        ->Args({1, 1920, 1080})                                                                    \
        ->Args({0, 1920, 1080})                                                                    \
        ->Unit(benchmark::kMicrosecond)
DEMO_SIZES(BENCHMARK(BM_DemoFrame));

void set_rgb(cairo_t* cr, uint32_t rgb) {
    cairo_set_source_rgb(cr, (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0,
                         (rgb & 0xFF) / 255.0);
}

void BM_DemoFrameCairo(benchmark::State& state) {
    const bool shown = state.range(0) != 0;
    const int w = int(state.range(1)), h = int(state.range(2));
    cairo_surface_t* pages[2] = {cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h),
                                 cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)};
    std::vector<uint32_t> screen(static_cast<size_t>(w) * h);
    cairo_t* cr[2] = {cairo_create(pages[0]), cairo_create(pages[1])};
    cairo_font_options_t* fo = cairo_font_options_create();
    cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_NONE);
    for (cairo_t* c : cr) {
        cairo_set_antialias(c, CAIRO_ANTIALIAS_NONE);
        cairo_set_line_width(c, 1.0);
        cairo_select_font_face(c, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(c, 16);
        cairo_set_font_options(c, fo);
    }
    const int max = w - 1, max_y = h - 1;
    Motion m;
    m.start(max, max_y);
    cairo_text_extents_t ext;
    cairo_text_extents(cr[0], demo_caption, &ext);
    m.text_w = static_cast<int>(ext.x_advance);
    m.text_h = 16;
    const auto centres = demo_ring(max);
    int page = 0;
    for (auto _ : state) {
        cairo_t* c = cr[1 - page];
        cairo_set_source_rgb(c, 0, 0, 0);
        cairo_paint(c);
        set_rgb(c, 0x8080FF);
        for (auto [x, y] : centres) {
            cairo_new_sub_path(c);
            cairo_arc(c, x + 0.5, y + 0.5, 50, 0, 2 * pi);
        }
        cairo_stroke(c);
        set_rgb(c, 0xFFFF00);
        cairo_arc(c, m.circle_x + 0.5, m.circle_y + 0.5, m.circle_r, 0, 2 * pi);
        cairo_stroke(c);
        set_rgb(c, 0x80FF80);
        int l = max / 2 - m.radio, t = max_y / 2 - m.radio, r = max / 2 + m.radio,
            b = max_y / 2 + m.radio;
        cairo_rectangle(c, l + 0.5, t + 0.5, r - l, b - t);
        cairo_rectangle(c, l + 3.5, t + 3.5, r - l - 6, b - t - 6);
        cairo_stroke(c);
        cairo_move_to(c, m.text_x, m.text_y + 12);
        cairo_show_text(c, demo_caption);
        cairo_surface_flush(pages[1 - page]);
        // Showing the page: the copy to the screen that a paint makes.
        if (shown)
            std::memcpy(screen.data(), cairo_image_surface_get_data(pages[1 - page]),
                        screen.size() * 4);
        benchmark::ClobberMemory();
        page = 1 - page;
        m.step(max, max_y);
    }
    cairo_font_options_destroy(fo);
    for (int i = 0; i < 2; i++) {
        cairo_destroy(cr[i]);
        cairo_surface_destroy(pages[i]);
    }
}
DEMO_SIZES(BENCHMARK(BM_DemoFrameCairo));

// The frame's largest part on its own: the forty circles of the ring.
void BM_DemoRing(benchmark::State& state) {
    twtest_use_headless();
    int window = initwindow(500, 500);
    setactivepage(1);
    setcolor(LIGHTBLUE);
    const auto centres = demo_ring(getmaxx());
    for (auto _ : state) {
        for (auto [x, y] : centres)
            circle(x, y, 50);
    }
    closegraph(window);
}
BENCHMARK(BM_DemoRing)->Unit(benchmark::kMicrosecond);

void BM_DemoRingCairo(benchmark::State& state) {
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 500, 500);
    cairo_t* c = cairo_create(page);
    cairo_set_antialias(c, CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(c, 1.0);
    set_rgb(c, 0x8080FF);
    const auto centres = demo_ring(499);
    for (auto _ : state) {
        for (auto [x, y] : centres) {
            cairo_new_sub_path(c);
            cairo_arc(c, x + 0.5, y + 0.5, 50, 0, 2 * pi);
        }
        cairo_stroke(c);
        cairo_surface_flush(page);
    }
    cairo_destroy(c);
    cairo_surface_destroy(page);
}
BENCHMARK(BM_DemoRingCairo)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return run_benchmarks_with_ratios(
        argc, argv,
        {{"BM_DemoFrame/shown:1/w:500/h:500", "BM_DemoFrameCairo/shown:1/w:500/h:500"},
         {"BM_DemoFrame/shown:0/w:500/h:500", "BM_DemoFrameCairo/shown:0/w:500/h:500"},
         {"BM_DemoFrame/shown:1/w:1920/h:1080", "BM_DemoFrameCairo/shown:1/w:1920/h:1080"},
         {"BM_DemoFrame/shown:0/w:1920/h:1080", "BM_DemoFrameCairo/shown:0/w:1920/h:1080"},
         {"BM_DemoRing", "BM_DemoRingCairo"}});
}
