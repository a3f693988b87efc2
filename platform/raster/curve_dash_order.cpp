#include "raster/curve_dash_order.h"

#include "raster/conic.h"
#include "raster/curve_math.h"

#include <algorithm>
#include <cmath>

namespace tw::raster::curve {

namespace {

// > 0 when b lies counter-clockwise of a on the screen (rows grow downwards).
i128 ccw(Point64 a, Point64 b) {
    return static_cast<i128>(a.y) * b.x - static_cast<i128>(a.x) * b.y;
}

// Quadrant of a direction, counter-clockwise from the +x axis: 0 .. 3.
int quadrant(Point64 d) {
    if (d.x > 0 && d.y <= 0) return 0;
    if (d.x <= 0 && d.y < 0) return 1;
    if (d.x < 0 && d.y >= 0) return 2;
    return 3;
}

} // namespace

int64_t OutlineOrder::extent(int64_t i) const {
    if (i > top_) return -1;
    return extent_at(box_, box_.top + top_ - i);
}

// Pixels of C in the rows before upper row i, whose extent is k.
int64_t OutlineOrder::before_row(int64_t i, int64_t k) const {
    if (i == 0) return 0;
    if (i > zero_row_) return at_zero_row_ + (i - zero_row_);
    int64_t peak = i + k;
    for (int c = 0; c < n_cand_; ++c)
        if (cand_row_[c] <= i) peak = std::max(peak, cand_val_[c]);
    return n0_ + peak - 1 - k;
}

OutlineOrder::OutlineOrder(const Box& box) : box_(box) {
    const int64_t w = box.right - box.left, h = box.bottom - box.top;
    pw_ = w & 1;
    ph_ = h & 1;
    top_ = h >> 1;
    cx2_ = box.left + box.right;
    cy2_ = box.top + box.bottom;
    const int64_t k0 = extent(0), k_top = extent(top_);
    n0_ = std::max<int64_t>(1, k0 - extent(1));

    // first row of extent 0 above row 0 (extents do not grow upwards)
    int64_t lo = 1, hi = top_ + 1;
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (extent(mid) == 0)
            hi = mid;
        else
            lo = mid + 1;
    }
    zero_row_ = lo;

    // rows next to the 45 degree point, where m + k_m peaks: |Y| = (H + 1)^2 /
    // sqrt((W + 1)^2 + (H + 1)^2) in doubled units
    if (zero_row_ > 1) {
        const long double p = static_cast<long double>(w + 1), q = static_cast<long double>(h + 1);
        const long double y45 = q * q / std::sqrt(p * p + q * q);
        const long double mid = std::floor((y45 - static_cast<long double>(ph_)) / 2);
        const int64_t base =
            static_cast<int64_t>(std::clamp<long double>(mid, 0, static_cast<long double>(top_)));
        for (int64_t m = base - 2; m <= base + 3; ++m) {
            const int64_t r = std::clamp<int64_t>(m, 1, zero_row_ - 1);
            if (n_cand_ > 0 && cand_row_[n_cand_ - 1] == r) continue;
            cand_row_[n_cand_] = r;
            cand_val_[n_cand_] = r + extent(r);
            ++n_cand_;
        }
    }
    if (zero_row_ <= top_) at_zero_row_ = before_row(zero_row_, 0);

    quarter_ = before_row(top_, k_top) + k_top + 1;
    const int64_t on_h_axis = ph_ == 0 ? n0_ : 0;
    const int64_t first_zero = k0 == 0 ? 0 : zero_row_;
    const int64_t on_v_axis = pw_ != 0 ? 0 : k_top == 0 ? top_ - first_zero + 1 : 1;
    o_ = pw_ == 0 && ph_ == 0 && (k0 == 0 || top_ == 0) ? 1 : 0;
    a_ = quarter_ - on_v_axis;
    b_ = quarter_ - on_h_axis;
    n_ = 2 * a_ + 2 * b_ + o_;
}

