#include "raster/polygon_scan.h"

#include "raster/curve_math.h"

#include <algorithm>

namespace tw::raster::curve {

PolygonScan::PolygonScan(const Point64* pts, int64_t n, int shift, int64_t row_lo, int64_t row_hi,
                         int64_t col_lo, int64_t col_hi)
    : col_lo_(col_lo), col_hi_(std::max(col_lo, col_hi)), shift_(shift) {
    const i128 unit = i128{1} << shift;
    for (int64_t i = 0; i < n; ++i) {
        Point64 a = pts[i], b = pts[(i + 1) % n];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        int64_t first = clamp64(ceil_div(a.y, unit)), last = clamp64(ceil_div(b.y, unit));
        first = std::max(first, row_lo);
        last = std::min(last, row_hi);
        if (first >= last) continue;
        edges_.push_back({a.x, a.y, b.x - a.x, b.y - a.y, first, last});
    }
    std::sort(edges_.begin(), edges_.end(),
              [](const Edge& l, const Edge& r) { return l.first < r.first; });
    // No edges: an empty range, even when row_lo > row_hi.
    begin_ = edges_.empty() ? row_lo : edges_.front().first;
    end_ = begin_;
    for (const Edge& e : edges_)
        end_ = std::max(end_, e.last);
}

void PolygonScan::start(Active& a, int64_t y) const {
    const Edge& e = edges_[a.edge];
    // x at the centre of row y, in pixels: (x0 dy + (y - y0) dx) / (dy << shift)
    const i128 den = static_cast<i128>(e.dy) << shift_;
    const i128 num =
        static_cast<i128>(e.x0) * e.dy + ((static_cast<i128>(y) << shift_) - e.y0) * e.dx;
    const i128 q = floor_div(num, den);
    const i128 step = static_cast<i128>(e.dx) << shift_;
    const i128 sq = floor_div(step, den);
    a.q = clamp64(q);
    a.rem = static_cast<int64_t>(num - q * den);
    a.den = static_cast<int64_t>(den);
    a.step_q = static_cast<int64_t>(sq);
    a.step_rem = static_cast<int64_t>(step - sq * den);
    a.last = e.last;
}

namespace {

// The crossing on this row, rounded up, then the state moved to the next row.
template <class A> inline void take_and_step(A& a) {
    a.x = a.q + (a.rem > 0 ? 1 : 0);
    a.q += a.step_q;
    a.rem += a.step_rem;
    const int64_t carry = a.rem >= a.den ? 1 : 0;
    a.q += carry;
    a.rem -= carry * a.den;
}

// Sorts by crossing with insertions; with `Bounded`, gives up (false) once
// more than `budget` moves were needed, leaving some order.
template <bool Bounded, class A> bool insertion_sort(std::vector<A>& v, size_t budget) {
    size_t moves = 0;
    for (size_t i = 1; i < v.size(); ++i) {
        if (v[i].x >= v[i - 1].x) continue;
        const A a = v[i];
        size_t j = i;
        for (; j > 0 && a.x < v[j - 1].x; --j)
            v[j] = v[j - 1];
        v[j] = a;
        if constexpr (Bounded) {
            moves += i - j;
            if (moves > budget) return false;
        }
    }
    return true;
}

} // namespace

void PolygonScan::row(int64_t y, Spans& out) {
    out.clear();
    const bool next_row = y == row_ + 1;
    row_ = y;
    // the edges still crossing, less those that end
    size_t n = 0;
    for (size_t i = 0; i < active_.size(); ++i) {
        Active& a = active_[i];
        if (a.last <= y) continue;
        if (!next_row) start(a, y);
        take_and_step(a);
        if (n != i) active_[n] = a;
        ++n;
    }
    active_.resize(n);
    for (; next_ < edges_.size() && edges_[next_].first <= y; ++next_) {
        if (edges_[next_].last <= y) continue;
        Active& a = active_.emplace_back();
        a.edge = static_cast<uint32_t>(next_);
        start(a, y);
        take_and_step(a);
    }
    // The order of the last row is nearly right for this one.
    if (active_.size() <= 32) {
        insertion_sort<false>(active_, 0);
        for (size_t i = 0; i + 1 < active_.size(); i += 2)
            if (active_[i].x < active_[i + 1].x) out.push_back({active_[i].x, active_[i + 1].x});
        return;
    }
    // Many crossings: unless they moved too much for an insertion sort, and
    // without the pairs that lie wholly outside the columns.
    if (!insertion_sort<true>(active_, 4 * active_.size()))
        std::sort(active_.begin(), active_.end(),
                  [](const Active& l, const Active& r) { return l.x < r.x; });
    size_t i = 0;
    while (i + 1 < active_.size() && active_[i + 1].x <= col_lo_)
        i += 2;
    for (; i + 1 < active_.size() && active_[i].x < col_hi_; i += 2)
        if (active_[i].x < active_[i + 1].x) out.push_back({active_[i].x, active_[i + 1].x});
}

} // namespace tw::raster::curve
