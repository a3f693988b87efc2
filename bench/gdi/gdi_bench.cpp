// Drawing-context costs through handles, side by side with cairo and a plain
// store loop ("floor"); prints ours / reference rates at the end. Not built by
// default: bench/ belongs to the benchmark harness. Build by hand:
//   g++ -std=c++20 -O2 -I platform/include -I platform -I . tests/gdi/bench/gdi_bench.cpp
//     <tw_gdi, tw_raster, tw_kernel objects> $(pkg-config --cflags --libs cairo) -lbenchmark
#include "twplatform.h"
#include "gdi/dc.h"

#include "run_samples.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr int W = 640, H = 480;

// A memory device context with its own bitmap. The members are initialised in the order they are
// declared, and each needs the one before it, so they must not be reordered.
struct GdiPage {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bm = CreateCompatibleBitmap(dc, W, H);
    HGDIOBJ old = SelectObject(dc, bm);
    ~GdiPage() {
        // A bitmap cannot be deleted while it is selected, so the one the context started with is
        // put back first.
        SelectObject(dc, old);
        DeleteObject(bm);
        DeleteDC(dc);
    }
};

// The surface is declared before the context that draws on it, since cr is created from s.
struct CairoPage {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
    cairo_t* cr = cairo_create(s);
    CairoPage() {
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        cairo_set_source_rgb(cr, 1, 0, 0);
    }
    ~CairoPage() {
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    }
};

void pixel_tarnwick(benchmark::State& st) {
    GdiPage p;
    int x = 0, y = 0;
    for (auto _ : st) {
        SetPixelV(p.dc, x, y, RGB(255, 0, 0));
        // The walk goes along each row and then down, and starts over after 640 * 480 = 307200
        // pixels, so the coordinates stay on the page.
        if (++x == W) {
            x = 0;
            if (++y == H) y = 0;
        }
    }
    st.SetItemsProcessed(st.iterations());
}
void pixel_floor(benchmark::State& st) {
    std::vector<uint32_t> px(W * H);
    int x = 0, y = 0;
    for (auto _ : st) {
        // The test holds for each point of this walk; it is there so that the plain store also
        // pays for a bounds check, as a clipped pixel call would.
        if (x >= 0 && x < W && y >= 0 && y < H) px[y * W + x] = 0xFF0000;
        benchmark::DoNotOptimize(px.data());
        if (++x == W) {
            x = 0;
            if (++y == H) y = 0;
        }
    }
    st.SetItemsProcessed(st.iterations());
}
void pixel_cairo(benchmark::State& st) {
    CairoPage c;
    int x = 0, y = 0;
    for (auto _ : st) {
        cairo_rectangle(c.cr, x, y, 1, 1);
        cairo_fill(c.cr);
        if (++x == W) {
            x = 0;
            if (++y == H) y = 0;
        }
    }
    st.SetItemsProcessed(st.iterations());
}

void line50_tarnwick(benchmark::State& st) {
    GdiPage p;
    LOGBRUSH lb{BS_SOLID, RGB(255, 0, 0), 0};
    // A dash of 16 followed by a gap of 0 gives an unbroken line, yet the pen still has a
    // user-defined style.
    DWORD dash[] = {16, 0};
    HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL, 1, &lb,
                            2, dash);
    SelectObject(p.dc, pen);
    int i = 0;
    for (auto _ : st) {
        // y runs from 0 to 439, so the lower end, at y + 30, is at most 469 and stays within the
        // 480 rows.
        int y = i++ % (H - 40);
        // LineTo leaves the current position at its end point, so without this move each line
        // would start where the last one ended.
        MoveToEx(p.dc, 10, y, nullptr);
        LineTo(p.dc, 60, y + 30);
    }
    // SelectObject returns the pen it replaces, so this one statement takes the created pen out of
    // the context and then deletes it. It has to happen while the context still exists, before p
    // is destroyed.
    DeleteObject(SelectObject(p.dc, GetStockObject(BLACK_PEN)));
    st.SetItemsProcessed(st.iterations());
}
void line50_cairo(benchmark::State& st) {
    CairoPage c;
    cairo_set_line_width(c.cr, 1);
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_SQUARE);
    int i = 0;
    for (auto _ : st) {
        int y = i++ % (H - 40);
        cairo_move_to(c.cr, 10.5, y + 0.5);
        cairo_line_to(c.cr, 60.5, y + 30.5);
        cairo_stroke(c.cr);
    }
    st.SetItemsProcessed(st.iterations());
}

