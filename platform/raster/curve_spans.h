// Row spans for the curve and polygon rasterizers: half-open column ranges
// in 64-bit coordinates, combined per row and painted once each.
#pragma once

#include "raster/raster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw::raster::curve {

struct Span {
    int64_t x0 = 0, x1 = 0; // [x0, x1)
};

using Spans = std::vector<Span>;

// Sorts and merges overlapping or touching spans; drops empty ones.
void normalize(Spans& v);

// out = a & b, both normalized.
void intersect(const Spans& a, const Spans& b, Spans& out);

// out = a - b, both normalized.
void subtract(const Spans& a, const Spans& b, Spans& out);

// Paints the part of [x0, x1) inside the clip columns on row y (y inside the
// clip rows).
inline void paint_clipped(const Surface& s, const IRect& clip, int64_t y, int64_t x0, int64_t x1,
                          const Paint& p) {
    const int64_t l = std::max<int64_t>(x0, clip.left), r = std::min<int64_t>(x1, clip.right);
    if (l >= r) return;
    uint32_t* row = s.row(static_cast<int>(y));
    if (r - l <= 4 && !p.patterned) {
        // the few pixels of a curve's outline: cheaper than a span call
        const uint32_t v = p.one;
        if (p.mix == Mix::Xor)
            for (int64_t x = l; x < r; ++x)
                row[x] ^= v;
        else
            for (int64_t x = l; x < r; ++x)
                row[x] = v;
        return;
    }
    paint_span(s, static_cast<int>(y), static_cast<int>(l), static_cast<int>(r), p);
}

// Spans gathered in any order for a window of rows, then read back one row
// at a time, each row's spans normalized.
class RowSet {
  public:
    RowSet(int64_t row_lo, int64_t row_hi) : lo_(row_lo), hi_(std::max(row_lo, row_hi)) {}
    // Spans on rows outside the window are dropped.
    void add(int64_t y, int64_t x0, int64_t x1) {
        if (x0 < x1 && y >= lo_ && y < hi_) items_.push_back({y, {x0, x1}});
    }
    // Call once after the last add.
    void finish();
    void row(int64_t y, Spans& out) const;
    bool empty() const { return items_.empty() && sorted_.empty(); }
    // Rows [first_row, end_row) hold every span (empty range when none).
    int64_t first_row() const { return first_; }
    int64_t end_row() const { return end_; }

  private:
    struct Item {
        int64_t y;
        Span s;
    };
    int64_t lo_, hi_;
    int64_t first_ = 0, end_ = 0;
    std::vector<Item> items_;
    std::vector<Span> sorted_;    // by row
    std::vector<uint32_t> start_; // per row of [first_, end_], into sorted_
};

// Two spans of one row, [a0, a1) and [b0, b1), as the two sides of a curve.
inline void paint_pair(const Surface& s, const IRect& clip, int64_t y, int64_t a0, int64_t a1,
                       int64_t b0, int64_t b1, const Paint& p) {
    a0 = std::max<int64_t>(a0, clip.left), a1 = std::min<int64_t>(a1, clip.right);
    b0 = std::max<int64_t>(b0, clip.left), b1 = std::min<int64_t>(b1, clip.right);
    if (!p.patterned && p.mix == Mix::Copy && a1 - a0 <= 8 && b1 - b0 <= 8) {
        uint32_t* row = s.row(static_cast<int>(y));
        const uint32_t v = p.one;
        for (int64_t x = a0; x < a1; ++x)
            row[x] = v;
        for (int64_t x = b0; x < b1; ++x)
            row[x] = v;
        return;
    }
    paint_clipped(s, clip, y, a0, a1, p);
    paint_clipped(s, clip, y, b0, b1, p);
}

inline void paint_all(const Surface& s, const IRect& clip, int64_t y, const Spans& v,
                      const Paint& p) {
    for (const Span& sp : v)
        paint_clipped(s, clip, y, sp.x0, sp.x1, p);
}

} // namespace tw::raster::curve
