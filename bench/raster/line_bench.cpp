// One-pixel lines of about 50 and 600 pixels.
#include "bench_page.h"
#include "floor_loops.h"

#include <benchmark/benchmark.h>

namespace tw::bench {
namespace {

// A power of two, since the loops wrap their index with a mask of kLines - 1.
constexpr int kLines = 1024;

// Shared by the 50 and 600 pixel figures, which pass their length at registration. Segments are
// made before the loop, so the timed part is building a two-point array and drawing it; one item
// is one line.
void lines_tarnwick(benchmark::State& st, int length) {
    Page page;
    const auto segs = random_segments(kLines, length);
    raster::Pen pen;
    const raster::Paint paint = raster::Paint::solid(0xFF8000);
    size_t i = 0;
    for (auto _ : st) {
        const Seg& s = segs[i++ & (kLines - 1)];
        const raster::Point64 pts[2] = {s.a, s.b};
        raster::polyline(page.surface, page.clip, pts, 2, pen, paint);
    }
    benchmark::DoNotOptimize(page.pixels.data());
    st.SetItemsProcessed(st.iterations());
}

void lines_cairo(benchmark::State& st, int length) {
    Page page;
    const auto segs = random_segments(kLines, length);
    cairo_t* cr = page.cairo();
    cairo_colour(cr, 0xFF8000);
    size_t i = 0;
    for (auto _ : st) {
        const Seg& s = segs[i++ & (kLines - 1)];
        // Whole numbers in cairo's coordinates are pixel corners, so half a pixel is added to aim
        // at centres: pixel (10, 20) covers 10 to 11 and 20 to 21, with its centre at (10.5,
        // 20.5).
        cairo_move_to(cr, s.a.x + 0.5, s.a.y + 0.5);
        cairo_line_to(cr, s.b.x + 0.5, s.b.y + 0.5);
        // Stroking clears the path, so the next iteration starts with an empty one and draws a
        // single segment.
        cairo_stroke(cr);
    }
    cairo_surface_flush(cairo_get_target(cr));
    st.SetItemsProcessed(st.iterations());
}

// floor_line steps through memory without clipping, so both ends of a segment must lie on the
// page. It leaves out the end point.
void lines_floor(benchmark::State& st, int length) {
    Page page;
    const auto segs = random_segments(kLines, length);
    size_t i = 0;
    for (auto _ : st)
        floor_line(page.pixels.data(), segs[i++ & (kLines - 1)], 0xFF8000);
    benchmark::DoNotOptimize(page.pixels.data());
    st.SetItemsProcessed(st.iterations());
}

// Width-3 lines of about 50 pixels (square caps, as cairo's square cap).
void wide_tarnwick(benchmark::State& st) {
    Page page;
    const auto segs = random_segments(kLines, 50);
    raster::Pen pen;
    // Has to agree with the cairo_set_line_width call in wide_cairo, or the two rows of the figure
    // would measure different work.
    pen.width = 3;
    const raster::Paint paint = raster::Paint::solid(0xFF8000);
    size_t i = 0;
    for (auto _ : st) {
        const Seg& s = segs[i++ & (kLines - 1)];
        const raster::Point64 pts[2] = {s.a, s.b};
        raster::polyline(page.surface, page.clip, pts, 2, pen, paint);
    }
    benchmark::DoNotOptimize(page.pixels.data());
    st.SetItemsProcessed(st.iterations());
}

void wide_cairo(benchmark::State& st) {
    Page page;
    const auto segs = random_segments(kLines, 50);
    cairo_t* cr = page.cairo();
    cairo_colour(cr, 0xFF8000);
    // Set once before the loop: the width is part of the cairo context's state and survives each
    // stroke.
    cairo_set_line_width(cr, 3);
    size_t i = 0;
    for (auto _ : st) {
        const Seg& s = segs[i++ & (kLines - 1)];
        cairo_move_to(cr, double(s.a.x), double(s.a.y));
        cairo_line_to(cr, double(s.b.x), double(s.b.y));
        cairo_stroke(cr);
    }
    cairo_surface_flush(cairo_get_target(cr));
    st.SetItemsProcessed(st.iterations());
}

// A line a million pixels wide from far outside: one page of pixels, so the
// page fill is its floor.
void million_tarnwick(benchmark::State& st) {
    Page page;
    raster::Pen pen;
    pen.width = 1000000;
    const raster::Paint paint = raster::Paint::solid(0x304050);
    // The ends are 4000000000 apart in x, more than a 32-bit int holds, so differences need 64
    // bits. Near x = 0 the line passes y = 550, and half its width is 500000, so it reaches far
    // past the page above and below.
    const raster::Point64 pts[2] = {{-2000000000, 500}, {2000000000, 600}};
    for (auto _ : st) {
        raster::polyline(page.surface, page.clip, pts, 2, pen, paint);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

void million_floor(benchmark::State& st) {
    Page page;
    for (auto _ : st) {
        // Same colour as million_tarnwick and the whole page, which is what remains of the wide
        // line after clipping.
        floor_box(page.pixels.data(), 0, 0, kPageW, kPageH, 0x304050);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// Neither this figure nor "million-wide" has an entry in the goals of raster_bench_main, so their
// goal column shows "-".
BENCHMARK(wide_tarnwick)->Name("wide3-line50/tarnwick");
BENCHMARK(wide_cairo)->Name("wide3-line50/cairo");
BENCHMARK(million_tarnwick)->Name("million-wide/tarnwick")->Unit(benchmark::kMicrosecond);
BENCHMARK(million_floor)->Name("million-wide/floor")->Unit(benchmark::kMicrosecond);
// The last argument becomes length. Name() replaces the generated name, which would begin with the
// function's name and so put each implementation under a figure of its own.
BENCHMARK_CAPTURE(lines_tarnwick, "line50/tarnwick", 50)->Name("line50/tarnwick");
BENCHMARK_CAPTURE(lines_cairo, "line50/cairo", 50)->Name("line50/cairo");
BENCHMARK_CAPTURE(lines_floor, "line50/floor", 50)->Name("line50/floor");
BENCHMARK_CAPTURE(lines_tarnwick, "line600/tarnwick", 600)->Name("line600/tarnwick");
BENCHMARK_CAPTURE(lines_cairo, "line600/cairo", 600)->Name("line600/cairo");
BENCHMARK_CAPTURE(lines_floor, "line600/floor", 600)->Name("line600/floor");

} // namespace
} // namespace tw::bench
