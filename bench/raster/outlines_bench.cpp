// One-pixel outlines as the figures draw them: an ellipse of radii 60 and
// 40, an arc of radius 50 from 30 to 240 degrees, a 50 x 50 rectangle as the
// closed five-point path it is drawn as, and the closed outline of random
// 10-point polygons in 200 x 200. Ours against the plain loops of
// outline_floors.h and floor_loops.h, which store the same pixels (checked
// before timing).
#include "bench_page.h"
#include "floor_loops.h"
#include "outline_floors.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace tw::bench {
namespace {

constexpr int kFigures = 1024;
constexpr uint32_t kInk = 0xFFFFFF;

const raster::Pen& thin_pen() {
    static const raster::Pen pen;
    return pen;
}

const raster::Paint& ink() {
    static const raster::Paint p = raster::Paint::solid(kInk);
    return p;
}

// The figure k of a class, drawn by ours or by the floor.
using Draw = std::function<void(Page&, size_t)>;

void same_or_die(const Draw& ours, const Draw& floor, const char* what) {
    for (size_t k = 0; k < 8; ++k) {
        Page a, b;
        ours(a, k);
        floor(b, k);
        if (a.pixels != b.pixels) {
            std::fprintf(stderr, "%s: the floor loop sets other pixels than ours\n", what);
            std::abort();
        }
    }
}

void run(benchmark::State& st, const Draw& draw) {
    Page page;
    size_t i = 0;
    for (auto _ : st) {
        draw(page, i++ % kFigures);
        benchmark::ClobberMemory();
    }
    st.SetItemsProcessed(st.iterations());
}

// --- ellipses of radii 60 x 40 and arcs of radius 50 ---------------------------

const std::vector<raster::Point64>& centres() {
    static const auto c = [] {
        auto v = random_corners(kFigures, 121, 121, 21);
        for (auto& p : v)
            p = {p.x + 60, p.y + 60};
        return v;
    }();
    return c;
}

void ellipse_ours(Page& page, size_t k) {
    const raster::Point64 c = centres()[k];
    raster::ellipse(page.surface, page.clip, {c.x - 60, c.y - 40, c.x + 60, c.y + 40}, &thin_pen(),
                    &ink(), nullptr);
}

void ellipse_floor(Page& page, size_t k) {
    const raster::Point64 c = centres()[k];
    floor_ellipse_outline(page.pixels.data(), c.x, c.y, 60, 40, kInk);
}

// The end offsets of an arc at `degrees`, cut toward zero as the figures do.
raster::Point64 arc_end(int degrees, int r) {
    const double a = degrees * M_PI / 180;
    return {static_cast<int64_t>(std::trunc(std::cos(a) * r)),
            -static_cast<int64_t>(std::trunc(std::sin(a) * r))};
}

void arc_ours(Page& page, size_t k) {
    const raster::Point64 c = centres()[k], s = arc_end(30, 50), e = arc_end(240, 50);
    raster::arc(page.surface, page.clip, {c.x - 50, c.y - 50, c.x + 50, c.y + 50},
                {c.x + s.x, c.y + s.y}, {c.x + e.x, c.y + e.y}, thin_pen(), ink());
}

void arc_floor(Page& page, size_t k) {
    const raster::Point64 c = centres()[k], s = arc_end(30, 50), e = arc_end(240, 50);
    floor_arc_outline(page.pixels.data(), c.x, c.y, 50, 50, s.x, s.y, e.x, e.y, kInk);
}

// --- rectangles and polygon outlines ---------------------------------------------

void rectangle_ours(Page& page, size_t k) {
    static const auto at = random_corners(kFigures, 51, 51, 23);
    const raster::Point64 p = at[k];
    const raster::Point64 path[5] = {
        {p.x, p.y}, {p.x + 50, p.y}, {p.x + 50, p.y + 50}, {p.x, p.y + 50}, {p.x, p.y}};
    raster::polyline(page.surface, page.clip, path, 5, thin_pen(), ink());
}

void rectangle_floor(Page& page, size_t k) {
    static const auto at = random_corners(kFigures, 51, 51, 23);
    floor_outline(page.pixels.data(), at[k].x, at[k].y, 50, 50, kInk);
}

// Closed: the first point again at the end.
const std::vector<std::vector<raster::Point64>>& closed_polygons() {
    static const auto polys = [] {
        auto v = random_polygons(kFigures, 10, 200, 25);
        for (auto& p : v)
            p.push_back(p.front());
        return v;
    }();
    return polys;
}

void drawpoly_ours(Page& page, size_t k) {
    const auto& p = closed_polygons()[k];
    raster::polyline(page.surface, page.clip, p.data(), static_cast<int64_t>(p.size()), thin_pen(),
                     ink());
}

void drawpoly_floor(Page& page, size_t k) {
    const auto& p = closed_polygons()[k];
    for (size_t i = 0; i + 1 < p.size(); ++i)
        floor_line(page.pixels.data(), {p[i], p[i + 1]}, kInk);
}

struct Class {
    const char* name;
    void (*ours)(Page&, size_t);
    void (*floor)(Page&, size_t);
};

const Class kClasses[] = {{"outlines/ellipse60x40", ellipse_ours, ellipse_floor},
                          {"outlines/arc50_30_240", arc_ours, arc_floor},
                          {"outlines/rectangle50", rectangle_ours, rectangle_floor},
                          {"outlines/drawpoly10", drawpoly_ours, drawpoly_floor}};

const bool registered = [] {
    for (const Class& c : kClasses) {
        benchmark::RegisterBenchmark((std::string(c.name) + "/tarnwick").c_str(),
                                     [c](benchmark::State& st) { run(st, c.ours); });
        benchmark::RegisterBenchmark((std::string(c.name) + "/floor").c_str(),
                                     [c](benchmark::State& st) {
                                         same_or_die(c.ours, c.floor, c.name);
                                         run(st, c.floor);
                                     });
    }
    return true;
}();

} // namespace
} // namespace tw::bench
