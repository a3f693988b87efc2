/*
 * Draws a filled or outlined wedge of an ellipse one pixel row at a time by combining sets of
 * spans. On each row the sector's spans are intersected with the ellipse's interior and its ring,
 * while a sliding window of three sector rows finds the pixels along the wedge's straight sides.
 * pie checks its input and draws plain outlines itself; dashed_pie takes over when the pattern has
 * gaps. In both, the outline's spans are cut out of the fill before painting, so that fill and ink
 * stay apart.
 */
#include "raster/arc_sector.h"
#include "raster/conic.h"
#include "raster/curve_dash_order.h"
#include "raster/curve_dash_radii.h"
#include "raster/curve_dash_thin.h"
#include "raster/curve_dash_wide.h"
#include "raster/curve_math.h"
#include "raster/curve_spans.h"
#include "raster/curve_stroke.h"
#include "raster/raster.h"
#include "raster/stroke_dash.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tw::raster {

namespace {

using namespace curve;

// Where the ray from the centre along d (doubled units) meets the ellipse
// through the box's extreme pixel centres, as a pixel.
Point64 ray_end(const Box& b, int64_t cx2, int64_t cy2, Point64 d) {
    // The centre is doubled, so the box's full extents serve as half axes in the same units.
    const long double a = static_cast<long double>(b.right - b.left);
    const long double h = static_cast<long double>(b.bottom - b.top);
    const long double dx = static_cast<long double>(d.x), dy = static_cast<long double>(d.y);
    long double ox = 0, oy = 0;
    if (a == 0 || h == 0) {
        // a flat ellipse: the end of its half axis on the ray's side
        ox = a == 0 || dx == 0 ? 0 : std::copysign(a, dx);
        oy = h == 0 || dy == 0 ? 0 : std::copysign(h, dy);
    } else {
        // t stretches d until it meets the ellipse: for a box from x 0 to 10, with cx2 10 and d
        // (5, 0), t is 2, ox is 10 and the resulting x is 10, the right edge.
        long double t = 1 / std::sqrt((dx / a) * (dx / a) + (dy / h) * (dy / h));
        ox = dx * t;
        oy = dy * t;
    }
    // Floor of the value plus a half rounds halves upward on both sides of zero, where a plain
    // cast would truncate toward zero.
    return {static_cast<int64_t>(std::floor((static_cast<long double>(cx2) + ox) / 2 + 0.5L)),
            static_cast<int64_t>(std::floor((static_cast<long double>(cy2) + oy) / 2 + 0.5L))};
}

// Sector pixels of row y whose four neighbours all lie in the sector, from
// the sector rows above, here and below.
void sector_core(const Spans& above, const Spans& here, const Spans& below, Spans& tmp, Spans& area,
                 Spans& core) {
    // tmp and area are scratch here; whatever they held before the call is lost.
    intersect(here, above, tmp);
    intersect(tmp, below, core);
    tmp.clear();
    // A span's end pixels lack a sector pixel on one side, so each span loses one pixel at both
    // ends.
    for (const Span& sp : here)
        tmp.push_back({sp.x0 + 1, sp.x1 - 1});
    normalize(tmp);
    intersect(core, tmp, area);
    core.swap(area);
}

// A dashed outline: the pattern runs along the arc from the start ray, then
// the end radius in to the centre and the start radius out again (see
// curve_dash_radii.h). The fill leaves out the whole outline, gaps included.
void dashed_pie(const Surface& s, const IRect& clip, const Box& b, const Sector& sector,
                const ConicRing& ring, int64_t width, const DashPattern& dash, const Paint& ink,
                const Paint* fill) {
    const int64_t cx2 = ring.cx2(), cy2 = ring.cy2();
    const Point64 sd = sector.start_dir(), ed = sector.end_dir();
    const Point64 sp = ray_end(b, cx2, cy2, sd), ep = ray_end(b, cx2, cy2, ed);
    // Exactly one of thin and wide gets a value, and the row loop tests thin to choose between
    // them. thin is built from *order, so order is declared first and destroyed last.
    std::optional<OutlineOrder> order;
    std::optional<ThinCurveDash> thin;
    std::optional<WideCurveDash> wide;
    // The arc's length in the measure used for its dashes, handed to RadiusDash so that the
    // pattern carries on into the end radius.
    long double arc_end = 0;
    if (width <= 1) {
        order.emplace(b);
        thin.emplace(*order, dash, order->count_before(sd, false));
        arc_end = static_cast<long double>(order->arc_size(sd, ed));
    } else {
        wide.emplace(b, dash, width, sd);
        arc_end = wide->length_to(ed);
    }
    const RadiusDash radius(cx2, cy2, sd, ed, sp, ep, arc_end, width, dash);

    const int64_t margin = width + 1;
    const int64_t y0 = std::max<int64_t>(clip.top, b.top - margin);
    const int64_t y1 = std::min<int64_t>(clip.bottom, b.bottom + margin + 1);
    RowSet radii(y0, y1);
    // A full sector has no sides to stroke, and a thin pen takes its radii from the sector's
    // border pixels in rad_part.
    if (width > 1 && !sector.full()) {
        Point64 pts[3] = {sp, {cx2 >> 1, cy2 >> 1}, ep};
        stroke(pts, 3, false, width, y0, y1, radii);
    }
    radii.finish();

    Spans above, here, below, core, tmp, curve_row, arc_part, lines, inner, in_sector, rad_part,
        edge, area, out;
    sector.row(y0 - 1, above);
    sector.row(y0, here);
    for (int64_t y = y0; y < y1; ++y) {
        sector.row(y + 1, below);
        sector_core(above, here, below, tmp, area, core);
        ring.interior(y, inner);
        intersect(inner, here, in_sector);
        ring.ring(y, curve_row);
        intersect(curve_row, here, arc_part);
        // Inside the ellipse and the sector but missing a neighbour in the sector: the one-pixel
        // border along the radii.
        subtract(in_sector, core, rad_part);
        radii.row(y, lines);
        if (fill) {
            edge = arc_part;
            edge.insert(edge.end(), rad_part.begin(), rad_part.end());
            edge.insert(edge.end(), lines.begin(), lines.end());
            normalize(edge);
            intersect(in_sector, core, tmp);
            subtract(tmp, edge, area);
            paint_all(s, clip, y, area, *fill);
        }
        out.clear();
        const int64_t k = ring.outer_extent(y);
        for (const Span& a : arc_part) {
            if (thin)
                thin->add(y, k, a.x0, a.x1, clip.left, clip.right, out);
            else
                wide->add(y, a.x0, a.x1, clip.left, clip.right, out);
        }
        // wide radii: their band holds the one-pixel boundary too
        if (thin) {
            for (const Span& r : rad_part)
                radius.add(y, r.x0, r.x1, clip.left, clip.right, out);
        } else {
            // Where the band and the ring overlap, the arc's dashes decide alone; otherwise a
            // radius dash could ink a gap in the arc.
            edge = lines;
            edge.insert(edge.end(), rad_part.begin(), rad_part.end());
            normalize(edge);
            subtract(edge, arc_part, tmp);
            for (const Span& r : tmp)
                radius.add(y, r.x0, r.x1, clip.left, clip.right, out);
        }
        normalize(out);
        paint_all(s, clip, y, out, ink);
        // The window moves down a row by swapping, so a sector row is computed once and used three
        // times; the old spans left in below are replaced on the next pass.
        above.swap(here);
        here.swap(below);
    }
}

} // namespace

