/*
 * Strokes part of an ellipse row by row. The ring of pixels that the pen covers on a row is cut
 * down to the sector between the start and end rays, and what is left is painted.
 */
#include "gdi/raster/arc_sector.h"
#include "gdi/raster/conic.h"
#include "gdi/raster/curve_math.h"
#include "gdi/raster/curve_spans.h"
#include "gdi/raster/raster.h"

namespace tw::raster {

void arc(const Surface& s, const IRect& clip, const Box& box, Point64 start, Point64 end,
         const Pen& pen, const Paint& p) {
    using namespace curve;
    if (clip.empty()) return;
    Box b = box;
    if (!normalize_box(b) || !in_limit(start) || !in_limit(end)) return;
    ConicRing ring(b, pen.width, clip.top, clip.bottom);
    // The ray points are doubled to share the scale of cx2() and cy2(): x = 7 goes in as 14.
    Sector sector(ring.cx2(), ring.cy2(), {2 * start.x, 2 * start.y}, {2 * end.x, 2 * end.y});
    Spans curve_row, sector_row, out;
    for (int64_t y = ring.row_begin(); y < ring.row_end(); ++y) {
        ring.ring(y, curve_row);
        if (curve_row.empty()) continue;
        sector.row(y, sector_row);
        intersect(curve_row, sector_row, out);
        paint_all(s, clip, y, out, p);
    }
}

} // namespace tw::raster
