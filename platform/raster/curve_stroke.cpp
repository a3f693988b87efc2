/*
 * Turns a polyline into row spans in a RowSet. Pens up to one pixel wide go segment by segment
 * through thin_line; wider pens are built from convex pieces, a rectangle per segment and a
 * triangle per bend, each scanned on its own. The pieces may overlap freely, because the RowSet
 * merges the spans of a row when it is read back. finish is left to the caller, so several strokes
 * can share one set.
 */
#include "raster/curve_stroke.h"

#include "raster/curve_line.h"
#include "raster/curve_math.h"
#include "raster/polygon_scan.h"

#include <algorithm>
#include <cmath>

namespace tw::raster::curve {

namespace {

// Fraction bits of the vertices passed to PolygonScan: fixed() turns 1.5 into 384.
constexpr int kShift = 8;

struct Vec {
    long double x, y;
};

Point64 fixed(Vec v) {
    return {static_cast<int64_t>(std::llround(v.x * (1 << kShift))),
            static_cast<int64_t>(std::llround(v.y * (1 << kShift)))};
}

// n may be at most 4, the size of the local vertex array.
void fill_convex(const Vec* v, int n, int64_t row_lo, int64_t row_hi, RowSet& out) {
    Point64 p[4];
    for (int i = 0; i < n; ++i)
        p[i] = fixed(v[i]);
    PolygonScan scan(p, n, kShift, row_lo, row_hi);
    Spans row;
    for (int64_t y = scan.row_begin(); y < scan.row_end(); ++y) {
        scan.row(y, row);
        for (const Span& s : row)
            out.add(y, s.x0, s.x1);
    }
}

// Unit normal of a -> b scaled to h; zero for a zero-length segment.
Vec normal(Point64 a, Point64 b, long double h) {
    long double dx = static_cast<long double>(b.x - a.x), dy = static_cast<long double>(b.y - a.y);
    long double len = std::hypot(dx, dy);
    if (len == 0) return {0, 0};
    return {-dy / len * h, dx / len * h};
}

void wide(const Point64* pts, int64_t n, bool closed, int64_t width, int64_t row_lo, int64_t row_hi,
          RowSet& out) {
    const long double h = static_cast<long double>(width) / 2;
    const int64_t segs = closed ? n : n - 1;
    auto pt = [&](int64_t i) { return pts[i % n]; };
    auto vec = [](Point64 p) {
        return Vec{static_cast<long double>(p.x), static_cast<long double>(p.y)};
    };
    auto square = [&](Point64 p) { // the caps of a zero-length segment
        Vec c = vec(p);
        Vec sq[4] = {
            {c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
        fill_convex(sq, 4, row_lo, row_hi, out);
    };
    bool any = false;
    for (int64_t i = 0; i < segs; ++i) {
        Point64 a = pt(i), b = pt(i + 1);
        Vec nv = normal(a, b, h);
        Vec va = vec(a), vb = vec(b);
        if (nv.x == 0 && nv.y == 0) {
            if (!closed) square(a);
            continue;
        }
        any = true;
        // For a segment running right with h = 2, nv is (0, 2) and t is (2, 0).
        Vec t{nv.y, -nv.x}; // along a -> b, length h
        // Only the free ends of an open polyline are pushed out by h: (0, 0) to (10, 0) with width
        // 4 covers x from -2 to 12.
        if (!closed && i == 0) va = {va.x - t.x, va.y - t.y};
        if (!closed && i == segs - 1) vb = {vb.x + t.x, vb.y + t.y};
        Vec q[4] = {{va.x + nv.x, va.y + nv.y},
                    {vb.x + nv.x, vb.y + nv.y},
                    {vb.x - nv.x, vb.y - nv.y},
                    {va.x - nv.x, va.y - nv.y}};
        fill_convex(q, 4, row_lo, row_hi, out);
    }
    if (!any && closed) square(pts[0]); // a polygon of one point
    // Bevel joins at the inner vertices.
    for (int64_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i) {
        // Adding n keeps the index non-negative: at vertex 0 of a closed outline the previous
        // point is n - 1.
        Point64 prev = pt(i + n - 1), v = pt(i), next = pt(i + 1);
        Vec n1 = normal(prev, v, h), n2 = normal(v, next, h);
        // The sign of this cross product tells which way the path bends. For (0, 0), (10, 0), (10,
        // 10) it is 100, so s is -1 and with h = 2 the triangle's outer corners are (10, -2) and
        // (12, 0), filling the notch between the two rectangles.
        long double turn = static_cast<long double>(v.x - prev.x) * (next.y - v.y) -
                           static_cast<long double>(v.y - prev.y) * (next.x - v.x);
        if (turn == 0) continue;
        long double s = turn > 0 ? -1 : 1; // outer side
        Vec c = vec(v);
        Vec tri[3] = {c, {c.x + s * n1.x, c.y + s * n1.y}, {c.x + s * n2.x, c.y + s * n2.y}};
        fill_convex(tri, 3, row_lo, row_hi, out);
    }
}

} // namespace

void stroke(const Point64* pts, int64_t n, bool closed, int64_t width, int64_t row_lo,
            int64_t row_hi, RowSet& out) {
    if (n < 1) return;
    if (width <= 1) {
        auto add = [&out](int64_t y, int64_t x0, int64_t x1) { out.add(y, x0, x1); };
        if (n == 1) {
            thin_line(pts[0], pts[0], true, row_lo, row_hi, add);
            return;
        }
        const int64_t segs = closed ? n : n - 1;
        // The modulo brings the last segment of a closed outline back to the first point, whose
        // pixel is left to the first segment.
        for (int64_t i = 0; i < segs; ++i)
            thin_line(pts[i], pts[(i + 1) % n], !closed && i == segs - 1, row_lo, row_hi, add);
        return;
    }
    wide(pts, n, closed, std::min(width, kCoordLimit), row_lo, row_hi, out);
}

} // namespace tw::raster::curve
