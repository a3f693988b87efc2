/*
 * Turns a rectangle or a triangle into the spans of pixels it covers. The two factories describe a
 * piece by half-planes whose normals point inward, plus its vertices, which serve only for the
 * vertical extent. Rasterizing walks the rows of that extent inside the clip, narrows a column
 * interval plane by plane and adds what is left to the span set. Planes and vertices are relative
 * to the integer origin, which is added back exactly to the columns at the end.
 */
#include "raster/stroke_shape.h"

#include <algorithm>
#include <cmath>

namespace tw::raster {

void ConvexPiece::add_plane(Vec2 c, long double k) {
    Plane& p = planes_[count_++];
    if (c.x != 0) {
        // Dividing by a negative c.x turns the inequality round, so side records which bound
        // results.
        p.base = static_cast<double>(k / c.x);
        p.slope = static_cast<double>(c.y / c.x);
        p.side = c.x > 0 ? 1 : -1;
    } else {
        p.cy = static_cast<double>(c.y);
        p.k = static_cast<double>(k);
    }
}

void ConvexPiece::add_vertex(Vec2 v) {
    if (!has_vertex_) {
        ymin_ = ymax_ = v.y;
        has_vertex_ = true;
    } else {
        ymin_ = std::min(ymin_, v.y);
        ymax_ = std::max(ymax_, v.y);
    }
}

ConvexPiece ConvexPiece::band(Point64 origin, Vec2 u, long double lo, long double hi,
                              long double h) {
    ConvexPiece p(origin);
    const Vec2 n{-u.y, u.x};
    p.add_plane(u, lo);
    p.add_plane({-u.x, -u.y}, -hi);
    p.add_plane(n, -h);
    p.add_plane({-n.x, -n.y}, -h);
    for (long double t : {lo, hi})
        for (long double s : {-h, h})
            p.add_vertex({t * u.x + s * n.x, t * u.y + s * n.y});
    return p;
}

ConvexPiece ConvexPiece::triangle(Point64 origin, Vec2 a, Vec2 b) {
    ConvexPiece p(origin);
    const Vec2 v[3] = {{0, 0}, a, b};
    for (int i = 0; i < 3; ++i) {
        const Vec2 e0 = v[i], e1 = v[(i + 1) % 3], r = v[(i + 2) % 3];
        Vec2 c{-(e1.y - e0.y), e1.x - e0.x};
        // Turns the normal towards the third vertex, so both windings work.
        if (c.x * (r.x - e0.x) + c.y * (r.y - e0.y) < 0) c = {-c.x, -c.y};
        p.add_plane(c, c.x * e0.x + c.y * e0.y);
        p.add_vertex(v[i]);
    }
    return p;
}

namespace {

// Smallest integer >= v for v already inside [lo, hi] (clip columns).
double ceil_in(double v, double lo, double hi) {
    // Nearly horizontal edges give huge bounds; clamping first keeps the cast in range. The cast
    // truncates towards zero, so 2.5 becomes 2 and is raised to 3, while -2.5 becomes -2 and
    // stays.
    v = std::clamp(v, lo, hi);
    const double i = static_cast<double>(static_cast<int64_t>(v));
    return i < v ? i + 1 : i;
}

} // namespace

void ConvexPiece::rasterize(SpanSet& out) const {
    const IRect& clip = out.clip();
    if (clip.empty() || !has_vertex_) return;
    const long double oy = static_cast<long double>(origin_.y);
    const long double top = std::max<long double>(std::ceil(oy + ymin_), clip.top);
    const long double bottom = std::min<long double>(std::floor(oy + ymax_), clip.bottom - 1);
    if (!(top <= bottom)) return;
    // Column bounds relative to the origin, so they stay small.
    const double left = static_cast<double>(clip.left - origin_.x);
    const double right = static_cast<double>(clip.right - origin_.x);
    for (int64_t y = static_cast<int64_t>(top); y <= static_cast<int64_t>(bottom); ++y) {
        const double dy = static_cast<double>(y - origin_.y);
        double x0 = left, x1 = right; // [x0, x1) relative to origin.x
        bool empty = false;
        for (int i = 0; i < count_; ++i) {
            const Plane& pl = planes_[i];
            if (pl.side > 0) {
                x0 = std::max(x0, ceil_in(pl.base - pl.slope * dy, left, right));
            } else if (pl.side < 0) {
                x1 = std::min(x1, ceil_in(pl.base - pl.slope * dy, left, right));
            } else {
                const double v = pl.cy * dy;
                // The top edge includes its row and the bottom one does not: a horizontal band
                // with h = 1 takes dy = -1 and 0, not 1.
                empty |= pl.cy > 0 ? !(v >= pl.k) : !(v > pl.k);
            }
        }
        if (empty || !(x0 < x1)) continue;
        out.add(y, origin_.x + static_cast<int64_t>(x0), origin_.x + static_cast<int64_t>(x1));
    }
}

} // namespace tw::raster
