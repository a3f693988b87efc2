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
    // Start and end directions relative to the centre (doubled units).
    Point64 start_dir() const { return s_; }
    Point64 end_dir() const { return e_; }

  private:
    enum class Kind { Full, Half, Narrow, Wide };
    Kind kind_ = Kind::Full;
    int64_t cx2_, cy2_;
    Point64 s_, e_;
};

} // namespace tw::raster::curve
