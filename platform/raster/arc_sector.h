// The angular range of an arc or pie: the directions from the ray through
// the start point counter-clockwise on the screen to the ray through the end
// point, both rays included. Pixels are tested by their exact direction from
// the centre, so an arc and its complement together cover the whole curve.
#pragma once

#include "raster/curve_spans.h"
#include "raster/raster.h"

#include <cstdint>

namespace tw::raster::curve {

class Sector {
  public:
    // Centre and ray points in doubled coordinates (2x, 2y). A ray point on
    // the centre points along +x. Equal directions give the full turn.
    Sector(int64_t cx2, int64_t cy2, Point64 start2, Point64 end2);
    bool full() const { return kind_ == Kind::Full; }
    // Columns of row y (pixel centres at doubled (2x, 2y)) inside the sector.
    void row(int64_t y, Spans& out) const;
    // Whether the pixel at doubled offset d from the centre lies inside, as
    // row() tells; both components of d below 2^15 in magnitude. Without a
    // branch: a half turn is the narrow turn to the opposite ray, the full
    // turn the wide turn back to the start ray.
    bool holds_near(Point64 d) const {
        // |s_|, |e_| < 2^43: the products stay below 2^58
        const bool after_start = s_.y * d.x - s_.x * d.y >= 0;
        const bool before_end = near_end_.y * d.x - near_end_.x * d.y <= 0;
        return (after_start & before_end) | (near_wide_ & (after_start | before_end));
    }
    // Start and end directions relative to the centre (doubled units).
    Point64 start_dir() const { return s_; }
    Point64 end_dir() const { return e_; }

  private:
    enum class Kind { Full, Half, Narrow, Wide };
    Kind kind_ = Kind::Full;
    int64_t cx2_, cy2_;
    Point64 s_, e_;
    Point64 near_end_; // for holds_near
    bool near_wide_ = false;
};

} // namespace tw::raster::curve
