/*
 * Puts a line into major and minor axis form and works out in whole numbers which of its steps a
 * clip rectangle lets through. The constructor fixes the axes and extents, clip_steps narrows the
 * step range first by the major axis and then by the minor one, and start_at gives the stepping
 * state for entering the line midway.
 */
#include "raster/line_thin.h"

#include "raster/clip.h"
#include "raster/wide_int.h"

#include <algorithm>

namespace tw::raster {

namespace {

// Division truncates toward zero, so a negative inexact quotient is one too high: -7 / 2 gives -3
// and becomes -4.
i128 floor_div(i128 a, i128 b) { // b > 0
    i128 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

i128 ceil_div(i128 a, i128 b) {
    return -floor_div(-a, b);
}

// Steps i with v0 + s * i inside [lo, hi].
void axis_range(int64_t v0, int s, int64_t lo, int64_t hi, i128& first, i128& last) {
    if (s > 0) {
        first = std::max<i128>(first, i128(lo) - v0);
        last = std::min<i128>(last, i128(hi) - v0);
    } else {
        first = std::max<i128>(first, i128(v0) - hi);
        last = std::min<i128>(last, i128(v0) - lo);
    }
}

} // namespace

ThinLine::ThinLine(Point64 p, Point64 q) {
    p = saturate_point(p);
    q = saturate_point(q);
    const int64_t dx = q.x - p.x, dy = q.y - p.y;
    const int64_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    x_major = ax >= ay;
    if (x_major) {
        a0 = p.x, b0 = p.y, da = ax, db = ay, sa = dx < 0 ? -1 : 1, sb = dy < 0 ? -1 : 1;
    } else {
        a0 = p.y, b0 = p.x, da = ay, db = ax, sa = dy < 0 ? -1 : 1, sb = dx < 0 ? -1 : 1;
    }
}

// Needs da > 0. The remainder is what stepping from 0 would have reached: with da 4, db 2 and i 1,
// 8 / 8 moves minor by one and leaves rem 0.
void ThinLine::start_at(int64_t i, int64_t& minor, int64_t& rem) const {
    const i128 num = 2 * i128(i) * db + da, den = 2 * i128(da);
    minor = b0 + sb * static_cast<int64_t>(num / den);
    rem = static_cast<int64_t>(num % den);
}

bool ThinLine::clip_steps(const IRect& clip, int64_t& first_out, int64_t& last_out) const {
    if (clip.empty()) return false;
    // Both ends inside: so is every step, no division needed.
    const int64_t a1 = a0 + sa * da, b1 = b0 + sb * db;
    const int64_t x0 = x_major ? a0 : b0, y0 = x_major ? b0 : a0;
    const int64_t x1 = x_major ? a1 : b1, y1 = x_major ? b1 : a1;
    if (std::min(x0, x1) >= clip.left && std::max(x0, x1) < clip.right &&
        std::min(y0, y1) >= clip.top && std::max(y0, y1) < clip.bottom) {
        first_out = 0;
        // The end point is left out, but a zero-length line keeps step 0.
        last_out = da > 0 ? da - 1 : 0;
        return true;
    }
    const int64_t amin = x_major ? clip.left : clip.top;
    const int64_t amax = (x_major ? clip.right : clip.bottom) - 1;
    const int64_t bmin = x_major ? clip.top : clip.left;
    const int64_t bmax = (x_major ? clip.bottom : clip.right) - 1;
    i128 first = 0, last = da > 0 ? da - 1 : 0;
    axis_range(a0, sa, amin, amax, first, last);
    if (first > last) return false;
    // Minor offsets the clip allows: off in [mlo, mhi].
    const i128 mlo = sb > 0 ? i128(bmin) - b0 : i128(b0) - bmax;
    const i128 mhi = sb > 0 ? i128(bmax) - b0 : i128(b0) - bmin;
    // A level line stays at minor offset 0, and dividing by two_db below would be a division by
    // zero.
    if (db == 0) {
        if (mlo > 0 || mhi < 0) return false;
    } else {
        // off(i) = floor((2 i db + da) / (2 da)) is non-decreasing:
        // off(i) >= m  <=>  2 i db >= 2 da m - da
        // off(i) <= m  <=>  2 i db <= 2 da (m + 1) - da - 1
        const i128 two_da = 2 * i128(da), two_db = 2 * i128(db);
        // With da 4 and db 2, allowing offset 1 alone gives ceil(4 / 4) = 1 and floor(11 / 4) = 2,
        // so steps 1 and 2 remain.
        first = std::max(first, ceil_div(two_da * mlo - da, two_db));
        last = std::min(last, floor_div(two_da * (mhi + 1) - da - 1, two_db));
    }
    if (first > last) return false;
    first_out = static_cast<int64_t>(first);
    last_out = static_cast<int64_t>(last);
    return true;
}

} // namespace tw::raster
