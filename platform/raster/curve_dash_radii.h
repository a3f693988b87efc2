// Dashes on the radii of a pie outline. The pattern runs on from the arc:
// along the radius from the arc's end point to the centre, then from the
// centre out to the start point, as one path would. A pixel belongs to the
// radius it lies nearer to (the end radius on a tie), where the pixels the
// two radii share near the centre are painted once. One-pixel pens count
// steps along each radius's major axis; wide pens measure the Euclidean
// length, each dash reaching half the pen width beyond both ends.
#pragma once

#include "raster/curve_dash_wide.h"
#include "raster/curve_spans.h"
#include "raster/raster.h"
#include "raster/stroke_dash.h"

#include <cstdint>

namespace tw::raster::curve {

class RadiusDash {
  public:
    // Centre in doubled units, ray directions (doubled, relative to the
    // centre) and the pixels where the rays meet the curve. `before` is the
    // dash position reached at the arc's end (its step count for one-pixel
    // pens, its length for wide ones).
    RadiusDash(int64_t cx2, int64_t cy2, Point64 start_dir, Point64 end_dir, Point64 start_px,
               Point64 end_px, long double before, int64_t width, const DashPattern& dash);

    // Appends the drawn pixels of the radius pixels [x0, x1) on row y,
    // limited to the columns [left, right).
    void add(int64_t y, int64_t x0, int64_t x1, int64_t left, int64_t right, Spans& out) const;

  private:
    long double position(int64_t x, int64_t y) const;
    bool on(long double pos) const;

    struct Ray {
        long double ux = 0, uy = 0; // unit direction (pixels)
        long double len = 0;        // centre to the curve
        bool x_major = true;
        Point64 dir;
    };
    Ray ray(Point64 dir, Point64 px) const;

    const DashPattern& dash_;
    WideDashRuns wide_;
    long double cx_, cy_; // centre in pixels
    Ray s_, e_;
    long double before_;
    bool thin_;
};

} // namespace tw::raster::curve
