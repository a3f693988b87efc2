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

// A rectangle outline from (x, y) to (x + w, y + h), both corners inside:
// two row fills and two columns of stores.
inline void floor_outline(uint32_t* page, int64_t x, int64_t y, int w, int h, uint32_t v) {
    uint32_t* top = page + y * kPageW + x;
    uint32_t* bottom = top + int64_t{h} * kPageW;
    std::fill(top, top + w + 1, v);
    std::fill(bottom, bottom + w + 1, v);
    for (uint32_t* p = top + kPageW; p < bottom; p += kPageW) {
        p[0] = v;
        p[w] = v;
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

// Even-odd fill of a closed polygon, row by row: each edge steps its
// crossing x = ceil(num / den) down the rows it spans (quotient and
// remainder, no division per row) into per-row lists, which are sorted and
// filled in pairs. The crossing rule is the rasterizer's, checked pixel for
// pixel in the raster benchmark.
inline void floor_polygon(uint32_t* page, const std::vector<raster::Point64>& p, uint32_t v) {
    const int n = static_cast<int>(p.size());
    int64_t top = p[0].y, bottom = p[0].y;
    for (const auto& q : p)
        top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    constexpr int kMaxCross = 64;
    static thread_local std::vector<int64_t> xs;
    static thread_local std::vector<int> count;
    const size_t rows = static_cast<size_t>(bottom - top);
    xs.resize(rows * kMaxCross);
    count.assign(rows, 0);
    for (int i = 0; i < n; ++i) {
        raster::Point64 a = p[i], b = p[(i + 1) % n];
        if (a.y > b.y) std::swap(a, b);
        const int64_t den = b.y - a.y, dx = b.x - a.x;
        if (den == 0) continue;
        int64_t q = a.x, rem = 0; // q = ceil(num / den), rem = q * den - num
        const int64_t dq = dx / den, dr = dx % den;
        for (int64_t y = a.y; y < b.y; ++y) {
            const size_t row = static_cast<size_t>(y - top);
            if (count[row] < kMaxCross) xs[row * kMaxCross + count[row]++] = q;
            q += dq;
            rem -= dr;
            if (rem < 0) {
                ++q;
                rem += den;
            } else if (rem >= den) {
                --q;
                rem -= den;
            }
        }
    }
    for (size_t row = 0; row < rows; ++row) {
        int64_t* c = &xs[row * kMaxCross];
        std::sort(c, c + count[row]);
        uint32_t* line = page + (top + static_cast<int64_t>(row)) * kPageW;
        for (int i = 0; i + 1 < count[row]; i += 2)
            std::fill(line + c[i], line + c[i + 1], v);
    }
}

// n random polygons of `vertices` points inside size x size boxes.
std::vector<std::vector<raster::Point64>> random_polygons(int n, int vertices, int size,
                                                          uint32_t seed = 4);

} // namespace tw::bench
