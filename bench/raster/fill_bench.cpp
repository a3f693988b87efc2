// 50 x 50 bars, whole-page fills and single pixels.
#include "bench_page.h"
#include "floor_loops.h"
#include "flood_floors.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace tw::bench {
namespace {

// Must stay a power of two: the loops wrap their index with i & (kBoxes - 1), so index 1023 is
// followed by 0 without a division. With 1000 the mask 999 would leave some corners unused.
constexpr int kBoxes = 1024;

// The corners are drawn before the loop, so the timed part is a table lookup and one fill. One
// item is one bar, which lets the ratio table set items per second against cairo and the plain
// loop.
void bar_tarnwick(benchmark::State& st) {
    Page page;
    const auto at = random_corners(kBoxes, 50, 50);
    const raster::Paint paint = raster::Paint::solid(0x00A0FF);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kBoxes - 1)];
        // This call takes two corners, where cairo and floor_box take a width and a height: for p
        // = (10, 20) it passes 10, 20, 60, 70 and they get 10, 20, 50, 50.
        raster::fill_rect(page.surface, page.clip, p.x, p.y, p.x + 50, p.y + 50, paint);
    }
    benchmark::DoNotOptimize(page.pixels.data());
    st.SetItemsProcessed(st.iterations());
}

void bar_cairo(benchmark::State& st) {
    Page page;
    const auto at = random_corners(kBoxes, 50, 50);
    cairo_t* cr = page.cairo();
    cairo_colour(cr, 0x00A0FF);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kBoxes - 1)];
        cairo_rectangle(cr, double(p.x), double(p.y), 50, 50);
        // cairo_fill also clears the current path. With cairo_fill_preserve the rectangles would
        // pile up and each iteration would fill all the earlier ones again.
        cairo_fill(cr);
    }
    // Placed after the loop so that finishing pending drawing is not timed.
    cairo_surface_flush(cairo_get_target(cr));
    st.SetItemsProcessed(st.iterations());
}

void bar_floor(benchmark::State& st) {
    Page page;
    const auto at = random_corners(kBoxes, 50, 50);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kBoxes - 1)];
        // floor_box does not clip, so the corners must leave room for the whole 50 x 50 box on the
        // page.
        floor_box(page.pixels.data(), p.x, p.y, 50, 50, 0x00A0FF);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

void page_tarnwick(benchmark::State& st) {
    Page page;
    const raster::Paint paint = raster::Paint::solid(0x102030);
    for (auto _ : st) {
        raster::fill_rect(page.surface, page.clip, 0, 0, kPageW, kPageH, paint);
        // Each iteration writes the same pixels; the barrier tells the compiler that memory may be
        // read here, so that it does not treat earlier fills as dead stores.
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
    st.SetBytesProcessed(st.iterations() * int64_t{kPageW} * kPageH * 4);
}

void page_cairo(benchmark::State& st) {
    Page page;
    cairo_t* cr = page.cairo();
    cairo_colour(cr, 0x102030);
    for (auto _ : st) {
        cairo_rectangle(cr, 0, 0, kPageW, kPageH);
        cairo_fill(cr);
    }
    cairo_surface_flush(cairo_get_target(cr));
    st.SetItemsProcessed(st.iterations());
    st.SetBytesProcessed(st.iterations() * int64_t{kPageW} * kPageH * 4);
}

void page_memset(benchmark::State& st) {
    Page page;
    for (auto _ : st) {
        // memset repeats one byte, so the page becomes 0x20202020 and not the 0x102030 of the
        // other page fills, whose bytes differ and need a 32-bit store.
        std::memset(page.pixels.data(), 0x20, page.pixels.size() * 4);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
    st.SetBytesProcessed(st.iterations() * int64_t{kPageW} * kPageH * 4);
}

void page_stosd(benchmark::State& st) {
    Page page;
    for (auto _ : st) {
        fill_stosd(page.pixels.data(), page.pixels.size(), 0x102030);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
    st.SetBytesProcessed(st.iterations() * int64_t{kPageW} * kPageH * 4);
}

constexpr int kPoints = 4096;

std::vector<raster::Point64> random_points() {
    return random_corners(kPoints, 1, 1, 3);
}

void pixel_tarnwick(benchmark::State& st) {
    Page page;
    const auto at = random_points();
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kPoints - 1)];
        raster::set_pixel(page.surface, page.clip, p.x, p.y, 0xFFFFFF);
    }
    benchmark::DoNotOptimize(page.pixels.data());
    st.SetItemsProcessed(st.iterations());
}

void pixel_cairo(benchmark::State& st) {
    Page page;
    const auto at = random_points();
    cairo_t* cr = page.cairo();
    cairo_colour(cr, 0xFFFFFF);
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kPoints - 1)];
        cairo_rectangle(cr, double(p.x), double(p.y), 1, 1);
        cairo_fill(cr);
    }
    cairo_surface_flush(cairo_get_target(cr));
    st.SetItemsProcessed(st.iterations());
}

void pixel_floor(benchmark::State& st) {
    Page page;
    const auto at = random_points();
    size_t i = 0;
    for (auto _ : st) {
        const raster::Point64 p = at[i++ & (kPoints - 1)];
        // Indexes the packed page directly, row times page width plus column, with no bounds
        // check: the points have to lie on the page.
        page.pixels[p.y * kPageW + p.x] = 0xFFFFFF;
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// The ratio table splits a name at its last slash: "bar50" is the figure that groups the rows and
// finds the goal, "tarnwick" the implementation. Renaming either half breaks that match.
BENCHMARK(bar_tarnwick)->Name("bar50/tarnwick");
BENCHMARK(bar_cairo)->Name("bar50/cairo");
BENCHMARK(bar_floor)->Name("bar50/floor");
BENCHMARK(page_tarnwick)->Name("fullpage/tarnwick");
BENCHMARK(page_cairo)->Name("fullpage/cairo");
BENCHMARK(page_memset)->Name("fullpage/memset");
BENCHMARK(page_stosd)->Name("fullpage/stosd");
BENCHMARK(pixel_tarnwick)->Name("pixel/tarnwick");
BENCHMARK(pixel_cairo)->Name("pixel/cairo");
BENCHMARK(pixel_floor)->Name("pixel/floor");

} // namespace
} // namespace tw::bench
