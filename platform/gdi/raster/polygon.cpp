/*
 * Fills and outlines a closed polygon row by row within the clip. PolygonScan yields the inside
 * spans of each row and fill_rows paints them, leaving out the outline's spans when it is given
 * any. A thin copying pen is drawn straight over the finished fill; for other pens stroke gathers
 * the outline in a RowSet first, which then both masks the fill and is painted itself.
 */
#include "gdi/raster/curve_line.h"
#include "gdi/raster/curve_math.h"
#include "gdi/raster/curve_spans.h"
#include "gdi/raster/curve_stroke.h"
#include "gdi/raster/polygon_scan.h"
#include "gdi/raster/raster.h"

#include <algorithm>

namespace tw::raster {

namespace {

using namespace curve;

void fill_rows(const Surface& s, const IRect& clip, PolygonScan& scan, RowSet* keep_out,
               const Paint& fill) {
    Spans inside, edge, area;
    for (int64_t y = scan.row_begin(); y < scan.row_end(); ++y) {
        scan.row(y, inside);
        if (keep_out) {
            keep_out->row(y, edge);
            subtract(inside, edge, area);
            paint_all(s, clip, y, area, fill);
        } else {
            paint_all(s, clip, y, inside, fill);
        }
    }
}

} // namespace

void polygon(const Surface& s, const IRect& clip, const Point64* pts, int64_t n, const Pen* pen,
             const Paint* pen_paint, const Paint* fill) {
    const bool outline = pen && pen_paint;
    if (clip.empty() || !pts || n < 2 || (!outline && !fill)) return;
    // One point out of range drops the whole figure, before any pixel is touched.
    if (!std::all_of(pts, pts + n, [](Point64 p) { return in_limit(p); })) return;
    // Without a fill the scan gets no points, as its rows are not used.
    PolygonScan scan(pts, fill ? n : 0, 0, clip.top, clip.bottom);

    if (!outline) {
        fill_rows(s, clip, scan, nullptr, *fill);
        return;
    }
    if (pen->width <= 1 && pen_paint->mix == Mix::Copy) {
        // Copying the outline over the fill gives the same pixels as keeping
        // them apart, without gathering the outline first.
        if (fill) fill_rows(s, clip, scan, nullptr, *fill);
        auto paint = [&](int64_t y, int64_t x0, int64_t x1) {
            paint_clipped(s, clip, y, x0, x1, *pen_paint);
        };
        // The modulo closes the figure: with n = 3 the last line runs from point 2 to point 0.
        for (int64_t i = 0; i < n; ++i)
            thin_line(pts[i], pts[(i + 1) % n], false, clip.top, clip.bottom, paint);
        return;
    }
    // Each pixel once: the outline is gathered, and the fill keeps out of it.
    RowSet edges(clip.top, clip.bottom);
    stroke(pts, n, true, pen->width, clip.top, clip.bottom, edges);
    // Rows are read from edges only after finish(), by fill_rows as well as by the loop below.
    edges.finish();
    if (fill) fill_rows(s, clip, scan, &edges, *fill);
    Spans edge;
    for (int64_t y = edges.first_row(); y < edges.end_row(); ++y) {
        edges.row(y, edge);
        paint_all(s, clip, y, edge, *pen_paint);
    }
}

} // namespace tw::raster
