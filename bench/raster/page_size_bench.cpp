// Whole-page fills at 640 x 480 (cache-resident), 1920 x 1080 and
// 3840 x 2160 (far beyond the caches) against memset and `rep stosd` with
// the same 32-bit colour; flood fills of an open 3840 x 2160 page against the
// scan-and-fill floor, and of a 1920 x 1080 maze against a plain span fill.
// Items are pixels.
#include "flood_floors.h"

#include "raster/raster.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tw::bench {
namespace {

// Times whole-page fills and flood fills on in-memory pages, setting the raster calls beside
// plainer routines that work on the same number of pixels. Each benchmark builds its SizedPage
// before the timed loop, paints that page again on every pass in the next colour, and reports page
// area times iterations as its item count. surface() lends a pointer into pixels with a row stride
// of w, so rows lie back to back and the flat routines can treat the page as one array. The
// registrations at the end choose the sizes and the names under which results are paired.
struct SizedPage {
    SizedPage(int w, int h) : w(w), h(h), pixels(size_t(w) * h) {}
    int w, h;
    std::vector<uint32_t> pixels;
    raster::Surface surface() { return {pixels.data(), w, h, w}; }
    raster::IRect clip() const { return {0, 0, w, h}; }
    int64_t area() const { return int64_t{w} * h; }
};

void fill_ours(benchmark::State& st, int w, int h) {
    SizedPage page(w, h);
    uint32_t v = 1;
    for (auto _ : st) {
        // The colour steps 1, 2, 3 and the mask keeps it within 24 bits, so two passes in a row
        // never store the same value.
        raster::fill_rect(page.surface(), page.clip(), 0, 0, page.w, page.h,
                          raster::Paint::solid(v++ & 0xFFFFFF));
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * page.area());
}

void fill_memset(benchmark::State& st, int w, int h) {
    SizedPage page(w, h);
    int v = 1;
    for (auto _ : st) {
        // memset repeats a single byte, so the first pass leaves 0x01010101 in each pixel. Its
        // length is in bytes: 640 x 480 is 307200 pixels, hence 1228800 bytes.
        std::memset(page.pixels.data(), v++ & 0xFF, page.pixels.size() * 4);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * page.area());
}

void fill_stosd_bench(benchmark::State& st, int w, int h) {
    SizedPage page(w, h);
    uint32_t v = 1;
    for (auto _ : st) {
        fill_stosd(page.pixels.data(), page.pixels.size(), v++ & 0xFFFFFF);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * page.area());
}

// Flood paints are masked to 0xFFFF and so can never equal this value. That lets one page be
// filled again and again without being redrawn: no pass adds border pixels.
constexpr uint32_t kBorder = 0xFFFFFF;

void flood_ours(benchmark::State& st, int w, int h) {
    SizedPage page(w, h);
    uint32_t v = 1;
    for (auto _ : st)
        benchmark::DoNotOptimize(raster::flood_fill(page.surface(), page.clip(), page.w / 2,
                                                    page.h / 2, kBorder,
                                                    raster::Paint::solid(v++ & 0xFFFF)));
    st.SetItemsProcessed(st.iterations() * page.area());
}

void flood_floor(benchmark::State& st, int w, int h) {
    SizedPage page(w, h);
    uint32_t v = 1;
    for (auto _ : st) {
        // This call gets a pixel count but no width, height or seed. It is comparable with a flood
        // fill only because no border pixel closes off part of this page.
        floor_flood_scan(page.pixels.data(), page.pixels.size(), kBorder, v++ & 0xFFFF);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * page.area());
}

constexpr int kMazeW = 1920, kMazeH = 1080;

// Each call builds a separate page, which lets maze_floor fill two of them independently and
// compare the results.
SizedPage maze() {
    SizedPage page(kMazeW, kMazeH);
    draw_maze(page.pixels.data(), page.w, page.h, kBorder, 0);
    return page;
}

void maze_ours(benchmark::State& st) {
    SizedPage page = maze();
    uint32_t v = 1;
    for (auto _ : st)
        raster::flood_fill(page.surface(), page.clip(), 1, 1, kBorder,
                           raster::Paint::solid(v++ & 0xFFFF));
    // Counts the whole page, border pixels included. maze_floor counts the same way, so the ratio
    // of the two rates is unaffected.
    st.SetItemsProcessed(st.iterations() * page.area());
}

void maze_floor(benchmark::State& st) {
    SizedPage page = maze(), check = maze();
    // Before any timing, both fills run once from the same seed with colour 7 and must leave
    // identical pages. A mismatch aborts the whole program, since a ratio between fills of
    // different areas would mean nothing.
    floor_flood_spans(page.pixels.data(), page.w, page.h, 1, 1, kBorder, 7);
    raster::flood_fill(check.surface(), check.clip(), 1, 1, kBorder, raster::Paint::solid(7));
    if (page.pixels != check.pixels) {
        std::fprintf(stderr, "maze: the span fill sets other pixels than ours\n");
        std::abort();
    }
    // Starts at 8 because the check has already left 7 in the page.
    uint32_t v = 8;
    for (auto _ : st) {
        floor_flood_spans(page.pixels.data(), page.w, page.h, 1, 1, kBorder, v++ & 0xFFFF);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * page.area());
}

// The first 640 is only the capture label; the width and height follow it. Name() replaces the
// generated name, and the part before the slash must match a goal key in raster_bench_main.cpp.
BENCHMARK_CAPTURE(fill_ours, 640, 640, 480)->Name("page640x480/tarnwick");
BENCHMARK_CAPTURE(fill_memset, 640, 640, 480)->Name("page640x480/memset");
BENCHMARK_CAPTURE(fill_stosd_bench, 640, 640, 480)->Name("page640x480/stosd");
BENCHMARK_CAPTURE(fill_ours, 1920, 1920, 1080)->Name("page1920x1080/tarnwick");
BENCHMARK_CAPTURE(fill_memset, 1920, 1920, 1080)->Name("page1920x1080/memset");
BENCHMARK_CAPTURE(fill_stosd_bench, 1920, 1920, 1080)->Name("page1920x1080/stosd");
BENCHMARK_CAPTURE(fill_ours, 3840, 3840, 2160)->Name("page3840x2160/tarnwick");
BENCHMARK_CAPTURE(fill_memset, 3840, 3840, 2160)->Name("page3840x2160/memset");
BENCHMARK_CAPTURE(fill_stosd_bench, 3840, 3840, 2160)->Name("page3840x2160/stosd");
BENCHMARK_CAPTURE(flood_ours, 3840, 3840, 2160)->Name("flood3840x2160/tarnwick");
BENCHMARK_CAPTURE(flood_floor, 3840, 3840, 2160)->Name("flood3840x2160/floor");
BENCHMARK(maze_ours)->Name("flood_maze1920x1080/tarnwick");
BENCHMARK(maze_floor)->Name("flood_maze1920x1080/floor");

} // namespace
} // namespace tw::bench
