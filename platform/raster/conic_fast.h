// Ellipse rows walked from the top to the centre with 64-bit increments
// instead of per-row exact products, for boxes of moderate size: the row
// extents of whole figures, and solid one-pixel ellipses wholly inside the
// clip drawn straight from them. Same pixels as the exact evaluation.
#pragma once

#include "raster/arc_sector.h"
#include "raster/raster.h"

#include <cstdint>

namespace tw::raster::curve {

// Boxes with w + 1 and h + 1 (P and Q) at most this take the fast walk. Its
// value g = Q^2 X^2 + P^2 Y^2 - P^2 Q^2 has 0 <= X < P and |Y| < Q, so
// |g| < P^2 Q^2 <= 2^56, and so do the candidate values it compares; the
// steps Q^2 (4X + 4) and P^2 (4Y + 4) stay below 2^45.
constexpr int64_t kFastConicLimit = int64_t{1} << 14;

// Whether the fast walk handles this normalized box under this clip.
bool fast_conic_fits(const Box& b, const IRect& clip);

// Doubled half-width X of F on the row at doubled offset y2 from the centre
// (the same value the exact evaluation gives), for each row from the top to
// the centre; calls row(y2, X). Requires w, h < kFastConicLimit.
template <class Row> void walk_conic_rows(int64_t w, int64_t h, Row&& row) {
    const int64_t par = w & 1;
    const int64_t p2 = (w + 1) * (w + 1), q2 = (h + 1) * (h + 1);
    int64_t y2 = -h;
    int64_t x = par;
    // g = Q^2 X^2 + P^2 Y^2 - P^2 Q^2: the pixel centre (X, Y) is inside when g <= 0
    int64_t g = q2 * par * par + p2 * h * h - p2 * q2;
    for (; y2 < -1; y2 += 2) {
        while (x + 2 <= w && g + q2 * (4 * x + 4) <= 0)
            g += q2 * (4 * x + 4), x += 2;
        row(y2, x);
        g += p2 * (4 * y2 + 4); // Y -> Y + 2
    }
    for (; y2 <= 0; y2 += 2)
        row(y2, w); // centre row(s) reach both sides
}

// Draws the outline (ink) and interior (fill) of the box's ellipse; either
// may be null. False, drawing nothing, when the box does not fit.
bool fast_thin_ellipse(const Surface& s, const IRect& clip, const Box& b, const Paint* ink,
                       const Paint* fill);

// Draws the pixels of the box's one-pixel outline that lie in `sector` in a
// solid copied `ink`. False, drawing nothing, when the box does not fit or
// the paint is another.
bool fast_thin_arc(const Surface& s, const IRect& clip, const Box& b, const Sector& sector,
                   const Paint& ink);

} // namespace tw::raster::curve