void pie(const Surface& s, const IRect& clip, const Box& box, Point64 start, Point64 end,
         const Pen* pen, const Paint* pen_paint, const Paint* fill) {
    const bool outline = pen && pen_paint;
    if (clip.empty() || (!outline && !fill)) return;
    Box b = box;
    if (!normalize_box(b) || !in_limit(start) || !in_limit(end)) return;
    const int64_t width = outline ? std::clamp<int64_t>(pen->width, 1, kCoordLimit) : 1;
    ConicRing ring(b, width, clip.top, clip.bottom);
    // The ray points are doubled like the centre, which keeps a centre between pixels whole: 2.5
    // is held as 5.
    Sector sector(ring.cx2(), ring.cy2(), {2 * start.x, 2 * start.y}, {2 * end.x, 2 * end.y});
    if (outline && !pen->dashes.empty()) {
        const DashPattern dash(pen->dashes, width);
        if (!dash.solid()) {
            dashed_pie(s, clip, b, sector, ring, width, dash, *pen_paint, fill);
            return;
        }
    }

    const int64_t margin = width + 1;
    const int64_t y0 = std::max<int64_t>(clip.top, b.top - margin);
    // b.bottom is itself a row of the box, hence the extra one: for rows 10 to 20 and width 3 the
    // loop covers rows 6 to 24 before clipping.
    const int64_t y1 = std::min<int64_t>(clip.bottom, b.bottom + margin + 1);
    // Wide pens stroke the radii; every pen also outlines the wedge's pixels
    // that touch the outside of the sector, so the outline always closes.
    RowSet radii(y0, y1);
    if (outline && width > 1 && !sector.full()) {
        Point64 c{ring.cx2() >> 1, ring.cy2() >> 1};
        Point64 pts[3] = {ray_end(b, ring.cx2(), ring.cy2(), sector.start_dir()), c,
                          ray_end(b, ring.cx2(), ring.cy2(), sector.end_dir())};
        stroke(pts, 3, false, width, y0, y1, radii);
    }
    radii.finish();

    Spans above, here, below, core, tmp, curve_row, lines, inner, in_sector, edge, area;
    sector.row(y0 - 1, above);
    sector.row(y0, here);
    for (int64_t y = y0; y < y1; ++y) {
        sector.row(y + 1, below);
        sector_core(above, here, below, tmp, area, core);

        ring.interior(y, inner);
        intersect(inner, here, in_sector);
        // Without an outline edge stays empty, so the subtraction below takes nothing from the
        // core pixels.
        edge.clear();
        if (outline) {
            ring.ring(y, curve_row);
            intersect(curve_row, here, edge);
            subtract(in_sector, core, tmp);
            edge.insert(edge.end(), tmp.begin(), tmp.end());
            radii.row(y, lines);
            edge.insert(edge.end(), lines.begin(), lines.end());
            normalize(edge);
        }
        if (fill) {
            intersect(in_sector, core, tmp);
            subtract(tmp, edge, area);
            paint_all(s, clip, y, area, *fill);
        }
        if (outline) paint_all(s, clip, y, edge, *pen_paint);
        above.swap(here);
        here.swap(below);
    }
}

} // namespace tw::raster
