// Lines, outlines and filled figures in logical coordinates.
#include "gdi/fill_figure.h"

#include "tw/kernel.h"

#include <algorithm>
#include <new>
#include <vector>

namespace tw::gdi {
namespace {

// Converts logical coordinates to device ones and hands them to the rasterizer in two ways. Open
// curves (LineTo, Polyline, Arc) need a drawing pen and go straight to the context's surface and
// clip. Closed figures pass draw_filled a lambda that draws them moved by (-dx, -dy), so the same
// code serves the surface and a mask whose origin lies elsewhere. That lambda can run twice for
// one figure, first into the mask and then for the pen, so it must leave what it captures
// unchanged. A missing or null pen is no error: the call still succeeds.
raster::Box device_box(const Dc& dc, int l, int t, int r, int b) {
    raster::Point64 p = to_device(dc, std::min(l, r), std::min(t, b));
    raster::Point64 q = to_device(dc, std::max(l, r), std::max(t, b));
    return {p.x, p.y, q.x, q.y};
}

// Device points of a caller's list, in a buffer reused per thread; null
// (ERROR_NOT_ENOUGH_MEMORY) when the list cannot be held.
const std::vector<raster::Point64>* device_points(const Dc& dc, const POINT* pts, int n) {
    // The returned pointer holds good until the next call on the same thread, which overwrites the
    // points; a caller that needs two lists at once must copy the first.
    thread_local std::vector<raster::Point64> buffer;
    try {
        // `n` must not be negative, as the cast would turn it into a huge size; Polyline and
        // Polygon refuse counts below 2 before they get here.
        buffer.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        buffer = {};
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    for (int i = 0; i < n; ++i)
        buffer[static_cast<size_t>(i)] = to_device(dc, pts[i].x, pts[i].y);
    return &buffer;
}

// Needs at least one point, since the box starts from pts[0]. The box is inclusive: x values 3 and
// 7 give left 3 and right 7, and visible_part later adds the 1 that makes its right edge
// exclusive.
raster::Box bounds_of(const std::vector<raster::Point64>& pts) {
    raster::Box b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const raster::Point64& p : pts) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    return b;
}

// Subtracts, because (dx, dy) is the device position of the target's top-left pixel: with dx 100,
// a box from 105 to 120 becomes 5 to 20 in the mask.
raster::Box moved(const raster::Box& b, int64_t dx, int64_t dy) {
    return {b.left - dx, b.top - dy, b.right - dx, b.bottom - dy};
}

raster::Point64 moved(raster::Point64 p, int64_t dx, int64_t dy) {
    return {p.x - dx, p.y - dy};
}

// The selected pen when it draws, else null; the per-figure checks without a
// call out of this file.
const PenObj* drawing_pen(const Dc& dc) {
    const PenObj* pen = dc.pen_obj;
    return pen && !pen->null ? pen : nullptr;
}

raster::Paint paint_of(const Dc& dc, const PenObj& pen) {
    return raster::Paint::solid(pen.pixel, dc_mix(dc));
}

void stroke(Dc& dc, const raster::Point64* pts, int64_t n) {
    const PenObj* pen = drawing_pen(dc);
    if (!pen) return;
    raster::polyline(dc.surface, dc.clip, pts, n, pen->raster, paint_of(dc, *pen));
}

} // namespace

} // namespace tw::gdi

using namespace tw::gdi;
namespace raster = tw::raster;

namespace tw {

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    Dc* dc = dc_from(hdc);
    if (!dc) return FALSE;
    // The current position is stored in logical coordinates and converted at each call, so the
    // start point follows the mapping the context has now.
    raster::Point64 pts[2] = {to_device(*dc, dc->pos.x, dc->pos.y), to_device(*dc, x, y)};
    stroke(*dc, pts, 2);
    // Moves on even when stroke drew nothing for want of a pen, so that the next LineTo starts
    // from the right place.
    dc->pos = {x, y};
    return TRUE;
}

BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt) {
    Dc* dc = dc_from(hdc);
    if (!dc) return FALSE;
    if (cpt < 2 || !apt) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // A single line (BGI line) skips the shared point buffer.
    if (cpt == 2) {
        const raster::Point64 ends[2] = {to_device(*dc, apt[0].x, apt[0].y),
                                         to_device(*dc, apt[1].x, apt[1].y)};
        stroke(*dc, ends, 2);
        return TRUE;
    }
    const auto* list = device_points(*dc, apt, cpt);
    if (!list) return FALSE;
    stroke(*dc, list->data(), cpt);
    return TRUE;
}

BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt) {
    Dc* dc = dc_from(hdc);
    if (!dc) return FALSE;
    if (cpt < 2 || !apt) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const auto* list = device_points(*dc, apt, cpt);
    if (!list) return FALSE;
    const auto& pts = *list;
    draw_filled(*dc, bounds_of(pts),
                [&](const raster::Surface& s, const raster::IRect& clip, int64_t dx, int64_t dy,
                    const raster::Pen* pen, const raster::Paint* pp, const raster::Paint* fill) {
                    // True on the surface itself, and for a mask that begins at device (0, 0): the
                    // points fit as they are and need no copy.
                    if (dx == 0 && dy == 0) {
                        raster::polygon(s, clip, pts.data(), cpt, pen, pp, fill);
                        return;
                    }
                    // The shared points cannot be shifted in place: after the mask pass
                    // draw_filled may call again with offset 0 to draw the pen, and that pass
                    // needs them unmoved.
                    std::vector<raster::Point64> local(pts.size());
                    for (size_t i = 0; i < pts.size(); ++i)
                        local[i] = moved(pts[i], dx, dy);
                    raster::polygon(s, clip, local.data(), cpt, pen, pp, fill);
                });
    return TRUE;
}

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    Dc* dc = dc_from(hdc);
    if (!dc) return FALSE;
    // The corners may come in either order: left 50 and right 10 give a box from 10 to 50.
    raster::Box box = device_box(*dc, left, top, right, bottom);
    draw_filled(*dc, box,
                [&](const raster::Surface& s, const raster::IRect& clip, int64_t dx, int64_t dy,
                    const raster::Pen* pen, const raster::Paint* pp, const raster::Paint* fill) {
                    raster::rectangle(s, clip, moved(box, dx, dy), pen, pp, fill);
                });
    return TRUE;
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    Dc* dc = dc_from(hdc);
    if (!dc) return FALSE;
    raster::Box box = device_box(*dc, left, top, right, bottom);
    draw_filled(*dc, box,
                [&](const raster::Surface& s, const raster::IRect& clip, int64_t dx, int64_t dy,
                    const raster::Pen* pen, const raster::Paint* pp, const raster::Paint* fill) {
                    // In the mask pass `fill` paints 1 and `pp` paints 0, which keeps the hatch
                    // off the pixels of the outline.
                    raster::ellipse(s, clip, moved(box, dx, dy), pen, pp, fill);
                });
    return TRUE;
}

BOOL WINAPI Arc(HDC hdc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Dc* dc = dc_from(hdc);
    if (!dc) return FALSE;
    const PenObj* pen_obj = drawing_pen(*dc);
    // An arc has no inside to fill, so the brush plays no part and without a pen there is nothing
    // left to do.
    if (!pen_obj) return TRUE;
    const raster::Box box = device_box(*dc, x1, y1, x2, y2);
    const raster::Pen& pen = pen_obj->raster;
    const raster::Paint paint = paint_of(*dc, *pen_obj);
    // Equal end points close the curve: a solid one is the outline of the
    // ellipse, drawn row by row without the arc's angle tests.
    if (x3 == x4 && y3 == y4 && pen.dashes.empty()) {
        raster::ellipse(dc->surface, dc->clip, box, &pen, &paint, nullptr);
        return TRUE;
    }
    raster::arc(dc->surface, dc->clip, box, to_device(*dc, x3, y3), to_device(*dc, x4, y4), pen,
                paint);
    return TRUE;
}

BOOL WINAPI Pie(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2,
                int yr2) {
    Dc* dc = dc_from(hdc);
    if (!dc) return FALSE;
    raster::Box box = device_box(*dc, left, top, right, bottom);
    raster::Point64 start = to_device(*dc, xr1, yr1), end = to_device(*dc, xr2, yr2);
    draw_filled(*dc, box,
                [&](const raster::Surface& s, const raster::IRect& clip, int64_t dx, int64_t dy,
                    const raster::Pen* pen, const raster::Paint* pp, const raster::Paint* fill) {
                    // The two radial points must move with the box, or their directions from its
                    // centre would change: with dx 100, a centre at 150 and a point at 200 become
                    // 50 and 100, still 50 apart.
                    raster::pie(s, clip, moved(box, dx, dy), moved(start, dx, dy),
                                moved(end, dx, dy), pen, pp, fill);
                });
    return TRUE;
}

} // namespace tw
