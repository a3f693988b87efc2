// The small BGI calls programs make by the million, each as one whole call
// on the shown page of a 1920 x 1080 headless window (refreshing on), against
// its floor: one store or load of the same pixel in a plain array, pixman's
// 1 x 1 fill, or putpixel itself for the setters. Goals: putpixel and
// getpixel within 8 times their floor and ahead of pixman (ratio to the
// store at least 0.125, to pixman at least 1), a 1-pixel line within 12
// times two stores, each setter with a style already used within 3 times a
// putpixel (ratio at least 0.33).
#include "bench_ratios.h"

#include "graphics.h"
#include "tarnwick_test.h"

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kW = 1920, kH = 1080;

void open_window() {
    static const bool opened = [] {
        twtest_use_headless();
        return initwindow(kW, kH, "calls", 0, 0, false, false) >= 0;
    }();
    (void)opened;
}

std::vector<uint32_t>& plain() {
    static std::vector<uint32_t> pixels(size_t{kW} * kH);
    return pixels;
}

// The floors: one call each, as the library's calls are.
__attribute__((noinline)) void store_pixel(int x, int y, uint32_t c) {
    plain()[size_t(y) * kW + size_t(x)] = c;
    benchmark::ClobberMemory();
}
__attribute__((noinline)) uint32_t load_pixel(int x, int y) {
    return plain()[size_t(y) * kW + size_t(x)];
}

// Places spread over the page, as a loop of calls meets them.
inline int px(size_t i) {
    return int(i % 1000);
}
inline int py(size_t i) {
    return int(i % 997);
}

void BM_putpixel(benchmark::State& st) {
    open_window();
    size_t i = 0;
    for (auto _ : st) {
        putpixel(px(i), py(i), int(i & 15));
        ++i;
    }
}

void BM_store(benchmark::State& st) {
    size_t i = 0;
    for (auto _ : st) {
        store_pixel(px(i), py(i), uint32_t(i & 15));
        ++i;
    }
}

void BM_pixman_fill(benchmark::State& st) {
    std::vector<uint32_t>& bits = plain();
    size_t i = 0;
    for (auto _ : st) {
        pixman_fill(bits.data(), kW, 32, px(i), py(i), 1, 1, uint32_t(i & 15));
        ++i;
    }
}

void BM_getpixel(benchmark::State& st) {
    open_window();
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(getpixel(px(i), py(i)));
        ++i;
    }
}

void BM_load(benchmark::State& st) {
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(load_pixel(px(i), py(i)));
        ++i;
    }
}

void BM_line1(benchmark::State& st) {
    open_window();
    size_t i = 0;
    for (auto _ : st) {
        line(px(i), py(i), px(i) + 1, py(i));
        ++i;
    }
}

void BM_two_stores(benchmark::State& st) {
    size_t i = 0;
    for (auto _ : st) {
        store_pixel(px(i), py(i), 15);
        store_pixel(px(i) + 1, py(i), 15);
        ++i;
    }
}

void BM_setcolor_two(benchmark::State& st) {
    open_window();
    size_t i = 0;
    for (auto _ : st)
        setcolor((i++ & 1) ? YELLOW : LIGHTRED);
    setcolor(WHITE);
}

void BM_setfillstyle_same(benchmark::State& st) {
    open_window();
    for (auto _ : st)
        setfillstyle(SOLID_FILL, LIGHTRED);
}

void BM_setlinestyle_same(benchmark::State& st) {
    open_window();
    for (auto _ : st)
        setlinestyle(DASHED_LINE, 0, 1);
    setlinestyle(SOLID_LINE, 0, 1);
}

void BM_settextstyle_same(benchmark::State& st) {
    open_window();
    for (auto _ : st)
        settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 2);
}

} // namespace

BENCHMARK(BM_putpixel);
BENCHMARK(BM_store);
BENCHMARK(BM_pixman_fill);
BENCHMARK(BM_getpixel);
BENCHMARK(BM_load);
BENCHMARK(BM_line1);
BENCHMARK(BM_two_stores);
BENCHMARK(BM_setcolor_two);
BENCHMARK(BM_setfillstyle_same);
BENCHMARK(BM_setlinestyle_same);
BENCHMARK(BM_settextstyle_same);

int main(int argc, char** argv) {
    return run_benchmarks_with_ratios(argc, argv,
                                      {{"BM_putpixel", "BM_store"},
                                       {"BM_putpixel", "BM_pixman_fill"},
                                       {"BM_getpixel", "BM_load"},
                                       {"BM_line1", "BM_two_stores"},
                                       {"BM_setcolor_two", "BM_putpixel"},
                                       {"BM_setfillstyle_same", "BM_putpixel"},
                                       {"BM_setlinestyle_same", "BM_putpixel"},
                                       {"BM_settextstyle_same", "BM_putpixel"}});
}
