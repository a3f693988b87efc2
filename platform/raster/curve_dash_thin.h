// Dashes on one-pixel curve outlines: a pixel is drawn when its step along
// the curve, counted from the curve's first pixel, lies in a dash (steps a ..
// a + d for a dash of length d, as on one-pixel lines).
#pragma once

#include "raster/curve_dash_order.h"
#include "raster/curve_spans.h"
#include "raster/raster.h"
#include "raster/stroke_dash.h"

#include <cstdint>
#include <vector>

namespace tw::raster::curve {

class ThinCurveDash {
  public:
    // Steps count from the outline position `first` (see OutlineOrder).
    ThinCurveDash(const OutlineOrder& order, const DashPattern& dash, int64_t first);

    // Appends the drawn pixels of the outline run [x0, x1) of row y, whose
    // extent is k, limited to the columns [left, right).
    void add(int64_t y, int64_t k, int64_t x0, int64_t x1, int64_t left, int64_t right,
             Spans& out) const;

  private:
    void add_part(int64_t y, int64_t rank, int64_t x0, int64_t x1, int slope, Spans& out) const;
    void add_steps(int64_t x0, int64_t x1, int64_t step, int slope, Spans& out) const;

    const OutlineOrder& order_;
    const DashPattern& dash_;
    int64_t first_;
    // on/off per step of a short period: the few pixels of a curve's row
    // are looked up rather than intersected with the dash runs
    std::vector<uint8_t> table_;
    double inv_period_ = 0;
};

} // namespace tw::raster::curve
