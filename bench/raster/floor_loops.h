// The floors of the benchmarks: plain loops that set the same pixels as a
// figure, with no clipping, no state and no checks. Both the raw and the
// whole-call benchmarks compare against them.
#pragma once

#include "bench_page.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace tw::bench {

// Bresenham from a to b, end point left out.
inline void floor_line(uint32_t* page, Seg s, uint32_t v) {
    const int dx = std::abs(int(s.b.x - s.a.x)), dy = std::abs(int(s.b.y - s.a.y));
    const int sx = s.b.x < s.a.x ? -1 : 1, sy = s.b.y < s.a.y ? -1 : 1;
    const bool xm = dx >= dy;
    const int da = xm ? dx : dy, db = xm ? dy : dx;
    const std::ptrdiff_t step_a = xm ? sx : sy * kPageW, step_b = xm ? sy * kPageW : sx;
    uint32_t* p = page + s.a.y * kPageW + s.a.x;
    int err = da;
    for (int k = 0; k < da; ++k) {
        *p = v;
        p += step_a;
        err += 2 * db;
        if (err >= 2 * da) {
            err -= 2 * da;
            p += step_b;
        }
    }
}

inline void floor_box(uint32_t* page, int64_t x, int64_t y, int w, int h, uint32_t v) {
    for (int64_t r = y; r < y + h; ++r) {
        uint32_t* row = page + r * kPageW;
        for (int64_t c = x; c < x + w; ++c)
            row[c] = v;
    }
}

// Midpoint circle outline of radius r around (cx, cy).
inline void floor_circle(uint32_t* page, int64_t cx, int64_t cy, int r, uint32_t v) {
    int x = r, y = 0, err = 1 - r;
    auto put = [&](int64_t px, int64_t py) { page[py * kPageW + px] = v; };
    while (x >= y) {
        put(cx + x, cy + y), put(cx - x, cy + y), put(cx + x, cy - y), put(cx - x, cy - y);
        put(cx + y, cy + x), put(cx - y, cy + x), put(cx + y, cy - x), put(cx - y, cy - x);
        ++y;
        if (err < 0) {
            err += 2 * y + 1;
        } else {
            --x;
            err += 2 * (y - x) + 1;
        }
    }
}

// Even-odd fill of a closed polygon at pixel centres, row by row.
inline void floor_polygon(uint32_t* page, const std::vector<raster::Point64>& pts, uint32_t v) {
    int64_t top = pts[0].y, bottom = pts[0].y;
    for (const auto& p : pts)
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    double xs[64];
    for (int64_t y = top; y <= bottom; ++y) {
        int n = 0;
        for (size_t i = 0; i < pts.size(); ++i) {
            const auto& a = pts[i];
            const auto& b = pts[(i + 1) % pts.size()];
            if ((a.y <= y) != (b.y <= y))
                xs[n++] = a.x + double(y - a.y) * double(b.x - a.x) / double(b.y - a.y);
        }
        std::sort(xs, xs + n);
        uint32_t* row = page + y * kPageW;
        for (int i = 0; i + 1 < n; i += 2)
            for (int64_t x = int64_t(std::ceil(xs[i])); x < int64_t(std::ceil(xs[i + 1])); ++x)
                row[x] = v;
    }
}

// What a flood fill of the whole page must do at least: look at every pixel
// and write the ones that are not the border.
inline void floor_flood(uint32_t* page, uint32_t border, uint32_t v) {
    for (size_t i = 0; i < size_t{kPageW} * kPageH; ++i)
        if (page[i] != border) page[i] = v;
}

// n random polygons of `vertices` points inside size x size boxes.
std::vector<std::vector<raster::Point64>> random_polygons(int n, int vertices, int size,
                                                          uint32_t seed = 4);

} // namespace tw::bench
