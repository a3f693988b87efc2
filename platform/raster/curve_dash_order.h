// The order of the one-pixel outline of an ellipse (see conic.h), as dash
// positions count it: counter-clockwise on the screen from the right end of
// the horizontal axis, pixels on the same ray from the centre farther ones
// first, every pixel once. Positions are computed from the row structure of
// the figure, never by walking the outline, so any outline pixel of any box
// gets its position in constant time.
//
// How: the upper-right quarter C of the outline (X >= 0, Y <= 0 in doubled
// offsets from the centre) is a chain from the horizontal axis to the top. Row
// i of the upper half (i = 0 at the centre) holds max(1, k_i - k_(i+1))
// pixels of C, k being the row extents. Below the curve's 45 degree point
// these counts are 1 each, above it they are the extent differences, so the
// pixels before row i number n_0 + max(m + k_m : 1 <= m <= i) - 1 - k_i,
// the maximum lying at a few candidate rows next to the 45 degree point (the
// extents are floors of a concave function there). Rows above the first row
// of extent 0 hold one pixel each. The four quadrants are C, mirrored and
// reflected, with the axis pixels given to exactly one of them.
#pragma once

#include "raster/raster.h"

#include <cstdint>

namespace tw::raster::curve {

class OutlineOrder {
  public:
    // `box` is normalized (see normalize_box).
    explicit OutlineOrder(const Box& box);

    // Number of outline pixels.
    int64_t size() const { return n_; }

    // Position of the outline pixel (x, y); k is the extent of row y.
    int64_t position(int64_t x, int64_t y, int64_t k) const {
        return position_in_row(x, y, row_rank(y, k));
    }
    // The same in two parts, the first shared by all pixels of a row.
    int64_t row_rank(int64_t y, int64_t k) const;
    int64_t position_in_row(int64_t x, int64_t y, int64_t row_rank) const;

    // Number of outline pixels whose direction from the centre comes before
    // direction d (doubled units, relative to the centre), counting from the
    // right end of the horizontal axis; with `inclusive` those on d's ray
    // count too.
    int64_t count_before(Point64 d, bool inclusive) const;

    // Number of outline pixels from the ray along s counter-clockwise to the
    // ray along e, both included (directions as for count_before); the whole
    // outline when they point the same way.
    int64_t arc_size(Point64 s, Point64 e) const;

    // Doubled centre.
    int64_t cx2() const { return cx2_; }
    int64_t cy2() const { return cy2_; }

  private:
    int64_t extent(int64_t i) const; // k of upper row i; -1 beyond the top
    int64_t before_row(int64_t i, int64_t k) const;
    template <class Pred> int64_t first_in_quarter(Pred pred) const;

    Box box_;
    int64_t pw_ = 0, ph_ = 0; // parities of the box's width and height - 1
    int64_t top_ = 0;         // index of the top row of the upper half
    int64_t cx2_ = 0, cy2_ = 0;
    int64_t n0_ = 0;          // pixels of C in row 0
    int64_t zero_row_ = 0;    // first row i >= 1 of extent 0 (top_ + 1 when none)
    int64_t at_zero_row_ = 0; // pixels of C before it
    static constexpr int kCandidates = 6;
    int64_t cand_row_[kCandidates] = {};
    int64_t cand_val_[kCandidates] = {};
    int n_cand_ = 0;
    int64_t quarter_ = 0; // pixels of C
    int64_t a_ = 0;       // C less its pixels on the vertical axis
    int64_t b_ = 0;       // C less its pixels on the horizontal axis
    int64_t o_ = 0;       // 1 when the centre pixel is on the outline
    int64_t n_ = 0;
};

} // namespace tw::raster::curve
