// Even-odd scan conversion of closed polygons at pixel centres.
//
// Vertices are fixed-point with `shift` fraction bits; pixel (x, y) has its
// centre at (x, y) << shift. A row takes the crossings of the edges with
// y0 <= centre < y1, and covers the columns from each odd crossing
// (rounded up) to the next even one (rounded up, excluded). Work is bounded
// by the rows asked for times the edges that cross them.
#pragma once

#include "raster/curve_spans.h"
#include "raster/raster.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw::raster::curve {

class PolygonScan {
  public:
    // Rows limited to [row_lo, row_hi). Spans wholly outside the columns
    // [col_lo, col_hi) may be left out.
    PolygonScan(const Point64* pts, int64_t n, int shift, int64_t row_lo, int64_t row_hi,
                int64_t col_lo = INT64_MIN, int64_t col_hi = INT64_MAX);
    // First row that may hold pixels, and the end of the rows.
    int64_t row_begin() const { return begin_; }
    int64_t row_end() const { return end_; }
    // Spans of row y; rows must be asked in increasing order.
    void row(int64_t y, Spans& out);

  private:
    struct Edge {
        int64_t x0, y0, dx, dy; // dy > 0
        int64_t first, last;    // rows [first, last)
    };
    // An edge crossing the current rows: at the next row its crossing is
    // q + rem / den pixels, 0 <= rem < den; one row down adds
    // step_q + step_rem / den.
    struct Active {
        int64_t x; // crossing on the current row, rounded up
        int64_t q, rem, den, step_q, step_rem;
        int64_t last;
        uint32_t edge; // index into edges_
    };
    void start(Active& a, int64_t y) const;
    std::vector<Edge> edges_;
    std::vector<Active> active_;
    int64_t col_lo_, col_hi_;
    size_t next_ = 0;
    int64_t row_ = INT64_MIN; // last row asked for
    int shift_;
    int64_t begin_ = 0, end_ = 0;
};

} // namespace tw::raster::curve
