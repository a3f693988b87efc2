// Dashes on curves drawn with wide pens. Positions run along the arc length
// of the curve's centre line (the ellipse through the box's extreme pixel
// centres), counter-clockwise from the start ray. A pixel belongs to the
// position of the point where the ray from the centre through it meets that
// ellipse, so every dash ends in a cut along a ray from the centre (square
// to the curve on circles). As on wide lines, each dash reaches half the pen
// width beyond both of its ends, and gaps the pen width closes join their
// dashes.
//
// Positions are doubles: even on the largest boxes (2^41 pixels) they stay
// within 1/100 pixel, far below what decides a pixel.
#pragma once

#include "raster/curve_spans.h"
#include "raster/raster.h"
#include "raster/stroke_dash.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace tw::raster::curve {

// The drawn stretches of one period of a pattern for a pen of half width h:
// each dash [a, b] widened to [a - h, b + h], wrapped into [0, period).
class WideDashRuns {
  public:
    WideDashRuns(const DashPattern& dash, double half);
    bool on(double pos) const;
    // 1 when all of [lo, hi] (lo <= hi) is drawn, 0 when none is, -1 when
    // it holds an end of a dash.
    int uniform(double lo, double hi) const;

  private:
    double period_ = 1;
    std::vector<std::pair<double, double>> runs_; // sorted, disjoint
    bool all_ = false;
};

class WideCurveDash {
  public:
    // `box` is normalized; `start` is the start direction in doubled units
    // relative to the centre. `dash` was made for this pen width.
    WideCurveDash(const Box& box, const DashPattern& dash, int64_t width, Point64 start);

    // Appends the drawn pixels of [x0, x1) on row y, limited to the columns
    // [left, right).
    void add(int64_t y, int64_t x0, int64_t x1, int64_t left, int64_t right, Spans& out) const;

    // Arc length from the start ray counter-clockwise to the ray along d
    // (doubled units relative to the centre), in [0, perimeter).
    double length_to(Point64 d) const;

  private:
    struct Sample {
        double t, pos; // parameter and dash position of a pixel
    };
    Sample sample(int64_t x, int64_t y) const;
    bool drawn(double pos) const;
    int uniform(double lo, double hi) const; // as WideDashRuns::uniform, for drawn()
    void add_run(int64_t y, int64_t x0, int64_t x1, Sample first, Sample last, Spans& out) const;
    double length_at(double t) const; // from parameter 0 to t in [0, 2 pi)
    double parameter(double dx, double dy) const;

    WideDashRuns runs_;
    double half_ = 0; // half the pen width
    double cx_ = 0, cy_ = 0;
    double a_ = 0, b_ = 0; // semi-axes
    double k_ = 0;         // modulus of the elliptic integrals
    double quarter_ = 0;   // arc length of a quarter
    double perimeter_ = 0;
    double origin_ = 0;  // length_at of the start ray
    double start_t_ = 0; // parameter of the start ray
    int64_t cx2_ = 0, cy2_ = 0;
};

} // namespace tw::raster::curve
