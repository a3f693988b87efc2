#include "raster/conic_fast.h"

#include <algorithm>

namespace tw::raster::curve {

bool fast_conic_fits(const Box& b, const IRect& clip) {
    return b.left >= clip.left && b.right < clip.right && b.top >= clip.top &&
           b.bottom < clip.bottom && b.right - b.left < kFastConicLimit &&
           b.bottom - b.top < kFastConicLimit;
}

namespace {

// Pixels [x0, x1) of a row inside the clip.
void put(const Surface& s, int64_t y, int64_t x0, int64_t x1, const Paint& p) {
    if (x0 < x1) paint_span(s, static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1), p);
}

} // namespace

bool fast_thin_ellipse(const Surface& s, const IRect& clip, const Box& b, const Paint* ink,
                       const Paint* fill) {
    if (!fast_conic_fits(b, clip)) return false;
    const int64_t w = b.right - b.left, h = b.bottom - b.top, par = w & 1;
    const int64_t sum = b.top + b.bottom;
    const int64_t cl = (b.left + b.right) >> 1, cr = cl + par;
    // A solid copied outline is stored directly; values in locals, so the
    // stores cannot alias them.
    const bool direct = ink && !ink->patterned && ink->mix == Mix::Copy;
    const uint32_t v = ink ? ink->one : 0;
    uint32_t* const pixels = s.pixels;
    const std::ptrdiff_t stride = s.stride;
    // Rows from the top to the centre: the extent grows towards the centre,
    // so the interior of a row is bounded by its own extent less one and the
    // row above (the row below, or the mirror at the centre, reaches as far).
    int64_t up = -1;
    walk_conic_rows(w, h, [&](int64_t y2, int64_t x) {
        const int64_t y = (y2 + sum) / 2, k = (x - par) / 2;
        const int64_t ki = std::min(k - 1, up);
        up = k;
        const int64_t y_low = sum - y; // mirror row, y itself at the one centre row
        if (fill && ki >= 0) {
            put(s, y, cl - ki, cr + ki + 1, *fill);
            if (y_low != y) put(s, y_low, cl - ki, cr + ki + 1, *fill);
        }
        if (!ink) return;
        const int64_t from = std::max<int64_t>(ki + 1, 0); // outline offsets from..k
        if (direct) {
            uint32_t* const top = pixels + y * stride;
            uint32_t* const low = pixels + y_low * stride;
            // a copy may store a pixel twice (centre row and column)
            for (int64_t i = from; i <= k; ++i)
                top[cl - i] = top[cr + i] = low[cl - i] = low[cr + i] = v;
            return;
        }
        for (const int64_t row : {y, y_low}) {
            if (ki < 0) {
                put(s, row, cl - k, cr + k + 1, *ink);
            } else {
                put(s, row, cl - k, cl - ki, *ink);
                put(s, row, cr + ki + 1, cr + k + 1, *ink);
            }
            if (row == y_low) break;
        }
    });
    return true;
}

} // namespace tw::raster::curve
