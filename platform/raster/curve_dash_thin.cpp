#include "raster/curve_dash_thin.h"

#include <algorithm>

namespace tw::raster::curve {

namespace {

constexpr int64_t kTableMax = 4096; // longest period looked up by table
constexpr int64_t kShortRun = 16;   // runs up to this many pixels use the table

} // namespace

ThinCurveDash::ThinCurveDash(const OutlineOrder& order, const DashPattern& dash, int64_t first)
    : order_(order), dash_(dash), first_(first % order.size()) {
    if (dash.solid() || dash.period() > kTableMax) return;
    const int64_t p = dash.period();
    table_.assign(static_cast<size_t>(p), 0);
    inv_period_ = 1.0 / static_cast<double>(p);
    dash.for_each(0, p - 1, [&](int64_t a, int64_t b) {
        for (int64_t i = std::max<int64_t>(a, 0); i <= std::min(b, p - 1); ++i)
            table_[static_cast<size_t>(i)] = 1;
    });
}

void ThinCurveDash::add(int64_t y, int64_t k, int64_t x0, int64_t x1, int64_t left, int64_t right,
                        Spans& out) const {
    x0 = std::max(x0, left);
    x1 = std::min(x1, right);
    if (x0 >= x1) return;
    // Positions run with slope -1 along x on the upper half and +1 on the
    // lower half; the centre row's left side belongs to the lower half. The
    // centre column (odd box widths) is its own part.
    const int64_t cx2 = order_.cx2(), Y = 2 * y - order_.cy2();
    const bool odd = (cx2 & 1) == 0;
    const int64_t mid = cx2 >> 1; // the centre column, or the one left of the centre
    const int64_t left_end = odd ? mid : mid + 1, right_begin = mid + 1;
    const int left_slope = Y < 0 ? -1 : 1, right_slope = Y <= 0 ? -1 : 1;
    const int64_t rank = order_.row_rank(y, k);
    add_part(y, rank, x0, std::min(x1, left_end), left_slope, out);
    if (odd && x0 <= mid && mid < x1) add_part(y, rank, mid, mid + 1, 1, out);
    add_part(y, rank, std::max(x0, right_begin), x1, right_slope, out);
}

void ThinCurveDash::add_part(int64_t y, int64_t rank, int64_t x0, int64_t x1, int slope,
                             Spans& out) const {
    if (x0 >= x1) return;
    const int64_t n = order_.size(), len = x1 - x0;
    int64_t step = order_.position_in_row(x0, y, rank) - first_;
    if (step < 0) step += n;
    // the run may pass the curve's first pixel: split there
    if (slope > 0 && step + len > n) {
        add_steps(x0, x0 + (n - step), step, 1, out);
        add_steps(x0 + (n - step), x1, 0, 1, out);
    } else if (slope < 0 && step - len + 1 < 0) {
        add_steps(x0, x0 + step + 1, step, -1, out);
        add_steps(x0 + step + 1, x1, n - 1, -1, out);
    } else {
        add_steps(x0, x1, step, slope, out);
    }
}

// Pixels x0 .. x1 - 1 at steps step, step + slope, ...
void ThinCurveDash::add_steps(int64_t x0, int64_t x1, int64_t step, int slope, Spans& out) const {
    if (x0 >= x1) return;
    const int64_t len = x1 - x0;
    if (!table_.empty() && len <= kShortRun) {
        const int64_t p = static_cast<int64_t>(table_.size());
        // step mod p without a division: the estimate is off by one at most
        int64_t r = step - p * static_cast<int64_t>(static_cast<double>(step) * inv_period_);
        while (r < 0)
            r += p;
        while (r >= p)
            r -= p;
        for (int64_t x = x0; x < x1; ++x) {
            if (table_[static_cast<size_t>(r)]) {
                if (!out.empty() && out.back().x1 == x)
                    ++out.back().x1;
                else
                    out.push_back({x, x + 1});
            }
            r += slope;
            if (r == p) r = 0;
            if (r < 0) r = p - 1;
        }
        return;
    }
    const int64_t lo = slope > 0 ? step : step - len + 1, hi = slope > 0 ? step + len - 1 : step;
    dash_.for_each(lo, hi, [&](int64_t a, int64_t b) {
        a = std::max(a, lo);
        b = std::min(b, hi);
        if (a > b) return;
        if (slope > 0)
            out.push_back({x0 + (a - step), x0 + (b - step) + 1});
        else
            out.push_back({x0 + (step - b), x0 + (step - a) + 1});
    });
}

} // namespace tw::raster::curve
