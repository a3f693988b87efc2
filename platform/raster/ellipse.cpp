/*
 * Paints an ellipse's fill and outline row by row, splitting each row at an inner and an outer
 * extent. Patterns with real gaps go to dashed_ellipse; one-pixel outlines and bare fills try
 * fast_thin_ellipse first; the rest run over the rows of a ConicRing. In the row loops the fill
 * takes the columns up to the inner extent and the ink those beyond it, so the two do not overlap
 * and XOR ink is not mixed with fresh fill.
 */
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
#include <optional>

namespace tw::raster {

namespace {

using namespace curve;

// A dashed outline, its positions counted from the right end of the
// horizontal axis, counter-clockwise; the fill leaves the outline's pixels
// out, gaps included.
void dashed_ellipse(const Surface& s, const IRect& clip, const Box& b, const Pen& pen,
                    const DashPattern& dash, const Paint& ink, const Paint* fill) {
    ConicRing ring(b, pen.width, clip.top, clip.bottom);
    if (ring.row_begin() >= ring.row_end()) return;
    const int64_t cl = ring.centre_left(), cr = ring.centre_right();
    std::optional<OutlineOrder> order;
    std::optional<ThinCurveDash> thin;
    std::optional<WideCurveDash> wide;
    if (ring.thin()) {
        order.emplace(b);
        if (can_walk_outline(b, clip, dash, ink)) {
            // The outline walk is given only the ink, so the interior is filled here beforehand;
            // without a fill the loop ends at once.
            for (int64_t y = ring.row_begin(); fill && y < ring.row_end(); ++y) {
                int64_t ko, ki;
                if (ring.extents(y, ko, ki) && ki >= 0)
                    paint_clipped(s, clip, y, cl - ki, cr + ki + 1, *fill);
            }
            walk_dashed_outline(s, b, ring, 0, order->size(), order->size(), dash, ink);
            return;
        }
        thin.emplace(*order, dash, 0);
    } else {
        // The width is clamped exactly as for the DashPattern built in ellipse(), since both must
        // describe the same pen. The ray (1, 0) puts position 0 at the right end of the axis.
        wide.emplace(b, dash, std::clamp<int64_t>(pen.width, 1, kCoordLimit), Point64{1, 0});
    }
    Spans sides, out;
    for (int64_t y = ring.row_begin(); y < ring.row_end(); ++y) {
        int64_t ko, ki;
        if (!ring.extents(y, ko, ki)) continue;
        sides.clear();
        // A negative inner extent means the row has no interior, so both sides form one span.
        // Otherwise, with cl = 10, cr = 11, ko = 5 and ki = 3, the sides are [5, 7) and [15, 17),
        // and the fill is [7, 15).
        if (ki < 0) {
            sides.push_back({cl - ko, cr + ko + 1});
        } else {
            if (fill) paint_clipped(s, clip, y, cl - ki, cr + ki + 1, *fill);
            sides.push_back({cl - ko, cl - ki});
            sides.push_back({cr + ki + 1, cr + ko + 1});
        }
        out.clear();
        for (const Span& sp : sides) {
            if (thin)
                thin->add(y, ko, sp.x0, sp.x1, clip.left, clip.right, out);
            else
                wide->add(y, sp.x0, sp.x1, clip.left, clip.right, out);
        }
        paint_all(s, clip, y, out, ink);
    }
}

} // namespace

void ellipse(const Surface& surface, const IRect& clip_rect, const Box& box, const Pen* pen,
             const Paint* pen_paint, const Paint* fill_paint) {
    const bool outline = pen && pen_paint, fill = fill_paint;
    if (clip_rect.empty() || (!outline && !fill)) return;
    // Local copies: pixel stores cannot alias them, so they stay in registers.
    const Surface s = surface;
    const IRect clip = clip_rect;
    const Paint ink = outline ? *pen_paint : Paint{}, paint = fill ? *fill_paint : Paint{};
    Box b = box;
    if (!normalize_box(b)) return;
    if (outline && !pen->dashes.empty()) {
        const DashPattern dash(pen->dashes, std::clamp<int64_t>(pen->width, 1, kCoordLimit));
        if (!dash.solid()) {
            dashed_ellipse(s, clip, b, *pen, dash, ink, fill_paint);
            return;
        }
    }
    if ((!outline || pen->width <= 1) &&
        fast_thin_ellipse(s, clip, b, outline ? &ink : nullptr, fill ? &paint : nullptr))
        return;
    // A bare fill still uses a one-pixel ring: it stops at the inner extent and leaves the rim
    // unpainted, covering the same interior as under a one-pixel pen.
    ConicRing ring(b, outline ? pen->width : 1, clip.top, clip.bottom);
    const int64_t cl = ring.centre_left(), cr = ring.centre_right();
    const bool thin = ring.thin();
    int64_t up = ring.outer_extent(ring.row_begin() - 1),
            here = ring.outer_extent(ring.row_begin());
    for (int64_t y = ring.row_begin(); y < ring.row_end(); ++y) {
        int64_t ko, ki;
        if (thin) {
            // one pixel pen: slide over the rows' extents
            const int64_t down = ring.outer_extent(y + 1);
            ko = here;
            // A pixel is interior only if it lies inside the row's own end pixel and within the
            // extents of both neighbouring rows. With up = 2, here = 5 and down = 7, ki is 2, and
            // the outline takes offsets 3 to 5 on each side.
            ki = std::min({here - 1, up, down});
            up = here;
            here = down;
            // Skipping comes after the shift of up and here, so the window stays in step with y.
            if (ko < 0) continue;
        } else if (!ring.extents(y, ko, ki)) {
            continue;
        }
        if (ki < 0) {
            if (outline) paint_clipped(s, clip, y, cl - ko, cr + ko + 1, ink);
            continue;
        }
        if (fill) paint_clipped(s, clip, y, cl - ki, cr + ki + 1, paint);
        if (outline) {
            paint_pair(s, clip, y, cl - ko, cl - ki, cr + ki + 1, cr + ko + 1, ink);
        }
    }
}

} // namespace tw::raster
