// Convex pieces of wide strokes, sampled at pixel centres.
//
// A pixel (x, y) is covered when the point (x, y) lies inside the piece; on
// an edge it counts when the edge faces left or up (its inward normal points
// right, or straight down), so a band from y - w/2 to y + w/2 covers rows
// y - w/2 .. y + (w - 1)/2 for integer w.
#pragma once

#include "raster/raster.h"
#include "raster/span_set.h"

#include <cstdint>

namespace tw::raster {

struct Vec2 {
    long double x = 0, y = 0;
};

// Up to four half-planes c . (q - origin) >= k around an exact origin.
class ConvexPiece {
  public:
    explicit ConvexPiece(Point64 origin) : origin_(origin) {}

    // Rectangle along the unit vector u: along in [lo, hi], across (along
    // the left normal) in [-h, h].
    static ConvexPiece band(Point64 origin, Vec2 u, long double lo, long double hi, long double h);
    // Triangle origin, origin + a, origin + b.
    static ConvexPiece triangle(Point64 origin, Vec2 a, Vec2 b);

    // Adds the covered pixels inside the set's clip.
    void rasterize(SpanSet& out) const;

  private:
    // c . (q - origin) >= k, kept in the form a row needs: for c.x != 0 the
    // bound on x - origin.x is base - slope * (y - origin.y), a lower bound
    // when c.x > 0 (inclusive) and an exclusive upper one when c.x < 0; for
    // c.x == 0 only the row decides (c.y * dy >= k, or > k when c.y < 0).
    struct Plane {
        double base = 0, slope = 0; // c.x != 0
        double cy = 0, k = 0;       // c.x == 0
        int side = 0;               // +1 lower bound, -1 upper bound, 0 row test
    };
    void add_plane(Vec2 c, long double k);
    void add_vertex(Vec2 v);

    Point64 origin_;
    Plane planes_[4];
    int count_ = 0;
    long double ymin_ = 0, ymax_ = 0;
    bool has_vertex_ = false;
};

} // namespace tw::raster
