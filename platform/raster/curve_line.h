// One-pixel lines as row spans: a line from a to b steps along its major
// axis, its minor offset at step i being floor((2 i minor + major) /
// (2 major)) (rounded to nearest, halves away from a). Only rows inside
// [row_lo, row_hi) are visited, with exact incremental arithmetic.
#pragma once

#include "raster/curve_math.h"
#include "raster/raster.h"

#include <algorithm>
#include <cstdint>

namespace tw::raster::curve {

// floor((n0 + k * step) / den) for k = 0, 1, 2, ...; den > 0.
class FloorSteps {
  public:
    FloorSteps(i128 n0, int64_t step, int64_t den) : den_(den) {
        i128 q = floor_div(n0, den);
        q_ = clamp64(q);
        r_ = static_cast<int64_t>(n0 - q * den);
        sq_ = static_cast<int64_t>(floor_div(step, den));
        sr_ = step - sq_ * den;
    }
    int64_t value() const { return q_; }
    void next() {
        q_ += sq_;
        r_ += sr_;
        if (r_ >= den_) {
            r_ -= den_;
            ++q_;
        }
    }

  private:
    int64_t q_, r_, sq_, sr_, den_;
};

// Calls add(y, x0, x1) with the half-open span of each row the line covers.
template <class Add>
void thin_line(Point64 a, Point64 b, bool with_end, int64_t row_lo, int64_t row_hi, Add&& add) {
    const int64_t dx = b.x > a.x ? b.x - a.x : a.x - b.x;
    const int64_t dy = b.y > a.y ? b.y - a.y : a.y - b.y;
    const int64_t sx = b.x >= a.x ? 1 : -1, sy = b.y >= a.y ? 1 : -1;
    const int64_t steps = std::max(dx, dy);
    const int64_t last = with_end || steps == 0 ? steps : steps - 1; // steps 0..last
    // row offsets j (row = a.y + sy * j) inside the rows
    int64_t j_lo = sy > 0 ? row_lo - a.y : a.y - (row_hi - 1);
    int64_t j_hi = sy > 0 ? row_hi - 1 - a.y : a.y - row_lo;
    j_lo = std::max<int64_t>(j_lo, 0);
    if (dy >= dx) {
        // one pixel per row, the step index being the row offset
        j_hi = std::min(j_hi, last);
        if (j_lo > j_hi) return;
        if (dy == 0) {
            add(a.y, a.x, a.x + 1);
            return;
        }
        FloorSteps off(i128{2} * j_lo * dx + dy, 2 * dx, 2 * dy);
        for (int64_t j = j_lo; j <= j_hi; ++j, off.next()) {
            const int64_t x = a.x + sx * off.value();
            add(a.y + sy * j, x, x + 1);
        }
        return;
    }
    // x-major: row j holds steps ceil((2j - 1) dx / 2dy) .. that of j + 1, less one
    if (dy == 0) {
        if (j_lo == 0 && j_hi >= 0)
            add(a.y, sx > 0 ? a.x : a.x - last, sx > 0 ? a.x + last + 1 : a.x + 1);
        return;
    }
    j_hi = std::min(j_hi, floor_div_fast(i128{2} * last * dy + dx, i128{2} * dx));
    if (j_lo > j_hi) return;
    FloorSteps first(i128{2 * j_lo - 1} * dx + 2 * dy - 1, 2 * dx, 2 * dy);
    for (int64_t j = j_lo; j <= j_hi; ++j) {
        const int64_t i0 = std::max<int64_t>(0, first.value());
        first.next();
        const int64_t i1 = std::min(last, first.value() - 1);
        if (i0 > i1) continue;
        const int64_t y = a.y + sy * j;
        if (sx > 0)
            add(y, a.x + i0, a.x + i1 + 1);
        else
            add(y, a.x - i1, a.x - i0 + 1);
    }
}

} // namespace tw::raster::curve
