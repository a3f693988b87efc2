// Pixel rows of ellipses inscribed in a box with both corners included.
//
// The solid figure F of a box holds, in each row, the pixels whose centres
// lie inside the ellipse through the box's extreme pixel centres widened by
// half a pixel, plus the centre column(s) and centre row(s) of the box, so a
// figure always spans exactly left..right and top..bottom. Every row of F is
// one run, symmetric about the box centre. The one-pixel outline is the part
// of F that has a 4-neighbour outside F: a closed 8-connected curve. The
// interior is the rest of F.
#pragma once

#include "raster/curve_spans.h"
#include "raster/raster.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tw::raster::curve {

// Corners put in order; false when a coordinate is out of the drawable range.
bool normalize_box(Box& b);

// Half-width of F on row y of a normalized box (pixels beyond the centre
// block on each side), exact for any box; -1 outside the box's rows.
int64_t extent_at(const Box& box, int64_t y);

// Half-widths of F per row, for a window of rows.
class ConicRows {
  public:
    ConicRows() = default;
    // Rows [y0 - 1, y1] are computed; `box` is normalized or `empty` is set.
    ConicRows(const Box& box, bool empty, int64_t y0, int64_t y1);
    // Pixels beyond the centre block on each side; -1 for a row outside F.
    int64_t extent(int64_t y) const {
        const uint64_t i = static_cast<uint64_t>(y - first_);
        return i < k_.size() ? k_[i] : -1;
    }
    // Same for the interior (F less its outline); negative when empty.
    int64_t interior_extent(int64_t y) const {
        return std::min({extent(y) - 1, extent(y - 1), extent(y + 1)});
    }

  private:
    std::vector<int64_t> k_;
    int64_t first_ = 0;
};

// The outline ring of a pen of width w centred on the curve, and the interior
// it encloses. The ring lies between F of the box grown by w / 2 and the
// interior of the box shrunk by (w - 1) / 2; for w = 1 it is the outline.
class ConicRing {
  public:
    // Rows are limited to [clip_top, clip_bottom) and the grown box.
    ConicRing(const Box& box, int64_t width, int64_t clip_top, int64_t clip_bottom);
    int64_t row_begin() const { return y0_; }
    int64_t row_end() const { return y1_; }
    // Doubled centre: pixel (x, y) lies at (2x - cx2, 2y - cy2) from it.
    int64_t cx2() const { return cx2_; }
    int64_t cy2() const { return cy2_; }
    // Row y of the grown figure spans cl - ko .. cr + ko and its interior
    // cl - ki .. cr + ki (none when ki < 0); false when the row is empty.
    bool extents(int64_t y, int64_t& ko, int64_t& ki) const {
        ko = outer_.extent(y);
        ki = inner().interior_extent(y);
        return ko >= 0;
    }
    // Pen of one pixel: the interior is F's own interior.
    bool thin() const { return thin_; }
    int64_t outer_extent(int64_t y) const { return outer_.extent(y); }
    int64_t centre_left() const { return cl_; }
    int64_t centre_right() const { return cr_; }
    void ring(int64_t y, Spans& out) const;
    void interior(int64_t y, Spans& out) const;

  private:
    const ConicRows& inner() const { return thin_ ? outer_ : inner_; }
    ConicRows outer_, inner_;
    bool thin_ = false; // inner is outer
    int64_t y0_ = 0, y1_ = 0;
    int64_t cl_ = 0, cr_ = 0; // centre block columns
    int64_t cx2_ = 0, cy2_ = 0;
};

} // namespace tw::raster::curve
