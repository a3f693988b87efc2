// Circles of radius 50 (solid, dotted, and dashed with a pen of width 3),
// random 10-point filled polygons in 200 x 200 and the flood fill of a
// 1920 x 1080 area: ours ("tarnwick") against cairo and against a plain
// hand-written loop ("floor") that computes and sets the same pixels (checked
// once before timing). Items are figures; for the flood fill, pixels. A
// dotted circle of radius 2000000000 crossing the page has no reference: its
// time shows that only the visible part costs.
#include "bench_page.h"
#include "flood_floors.h"
#include "floor_loops.h"
#include "outline_floors.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tw::bench {
namespace {

using raster::Point64;

constexpr int kFigures = 256;
constexpr uint32_t kInk = 0xFFFFFF, kPaint = 0x808080;

void same_or_die(const Page& a, const Page& b, const char* what) {
    if (a.pixels != b.pixels) {
        std::fprintf(stderr, "%s: the floor loop sets other pixels than ours\n", what);
        std::abort();
    }
}

// Circles: centres of radius-50 circles inside the page.
std::vector<Point64> circle_centres() {
    auto c = random_corners(kFigures, 101, 101, 7);
    for (auto& p : c)
        p = {p.x + 50, p.y + 50};
    return c;
}

void circle_ours(Page& page, Point64 c) {
    static const raster::Pen pen;
    static const raster::Paint ink = raster::Paint::solid(kInk);
    raster::ellipse(page.surface, page.clip, {c.x - 50, c.y - 50, c.x + 50, c.y + 50}, &pen, &ink,
                    nullptr);
}

// The midpoint-style loop of outline_floors.h.
void circle_floor(Page& page, Point64 c) {
    floor_circle_outline(page.pixels.data(), c.x, c.y, 50, kInk);
}

void circles_tarnwick(benchmark::State& st) {
    Page page;
    const auto at = circle_centres();
    size_t i = 0;
    for (auto _ : st)
        circle_ours(page, at[i++ % kFigures]);
    benchmark::DoNotOptimize(page.pixels.data());
    st.SetItemsProcessed(st.iterations());
}

// cairo's speed on curves depends on its tolerance: 0.1 by default, 0.5 as
// a program after speed would set it.
void circles_cairo(benchmark::State& st, double tolerance) {
    Page page;
    const auto at = circle_centres();
    cairo_t* cr = page.cairo();
    cairo_colour(cr, kInk);
    cairo_set_tolerance(cr, tolerance);
    size_t i = 0;
    for (auto _ : st) {
        const Point64 c = at[i++ % kFigures];
        cairo_new_path(cr);
        cairo_arc(cr, double(c.x) + 0.5, double(c.y) + 0.5, 50, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    cairo_surface_flush(cairo_get_target(cr));
    cairo_set_tolerance(cr, 0.1);
    st.SetItemsProcessed(st.iterations());
}

void circles_floor(benchmark::State& st) {
    Page page;
    const auto at = circle_centres();
    {
        Page a, b;
        circle_ours(a, at[0]);
        circle_floor(b, at[0]);
        same_or_die(a, b, "circle50");
    }
    size_t i = 0;
    for (auto _ : st) {
        circle_floor(page, at[i++ % kFigures]);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// Dotted circles (DOTTED: 4 pixels on, 3 off, counter-clockwise from the
// right end of the axis).
const raster::Pen& dotted_pen() {
    static const raster::Pen pen{1, {3, 4}};
    return pen;
}

void dotted_ours(Page& page, Point64 c) {
    static const raster::Paint ink = raster::Paint::solid(kInk);
    raster::ellipse(page.surface, page.clip, {c.x - 50, c.y - 50, c.x + 50, c.y + 50},
                    &dotted_pen(), &ink, nullptr);
}

// Plain loop: walks the outline quarter by quarter (upper right from the axis
// up, upper left down to the axis, lower left down, lower right up again),
// counting steps; the centre column and row go to one quarter each.
void dotted_floor(Page& page, Point64 c) {
    constexpr int r = 50;
    int k[r + 2];
    int x = r;
    for (int y = 0; y <= r; ++y) {
        while (x * x + y * y > r * r + r)
            --x;
        k[y] = x;
    }
    k[r + 1] = -1;
    uint32_t* const px = page.pixels.data();
    int step = 0;
    auto put = [&](int dx, int dy) {
        if (step++ % 7 <= 3) px[(c.y + dy) * kPageW + c.x + dx] = kInk;
    };
    auto from = [&](int y) { return std::min(k[y + 1] + 1, k[y]); };
    for (int y = 0; y <= r; ++y)
        for (int i = k[y]; i >= from(y) && i > 0; --i)
            put(i, -y);
    for (int y = r; y >= 1; --y)
        for (int i = from(y); i <= k[y]; ++i)
            put(-i, -y);
    for (int y = 0; y <= r; ++y)
        for (int i = k[y]; i >= from(y) && i > 0; --i)
            put(-i, y);
    for (int y = r; y >= 1; --y)
        for (int i = from(y); i <= k[y]; ++i)
            put(i, y);
}

void dotted_tarnwick(benchmark::State& st) {
    Page page;
    const auto at = circle_centres();
    size_t i = 0;
    for (auto _ : st)
        dotted_ours(page, at[i++ % kFigures]);
    benchmark::DoNotOptimize(page.pixels.data());
    st.SetItemsProcessed(st.iterations());
}

void dotted_cairo(benchmark::State& st) {
    Page page;
    const auto at = circle_centres();
    cairo_t* cr = page.cairo();
    cairo_colour(cr, kInk);
    const double dash[] = {4, 3};
    cairo_set_dash(cr, dash, 2, 0);
    size_t i = 0;
    for (auto _ : st) {
        const Point64 c = at[i++ % kFigures];
        cairo_new_path(cr);
        cairo_arc(cr, double(c.x) + 0.5, double(c.y) + 0.5, 50, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_surface_flush(cairo_get_target(cr));
    st.SetItemsProcessed(st.iterations());
}

void dotted_floor_bench(benchmark::State& st) {
    Page page;
    const auto at = circle_centres();
    {
        Page a, b;
        dotted_ours(a, at[0]);
        dotted_floor(b, at[0]);
        same_or_die(a, b, "dotted circle50");
    }
    size_t i = 0;
    for (auto _ : st) {
        dotted_floor(page, at[i++ % kFigures]);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// DASHED (7, 4) with a pen of width 3.
void wide_dashed_tarnwick(benchmark::State& st) {
    Page page;
    const auto at = circle_centres();
    static const raster::Pen pen{3, {7, 4}};
    static const raster::Paint ink = raster::Paint::solid(kInk);
    size_t i = 0;
    for (auto _ : st) {
        const Point64 c = at[i++ % kFigures];
        raster::ellipse(page.surface, page.clip, {c.x - 50, c.y - 50, c.x + 50, c.y + 50}, &pen,
                        &ink, nullptr);
    }
    benchmark::DoNotOptimize(page.pixels.data());
    st.SetItemsProcessed(st.iterations());
}

void wide_dashed_cairo(benchmark::State& st) {
    Page page;
    const auto at = circle_centres();
    cairo_t* cr = page.cairo();
    cairo_colour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    const double dash[] = {7, 4};
    cairo_set_dash(cr, dash, 2, 0);
    size_t i = 0;
    for (auto _ : st) {
        const Point64 c = at[i++ % kFigures];
        cairo_new_path(cr);
        cairo_arc(cr, double(c.x) + 0.5, double(c.y) + 0.5, 50, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_surface_flush(cairo_get_target(cr));
    st.SetItemsProcessed(st.iterations());
}

// A dotted circle of radius 2000000000 whose right end crosses the page.
void huge_dotted_tarnwick(benchmark::State& st) {
    Page page;
    static const raster::Paint ink = raster::Paint::solid(kInk);
    const int64_t r = 2000000000;
    int64_t shift = 0;
    for (auto _ : st) {
        const int64_t cx = kPageW / 2 - r + (shift++ & 63);
        raster::ellipse(page.surface, page.clip, {cx - r, 540 - r, cx + r, 540 + r}, &dotted_pen(),
                        &ink, nullptr);
    }
    benchmark::DoNotOptimize(page.pixels.data());
    st.SetItemsProcessed(st.iterations());
}

// Polygons: 10 random points in a 200 x 200 square somewhere on the page.
std::vector<std::vector<Point64>> polygons() {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> d(0, 199);
    const auto at = random_corners(kFigures, 200, 200, 13);
    std::vector<std::vector<Point64>> out(kFigures);
    for (int f = 0; f < kFigures; ++f)
        for (int k = 0; k < 10; ++k)
            out[f].push_back({at[f].x + d(rng), at[f].y + d(rng)});
    return out;
}

void polygon_ours(Page& page, const std::vector<Point64>& p) {
    static const raster::Pen pen;
    static const raster::Paint ink = raster::Paint::solid(kInk),
                               fill = raster::Paint::solid(kPaint);
    raster::polygon(page.surface, page.clip, p.data(), 10, &pen, &ink, &fill);
}

// Plain loop: the even-odd fill of floor_polygon, then the closed outline
// by Bresenham-style stepping.
void polygon_floor(Page& page, const std::vector<Point64>& p) {
    const int n = static_cast<int>(p.size());
    uint32_t* const px = page.pixels.data();
    floor_polygon(px, p, kPaint);
    for (int i = 0; i < n; ++i) {
        const Point64 a = p[i], b = p[(i + 1) % n];
        const int64_t dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
        const int64_t sx = b.x >= a.x ? 1 : -1, sy = b.y >= a.y ? 1 : -1;
        const int64_t major = std::max(dx, dy), minor = std::min(dx, dy);
        int64_t err = major, off = 0; // off = floor((2 i minor + major) / (2 major))
        for (int64_t s = 0; s < major; ++s) {
            const int64_t x = dx >= dy ? a.x + sx * s : a.x + sx * off;
            const int64_t y = dx >= dy ? a.y + sy * off : a.y + sy * s;
            px[y * kPageW + x] = kInk;
            err += 2 * minor;
            if (err >= 2 * major) err -= 2 * major, ++off;
        }
        if (major == 0) px[a.y * kPageW + a.x] = kInk;
    }
}

void polygons_tarnwick(benchmark::State& st) {
    Page page;
    const auto polys = polygons();
    size_t i = 0;
    for (auto _ : st)
        polygon_ours(page, polys[i++ % kFigures]);
    benchmark::DoNotOptimize(page.pixels.data());
    st.SetItemsProcessed(st.iterations());
}

void polygons_cairo(benchmark::State& st) {
    Page page;
    const auto polys = polygons();
    cairo_t* cr = page.cairo();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    size_t i = 0;
    for (auto _ : st) {
        const auto& p = polys[i++ % kFigures];
        cairo_new_path(cr);
        cairo_move_to(cr, double(p[0].x) + 0.5, double(p[0].y) + 0.5);
        for (size_t k = 1; k < p.size(); ++k)
            cairo_line_to(cr, double(p[k].x) + 0.5, double(p[k].y) + 0.5);
        cairo_close_path(cr);
        cairo_colour(cr, kPaint);
        cairo_fill_preserve(cr);
        cairo_colour(cr, kInk);
        cairo_stroke(cr);
    }
    cairo_surface_flush(cairo_get_target(cr));
    st.SetItemsProcessed(st.iterations());
}

void polygons_floor(benchmark::State& st) {
    Page page;
    const auto polys = polygons();
    for (int f = 0; f < 8; ++f) {
        Page a, b;
        polygon_ours(a, polys[f]);
        polygon_floor(b, polys[f]);
        same_or_die(a, b, "polygon10");
    }
    size_t i = 0;
    for (auto _ : st) {
        polygon_floor(page, polys[i++ % kFigures]);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// Flood fill of the whole open page; items are pixels.
constexpr int64_t kArea = int64_t{kPageW} * kPageH;

void flood_tarnwick(benchmark::State& st) {
    Page page;
    uint32_t colour = 1;
    for (auto _ : st) {
        const raster::Paint p = raster::Paint::solid(colour++ & 0xFFFF);
        benchmark::DoNotOptimize(
            raster::flood_fill(page.surface, page.clip, kPageW / 2, kPageH / 2, kInk, p));
    }
    st.SetItemsProcessed(st.iterations() * kArea);
}

void flood_cairo(benchmark::State& st) {
    // cairo has no flood fill: the same pixels as one rectangle
    Page page;
    cairo_t* cr = page.cairo();
    uint32_t colour = 1;
    for (auto _ : st) {
        cairo_colour(cr, colour++ & 0xFFFF);
        cairo_rectangle(cr, 0, 0, kPageW, kPageH);
        cairo_fill(cr);
    }
    cairo_surface_flush(cairo_get_target(cr));
    st.SetItemsProcessed(st.iterations() * kArea);
}

// The floor looks at every pixel and writes the non-border ones (AVX2).
void flood_floor(benchmark::State& st) {
    Page page;
    uint32_t colour = 1;
    for (auto _ : st) {
        floor_flood_scan(page.pixels.data(), page.pixels.size(), kInk, colour++ & 0xFFFF);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations() * kArea);
}

BENCHMARK(circles_tarnwick)->Name("curves/circle50/tarnwick");
BENCHMARK_CAPTURE(circles_cairo, default, 0.1)->Name("curves/circle50/cairo");
BENCHMARK(circles_tarnwick)->Name("curves/circle50_tolerance0.5/tarnwick");
BENCHMARK_CAPTURE(circles_cairo, coarse, 0.5)->Name("curves/circle50_tolerance0.5/cairo");
BENCHMARK(circles_floor)->Name("curves/circle50_tolerance0.5/floor");
BENCHMARK(circles_floor)->Name("curves/circle50/floor");
BENCHMARK(dotted_tarnwick)->Name("curves/dotted_circle50/tarnwick");
BENCHMARK(dotted_cairo)->Name("curves/dotted_circle50/cairo");
BENCHMARK(dotted_floor_bench)->Name("curves/dotted_circle50/floor");
BENCHMARK(wide_dashed_tarnwick)->Name("curves/dashed_w3_circle50/tarnwick");
BENCHMARK(wide_dashed_cairo)->Name("curves/dashed_w3_circle50/cairo");
BENCHMARK(huge_dotted_tarnwick)->Name("curves/dotted_circle2e9/tarnwick");
BENCHMARK(polygons_tarnwick)->Name("curves/polygon10/tarnwick");
BENCHMARK(polygons_cairo)->Name("curves/polygon10/cairo");
BENCHMARK(polygons_floor)->Name("curves/polygon10/floor");
BENCHMARK(flood_tarnwick)->Name("curves/flood1920x1080/tarnwick")->Unit(benchmark::kMillisecond);
BENCHMARK(flood_cairo)->Name("curves/flood1920x1080/cairo")->Unit(benchmark::kMillisecond);
BENCHMARK(flood_floor)->Name("curves/flood1920x1080/floor")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tw::bench
