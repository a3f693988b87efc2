// Union of row spans. Shapes that overlap (the pieces of a wide stroke, the
// segments of an XOR polyline) add their spans here; paint() merges them per
// row and paints every covered pixel exactly once, so XOR drawing twice
// restores. The curve rasterizer may use it for wide arcs and pie outlines.
#pragma once

#include "raster/raster.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw::raster {

struct RowSpan {
    int y = 0, x0 = 0, x1 = 0; // [x0, x1) on row y
};

class SpanSet {
  public:
    explicit SpanSet(const IRect& clip) : clip_(clip) {}

    const IRect& clip() const { return clip_; }

    // Adds [x0, x1) on row y, cut to the clip (rows outside are dropped).
    void add(int64_t y, int64_t x0, int64_t x1);

    // Sorts and merges overlapping or touching spans of each row.
    void merge();

    // Merges, then paints each covered pixel once.
    void paint(const Surface& s, const Paint& p);

    // Spans as added, or sorted and disjoint after merge().
    const std::vector<RowSpan>& spans() const { return spans_; }

    bool empty() const { return spans_.empty(); }
    void clear() { spans_.clear(); }

  private:
    static constexpr size_t kCompactMin = size_t{1} << 16;
    IRect clip_;
    std::vector<RowSpan> spans_;
    size_t compact_at_ = kCompactMin;
};

} // namespace tw::raster
