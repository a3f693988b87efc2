/*
 * Paints an ellipse's fill and outline together in one pass over the rows. Each row is described
 * by two distances from the centre columns, ko to the outer edge of the outline and ki to the
 * outer edge of the fill, and mirrored to both sides.
 */
#include "gdi/raster/conic.h"
#include "gdi/raster/curve_spans.h"
#include "gdi/raster/raster.h"

#include <algorithm>

namespace tw::raster {

void ellipse(const Surface& surface, const IRect& clip_rect, const Box& box, const Pen* pen,
             const Paint* pen_paint, const Paint* fill_paint) {
    using namespace curve;
    const bool outline = pen && pen_paint, fill = fill_paint;
    if (clip_rect.empty() || (!outline && !fill)) return;
    // Local copies: pixel stores cannot alias them, so they stay in registers.
    const Surface s = surface;
    const IRect clip = clip_rect;
    const Paint ink = outline ? *pen_paint : Paint{}, paint = fill ? *fill_paint : Paint{};
    Box b = box;
    if (!normalize_box(b)) return;
    ConicRing ring(b, outline ? pen->width : 1, clip.top, clip.bottom);
    const int64_t cl = ring.centre_left(), cr = ring.centre_right();
    const bool thin = ring.thin();
    // Seeded with the row before the first, so that each pass needs just one new extent.
    int64_t up = ring.outer_extent(ring.row_begin() - 1),
            here = ring.outer_extent(ring.row_begin());
    for (int64_t y = ring.row_begin(); y < ring.row_end(); ++y) {
        int64_t ko, ki;
        if (thin) {
            // one pixel pen: slide over the rows' extents
            const int64_t down = ring.outer_extent(y + 1);
            ko = here;
            // The outline also covers the step to a narrower neighbour, which leaves no gap in it.
            // Extents 3, 5, 6 for up, here, down give ki = 3: offsets 4 and 5 are outline, 0 to 3
            // fill.
            ki = std::min({here - 1, up, down});
            up = here;
            here = down;
            if (ko < 0) continue;
        } else if (!ring.extents(y, ko, ki)) {
            continue;
        }
        // No interior on this row, so the outline is one unbroken span.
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
