// Polylines: one-pixel stepping or wide strokes.
//
// One-pixel segments leave out their end point and the next one starts
// there. Copy drawing writes the pixels straight away; XOR drawing of more
// than one segment collects them first and toggles each pixel once, even
// where the path crosses itself.
#include "raster/raster.h"

#include "raster/line_thin.h"
#include "raster/polyline_thin.h"
#include "raster/span_set.h"
#include "raster/stroke_dash.h"
#include "raster/stroke_wide.h"

#include <algorithm>

namespace tw::raster {

namespace {

// A closed path of five points round an axis-parallel box, as rectangles are
// drawn: its corners p[0] and p[2].
bool box_path(const Point64* p, int64_t n) {
    if (n != 5 || p[4].x != p[0].x || p[4].y != p[0].y) return false;
    const bool across_first =
        p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool down_first =
        p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    return across_first || down_first;
}

} // namespace

void polyline(const Surface& s, const IRect& clip, const Point64* pts, int64_t n, const Pen& pen,
              const Paint& p) {
    if (!pts || n < 2 || clip.empty()) return;
    if (pen.width > 1) {
        SpanSet set(clip);
        stroke_wide(set, pts, n, false, pen.width, pen.dashes);
        set.paint(s, p);
        return;
    }
    // A solid one-pixel box path covers the box's outline once: its rows
    // and columns filled straight.
    if (box_path(pts, n) && (pen.dashes.empty() || DashPattern(pen.dashes, 1).solid())) {
        // The corners as scalars: a vector load of points just stored
        // would wait for every store before it to reach the cache.
        const Box box{std::min(pts[0].x, pts[2].x), std::min(pts[0].y, pts[2].y),
                      std::max(pts[0].x, pts[2].x), std::max(pts[0].y, pts[2].y)};
        rectangle(s, clip, box, &pen, &p, nullptr);
        return;
    }
    polyline_thin(s, clip, pts, n, pen.dashes, p);
}

} // namespace tw::raster
