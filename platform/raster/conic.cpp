#include "raster/conic.h"

#include "raster/conic_fast.h"
#include "raster/curve_math.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

namespace tw::raster::curve {

bool normalize_box(Box& b) {
    if (!in_limit(b.left) || !in_limit(b.right) || !in_limit(b.top) || !in_limit(b.bottom))
        return false;
    if (b.left > b.right) std::swap(b.left, b.right);
    if (b.top > b.bottom) std::swap(b.top, b.bottom);
    return true;
}

namespace {

// Largest doubled offset X (X = W mod 2, |X| <= W) of a pixel centre inside
// the widened ellipse on the row at doubled offset Y:
// (H + 1)^2 X^2 <= (W + 1)^2 ((H + 1)^2 - Y^2). `Wide` is the integer type
// that holds both sides exactly for this box size. `hint` (the neighbour
// row's answer, or -1) saves the square root when it is close.
template <class Wide> int64_t row_extent(int64_t w, int64_t h, int64_t y2, int64_t hint) {
    const int64_t par = w & 1;
    const int64_t ay = y2 < 0 ? -y2 : y2;
    if (ay <= 1) return w; // centre row(s) reach both sides
    const u128 p = static_cast<u128>(w + 1), q = static_cast<u128>(h + 1);
    const u128 r1 = p * (q - static_cast<u128>(ay)), r2 = p * (q + static_cast<u128>(ay));
    auto inside = [&](int64_t x) {
        u128 l = q * static_cast<u128>(x);
        if constexpr (std::is_same_v<Wide, U256>)
            return product_le(l, l, r1, r2);
        else
            return static_cast<Wide>(l) * static_cast<Wide>(l) <=
                   static_cast<Wide>(r1) * static_cast<Wide>(r2);
    };
    int64_t x = hint;
    if (x >= par) {
        // a few steps from the neighbour's answer settle most rows
        int n = 0;
        if (inside(x)) {
            while (n < 8 && x + 2 <= w && inside(x + 2))
                x += 2, ++n;
            if (n < 8) return x;
        } else {
            while (n < 8 && x > par && !inside(x))
                x -= 2, ++n;
            if (n < 8) return x;
        }
    }
    const double qd = static_cast<double>(h + 1);
    const double est = static_cast<double>(w + 1) * std::sqrt((qd - ay) * (qd + ay)) / qd;
    x = static_cast<int64_t>(std::min(est, static_cast<double>(w)));
    if (((x - par) & 1) != 0) --x;
    x = std::max(x, par);
    while (x + 2 <= w && inside(x + 2))
        x += 2;
    while (x > par && !inside(x))
        x -= 2;
    return x;
}

// Extents of rows [lo, hi] into k (indexed from `first`), the lower half
// mirrored from the upper.
template <class Wide>
void fill_extents(const Box& box, int64_t lo, int64_t hi, int64_t first, int64_t* k) {
    const int64_t w = box.right - box.left, h = box.bottom - box.top, par = w & 1;
    const int64_t sum = box.top + box.bottom;
    int64_t x = -1;
    for (int64_t y = lo; y <= hi; ++y) {
        const int64_t mirror = sum - y; // same extent by symmetry
        if (mirror < y && mirror >= lo) {
            k[y - first] = k[mirror - first];
            continue;
        }
        x = row_extent<Wide>(w, h, 2 * y - sum, x);
        k[y - first] = (x - par) / 2;
    }
}

// The same for boxes below 2^15 pixels, stepping row to row with the
// ellipse's value f = Q^2 X^2 + P^2 Y^2 - P^2 Q^2 kept up to date by
// additions (every term below 2^60).
void fill_extents_small(const Box& box, int64_t lo, int64_t hi, int64_t first, int64_t* k) {
    const int64_t w = box.right - box.left, h = box.bottom - box.top, par = w & 1;
    const int64_t sum = box.top + box.bottom;
    const int64_t p2 = (w + 1) * (w + 1), q2 = (h + 1) * (h + 1);
    bool fresh = false; // f and x describe the previous row
    int64_t x = 0, f = 0, prev_y2 = 0;
    for (int64_t y = lo; y <= hi; ++y) {
        const int64_t mirror = sum - y;
        if (mirror < y && mirror >= lo) {
            k[y - first] = k[mirror - first];
            fresh = false;
            continue;
        }
        const int64_t y2 = 2 * y - sum;
        if (y2 >= -1 && y2 <= 1) {
            k[y - first] = (w - par) / 2; // centre row(s) reach both sides
            fresh = false;
            continue;
        }
        if (!fresh) {
            x = row_extent<uint64_t>(w, h, y2, -1);
            f = q2 * x * x + p2 * y2 * y2 - p2 * q2;
            fresh = true;
        } else {
            f += p2 * (y2 * y2 - prev_y2 * prev_y2);
            while (x + 2 <= w && f + q2 * (4 * x + 4) <= 0)
                f += q2 * (4 * x + 4), x += 2;
            while (x > par && f > 0)
                f -= q2 * (4 * x - 4), x -= 2;
        }
        prev_y2 = y2;
        k[y - first] = (x - par) / 2;
    }
}

} // namespace

int64_t extent_at(const Box& box, int64_t y) {
    if (y < box.top || y > box.bottom) return -1;
    const int64_t w = box.right - box.left, h = box.bottom - box.top, par = w & 1;
    const int64_t y2 = 2 * y - (box.top + box.bottom);
    const int64_t m = std::max(w, h) + 1;
    const int64_t x =
        m < (int64_t{1} << 30) ? row_extent<u128>(w, h, y2, -1) : row_extent<U256>(w, h, y2, -1);
    return (x - par) / 2;
}

ConicRows::ConicRows(const Box& box, bool empty, int64_t y0, int64_t y1) : first_(y0 - 1) {
    k_.assign(static_cast<size_t>(y1 - y0 + 2), -1);
    if (empty) return;
    const int64_t lo = std::max(first_, box.top), hi = std::min(y1, box.bottom);
    const int64_t m = std::max(box.right - box.left, box.bottom - box.top) + 1;
    if (lo == box.top && hi == box.bottom && m <= kFastConicLimit) {
        // every row wanted: walk them
        const int64_t par = (box.right - box.left) & 1, sum = box.top + box.bottom;
        walk_conic_rows(box.right - box.left, box.bottom - box.top, [&](int64_t y2, int64_t x) {
            const int64_t y = (y2 + sum) / 2;
            k_[static_cast<size_t>(y - first_)] = k_[static_cast<size_t>(sum - y - first_)] =
                (x - par) / 2;
        });
    } else if (m < (int64_t{1} << 15))
        fill_extents_small(box, lo, hi, first_, k_.data());
    else if (m < (int64_t{1} << 30))
        fill_extents<u128>(box, lo, hi, first_, k_.data());
    else
        fill_extents<U256>(box, lo, hi, first_, k_.data());
}

ConicRing::ConicRing(const Box& box, int64_t width, int64_t clip_top, int64_t clip_bottom) {
    width = std::clamp<int64_t>(width, 1, kCoordLimit);
    const int64_t grow = width / 2, shrink = (width - 1) / 2;
    Box outer{box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
    Box inner{box.left + shrink, box.top + shrink, box.right - shrink, box.bottom - shrink};
    const bool inner_empty = inner.left > inner.right || inner.top > inner.bottom;
    y0_ = std::max<int64_t>(clip_top, outer.top);
    y1_ = std::min<int64_t>(clip_bottom, outer.bottom + 1);
    cx2_ = box.left + box.right;
    cy2_ = box.top + box.bottom;
    cl_ = cx2_ >> 1;
    cr_ = cl_ + ((box.right - box.left) & 1);
    if (y0_ >= y1_) return;
    outer_ = ConicRows(outer, false, y0_, y1_);
    thin_ = width == 1;
    if (!thin_) inner_ = ConicRows(inner, inner_empty, y0_, y1_);
}

void ConicRing::ring(int64_t y, Spans& out) const {
    out.clear();
    const int64_t ko = outer_.extent(y);
    if (ko < 0) return;
    const int64_t ki = inner().interior_extent(y);
    if (ki < 0) {
        out.push_back({cl_ - ko, cr_ + ko + 1});
        return;
    }
    out.push_back({cl_ - ko, cl_ - ki});
    out.push_back({cr_ + ki + 1, cr_ + ko + 1});
}

void ConicRing::interior(int64_t y, Spans& out) const {
    out.clear();
    const int64_t ki = inner().interior_extent(y);
    if (ki >= 0) out.push_back({cl_ - ki, cr_ + ki + 1});
}

} // namespace tw::raster::curve