// Rank in C of the row's pixel at offset 0 (were it on the outline).
int64_t OutlineOrder::row_rank(int64_t y, int64_t k) const {
    const int64_t Y = 2 * y - cy2_;
    return before_row(((Y < 0 ? -Y : Y) - ph_) / 2, k) + k;
}

int64_t OutlineOrder::position_in_row(int64_t x, int64_t y, int64_t row_rank) const {
    const int64_t X = 2 * x - cx2_, Y = 2 * y - cy2_;
    if (X == 0 && Y == 0) return a_;
    const int64_t r = row_rank - ((X < 0 ? -X : X) - pw_) / 2; // rank in C of the mirrored pixel
    if (Y <= 0 && X > 0) return r;
    if (X <= 0 && Y < 0) return a_ + o_ + quarter_ - 1 - r;
    if (X < 0 && Y >= 0) return a_ + o_ + b_ + r;
    return 2 * a_ + o_ + b_ + quarter_ - 1 - r;
}

// Rank in C of its first pixel p (doubled offsets) with pred(p); C's size
// when none. pred must be false, then true, along C.
template <class Pred> int64_t OutlineOrder::first_in_quarter(Pred pred) const {
    auto point = [&](int64_t i, int64_t j) { return Point64{2 * j + pw_, -(ph_ + 2 * i)}; };
    // a row's last pixel (nearest the vertical axis) comes last in C
    auto last_of = [&](int64_t i) { return std::min(extent(i) - 1, extent(i + 1)) + 1; };
    int64_t lo = 0, hi = top_ + 1;
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (pred(point(mid, last_of(mid))))
            hi = mid;
        else
            lo = mid + 1;
    }
    if (lo > top_) return quarter_;
    const int64_t i = lo, k = extent(i);
    // in the row, pred holds for offsets j <= j* (C runs towards smaller j)
    int64_t jl = last_of(i), jh = k;
    while (jl < jh) {
        const int64_t mid = jh - (jh - jl) / 2;
        if (pred(point(i, mid)))
            jl = mid;
        else
            jh = mid - 1;
    }
    return before_row(i, k) + k - jl;
}

int64_t OutlineOrder::count_before(Point64 d, bool inclusive) const {
    if (d.x == 0 && d.y == 0) d = {1, 0};
    // pixels of C before (or at) direction e, which lies in C's quarter
    auto in_c = [&](Point64 e, bool at) {
        return first_in_quarter([&](Point64 p) { return at ? ccw(e, p) > 0 : ccw(e, p) >= 0; });
    };
    const int64_t on_h_axis = quarter_ - b_;
    // The mirrored quarters run backwards: those before d are C's pixels
    // after the mirrored direction.
    auto mirrored = [&](Point64 e, bool at) {
        return quarter_ - std::max(on_h_axis, in_c(e, !at));
    };
    if (d.x > 0 && d.y <= 0) return std::min(a_, in_c(d, inclusive));
    if (d.x <= 0 && d.y < 0) return a_ + o_ + mirrored({-d.x, d.y}, inclusive);
    if (d.x < 0 && d.y >= 0) return a_ + o_ + b_ + std::min(a_, in_c({-d.x, -d.y}, inclusive));
    return 2 * a_ + o_ + b_ + mirrored({d.x, -d.y}, inclusive);
}

int64_t OutlineOrder::arc_size(Point64 s, Point64 e) const {
    if (s.x == 0 && s.y == 0) s = {1, 0};
    if (e.x == 0 && e.y == 0) e = {1, 0};
    const int qs = quadrant(s), qe = quadrant(e);
    const i128 c = ccw(s, e);
    if (qs == qe && c == 0 && (static_cast<i128>(s.x) * e.x + static_cast<i128>(s.y) * e.y) > 0)
        return n_;
    const bool wraps = qe < qs || (qe == qs && c < 0);
    return count_before(e, true) - count_before(s, false) + (wraps ? n_ : 0);
}

} // namespace tw::raster::curve
