// Floors of the one-pixel outlines: plain loops that store the pixels of our
// circles, ellipses and arcs (boxes of 2r + 1 pixels around a whole-pixel
// centre, wholly on the page), walking the outline as a midpoint loop does.
// A pixel (i, j) from the centre of an rx x ry ellipse is inside when
// (2ry + 1)^2 (2i)^2 + (2rx + 1)^2 (2j)^2 <= (2rx + 1)^2 (2ry + 1)^2, and on
// the outline when it is inside with (i + 1, j) or (i, j + 1) outside.
#pragma once

#include "bench_page.h"

#include <algorithm>
#include <cstdint>

namespace tw::bench {

// One octant of rows, j <= i, stored eight ways (for a circle the test is
// i^2 + j^2 <= r^2 + r).
inline void floor_circle_outline(uint32_t* page, int64_t cx, int64_t cy, int r, uint32_t v) {
    uint32_t* const c = page + cy * kPageW + cx;
    const int lim = r * r + r;
    int x = r;
    for (int j = 0; j <= x; ++j) {
        int next = x; // extent of row j + 1
        while (next >= 0 && next * next + (j + 1) * (j + 1) > lim)
            --next;
        for (int i = std::max(std::min(next + 1, x), j); i <= x; ++i) {
            const std::ptrdiff_t jw = std::ptrdiff_t{j} * kPageW, iw = std::ptrdiff_t{i} * kPageW;
            c[jw + i] = c[jw - i] = c[-jw + i] = c[-jw - i] = v;
            c[iw + j] = c[iw - j] = c[-iw + j] = c[-iw - j] = v;
        }
        x = next;
    }
}

// Calls put(i, j) for each outline pixel of a quarter, from the end of the
// centre row to the top: up, diagonally or left, whichever stays inside.
template <class Put> inline void floor_quarter_walk(int rx, int ry, Put&& put) {
    const int64_t p2 = int64_t{2 * rx + 1} * (2 * rx + 1), q2 = int64_t{2 * ry + 1} * (2 * ry + 1);
    const auto inside = [&](int64_t i, int64_t j) {
        return q2 * 4 * i * i + p2 * 4 * j * j <= p2 * q2;
    };
    int64_t i = rx, j = 0;
    while (i >= 0) {
        put(i, j);
        if (j < ry && inside(i, j + 1)) {
            ++j;
        } else if (j < ry && inside(i - 1, j + 1)) {
            --i;
            ++j;
        } else {
            --i;
        }
    }
}

inline void floor_ellipse_outline(uint32_t* page, int64_t cx, int64_t cy, int rx, int ry,
                                  uint32_t v) {
    uint32_t* const c = page + cy * kPageW + cx;
    floor_quarter_walk(rx, ry, [&](int64_t i, int64_t j) {
        const std::ptrdiff_t jw = j * kPageW;
        c[jw + i] = c[jw - i] = c[-jw + i] = c[-jw - i] = v;
    });
}

// The arc counter-clockwise from the ray through (sx, sy) to the ray through
// (ex, ey), offsets from the centre, both rays included: the outline's pixels
// whose direction lies between them.
inline void floor_arc_outline(uint32_t* page, int64_t cx, int64_t cy, int rx, int ry, int64_t sx,
                              int64_t sy, int64_t ex, int64_t ey, uint32_t v) {
    uint32_t* const c = page + cy * kPageW + cx;
    // > 0 when b lies counter-clockwise of a on the screen (rows grow down)
    const auto ccw = [](int64_t ax, int64_t ay, int64_t bx, int64_t by) {
        return ay * bx - ax * by;
    };
    const int64_t turn = ccw(sx, sy, ex, ey);
    const bool narrow = turn > 0;
    floor_quarter_walk(rx, ry, [&](int64_t i, int64_t j) {
        for (const int64_t x : {i, -i})
            for (const int64_t y : {j, -j}) {
                const bool after_start = ccw(sx, sy, x, y) >= 0,
                           before_end = ccw(ex, ey, x, y) <= 0;
                if (narrow ? after_start && before_end : after_start || before_end)
                    c[y * kPageW + x] = v;
            }
    });
}

} // namespace tw::bench