void bar50_tarnwick(benchmark::State& st) {
    GdiPage p;
    HBRUSH b = CreateSolidBrush(RGB(0, 0, 255));
    int i = 0;
    for (auto _ : st) {
        // The offset runs from 0 to 399; at 399 the rectangle covers (399, 199) to (449, 249),
        // still on the page. FillRect leaves out the right and bottom edges, so it fills 50 x 50
        // pixels, the size given to cairo.
        int o = i++ % 400;
        RECT r{o, o / 2, o + 50, o / 2 + 50};
        FillRect(p.dc, &r, b);
    }
    DeleteObject(b);
    st.SetItemsProcessed(st.iterations());
}
void bar50_cairo(benchmark::State& st) {
    CairoPage c;
    int i = 0;
    for (auto _ : st) {
        int o = i++ % 400;
        cairo_rectangle(c.cr, o, o / 2, 50, 50);
        cairo_fill(c.cr);
    }
    st.SetItemsProcessed(st.iterations());
}

void blit_page_tarnwick(benchmark::State& st) {
    GdiPage a, b;
    RECT all{0, 0, W, H};
    FillRect(a.dc, &all, (HBRUSH)GetStockObject(GRAY_BRUSH)); // real pixels, not zero pages
    FillRect(b.dc, &all, (HBRUSH)GetStockObject(GRAY_BRUSH));
    for (auto _ : st)
        BitBlt(b.dc, 0, 0, W, H, a.dc, 0, 0, SRCCOPY);
    // One item is a copy of the whole page, not a pixel.
    st.SetItemsProcessed(st.iterations());
}
void blit_page_cairo(benchmark::State& st) {
    CairoPage a, b;
    cairo_paint(a.cr);
    cairo_paint(b.cr);
    // The default operator blends the source over the page; SOURCE replaces the pixels, which is
    // what SRCCOPY does.
    cairo_set_operator(b.cr, CAIRO_OPERATOR_SOURCE);
    for (auto _ : st) {
        cairo_set_source_surface(b.cr, a.s, 0, 0);
        cairo_paint(b.cr);
    }
    st.SetItemsProcessed(st.iterations());
}

// Each benchmark is reported under its function's name, and main builds those names from a figure
// and a suffix. After a rename the lookup finds nothing and the ratio line goes missing without an
// error.
BENCHMARK(pixel_tarnwick);
BENCHMARK(pixel_floor);
BENCHMARK(pixel_cairo);
BENCHMARK(line50_tarnwick);
BENCHMARK(line50_cairo);
BENCHMARK(bar50_tarnwick);
BENCHMARK(bar50_cairo);
BENCHMARK(blit_page_tarnwick);
BENCHMARK(blit_page_cairo);
} // namespace

int main(int argc, char** argv) {
    tw::bench::SampleReporter rates;
    if (!tw::bench::run_benchmarks(argc, argv, rates)) return 1;
    for (const char* fig : {"pixel", "line50", "bar50", "blit_page"}) {
        std::string f = fig;
        const tw::bench::Samples* mine = rates.find(f + "_tarnwick");
        // A benchmark that did not run counts as rate 0, which the test below uses to skip the
        // line and to avoid dividing by zero.
        const double ours = mine ? mine->median_rate() : 0;
        // Only pixel has a floor version, so the other three figures print their cairo line alone.
        for (const char* ref : {"cairo", "floor"}) {
            const tw::bench::Samples* other = rates.find(f + "_" + ref);
            const double theirs = other ? other->median_rate() : 0;
            // These are rates and not times, so ours goes on top: 20 million items a second
            // against 10 million prints 2.00, and above 1 means faster than the reference.
            if (ours > 0 && theirs > 0)
                std::printf("%-10s tarnwick / %-5s = %6.2f\n", fig, ref, ours / theirs);
        }
    }
    benchmark::Shutdown();
}
