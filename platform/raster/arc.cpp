/*
 * Draws an arc row by row: the ring of pixels the pen covers is cut by the sector between the two
 * rays, and the runs left are painted. A solid one-pixel pen first tries a direct walk of the
 * outline. Dashes cut the runs further, measured from the start direction for wide pens and by
 * position along the outline for thin ones.
 */
#include "raster/arc_sector.h"
#include "raster/conic.h"
#include "raster/conic_fast.h"
#include "raster/curve_dash_order.h"
#include "raster/curve_dash_thin.h"
#include "raster/curve_dash_walk.h"
#include "raster/curve_dash_wide.h"
#include "raster/curve_math.h"
#include "raster/curve_spans.h"
#include "raster/raster.h"
#include "raster/stroke_dash.h"

#include <algorithm>

namespace tw::raster {

// A dashed arc counts its dash positions from the first pixel at or after the
// start ray, counter-clockwise; a whole ellipse drawn from its start ray
// counts from there too.
void arc(const Surface& s, const IRect& clip, const Box& box, Point64 start, Point64 end,
         const Pen& pen, const Paint& p) {
    using namespace curve;
    if (clip.empty()) return;
    Box b = box;
    if (!normalize_box(b) || !in_limit(start) || !in_limit(end)) return;
    // Doubling keeps half-pixel centres whole: a box from 0 to 5 has its centre at 2.5, passed as
    // 5, so the ray points are doubled to match.
    const Sector sector(b.left + b.right, b.top + b.bottom, {2 * start.x, 2 * start.y},
                        {2 * end.x, 2 * end.y});
    const int64_t width = std::clamp<int64_t>(pen.width, 1, kCoordLimit);
    const DashPattern dash(pen.dashes, width);
    // A refusal comes before any pixel is stored, so the general path below starts from an
    // untouched surface.
    if (width == 1 && dash.solid() && fast_thin_arc(s, clip, b, sector, p)) return;
    ConicRing ring(b, pen.width, clip.top, clip.bottom);
    Spans curve_row, sector_row, out, dashed;
    if (dash.solid()) {
        for (int64_t y = ring.row_begin(); y < ring.row_end(); ++y) {
            ring.ring(y, curve_row);
            if (curve_row.empty()) continue;
            sector.row(y, sector_row);
            intersect(curve_row, sector_row, out);
            paint_all(s, clip, y, out, p);
        }
        return;
    }
    // Must precede the thin() test: a ring without rows returns early from its constructor and
    // leaves thin() false even for a one-pixel pen.
    if (ring.row_begin() >= ring.row_end()) return;
    if (!ring.thin()) {
        const WideCurveDash wide(b, dash, width, sector.start_dir());
        for (int64_t y = ring.row_begin(); y < ring.row_end(); ++y) {
            ring.ring(y, curve_row);
            if (curve_row.empty()) continue;
            sector.row(y, sector_row);
            intersect(curve_row, sector_row, out);
            dashed.clear();
            for (const Span& sp : out)
                wide.add(y, sp.x0, sp.x1, clip.left, clip.right, dashed);
            paint_all(s, clip, y, dashed, p);
        }
        return;
    }
    const OutlineOrder order(b);
    // The remainder wraps a count of the whole outline back to pixel 0.
    const int64_t first = order.count_before(sector.start_dir(), false) % order.size();
    // A flat box's centre pixel lies on its outline in every sector: those
    // take the row by row path.
    const bool flat = b.left == b.right || b.top == b.bottom;
    if ((sector.full() || !flat) && can_walk_outline(b, clip, dash, p)) {
        // Coinciding rays mean the full turn, so the length then comes from the outline itself,
        // not from the two directions.
        const int64_t count =
            sector.full() ? order.size() : order.arc_size(sector.start_dir(), sector.end_dir());
        walk_dashed_outline(s, b, ring, first, count, order.size(), dash, p);
        return;
    }
    const ThinCurveDash thin(order, dash, first);
    for (int64_t y = ring.row_begin(); y < ring.row_end(); ++y) {
        ring.ring(y, curve_row);
        if (curve_row.empty()) continue;
        sector.row(y, sector_row);
        intersect(curve_row, sector_row, out);
        dashed.clear();
        const int64_t k = ring.outer_extent(y);
        for (const Span& sp : out)
            thin.add(y, k, sp.x0, sp.x1, clip.left, clip.right, dashed);
        paint_all(s, clip, y, dashed, p);
    }
}

} // namespace tw::raster
