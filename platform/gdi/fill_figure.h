// Drawing a filled figure with the context's pen and brush. A hatch brush in
// TRANSPARENT mode leaves its gaps untouched: the figure's fill is first
// drawn into a mask over the visible part of its bounds, and only the hatch
// lines are painted through it.
#pragma once

#include "gdi/objects.h"

#include <algorithm>

namespace tw::gdi {

inline bool transparent_hatch(const Dc& dc) {
    return dc.bk_mode == TRANSPARENT && dc.brush_obj && dc.brush_obj->style == BS_HATCHED;
}

// A zeroed mask of w x h pixels, reused per thread.
raster::Surface scratch_mask(int w, int h);

// Paints `paint` (with its mix) on the pixels of `dc` whose mask pixel at
// (x - ox, y - oy) equals `on`, within the mask. With `ones_only` the clear
// bits of a patterned paint are left untouched (transparent hatch gaps).
void paint_through_mask(Dc& dc, const raster::Surface& mask, int ox, int oy, uint32_t on,
                        const raster::Paint& paint, bool ones_only);

raster::Paint brush_paint_with(const Dc& dc, const BrushObj& b, raster::Mix mix);

// Device rectangle [left, right) x [top, bottom) of `bounds` (inclusive box)
// grown by `margin`, within the clip.
inline raster::IRect visible_part(const Dc& dc, const raster::Box& bounds, int64_t margin) {
    const raster::IRect& c = dc.clip;
    raster::IRect r;
    r.left = static_cast<int>(std::clamp<int64_t>(bounds.left - margin, c.left, c.right));
    r.top = static_cast<int>(std::clamp<int64_t>(bounds.top - margin, c.top, c.bottom));
    r.right = static_cast<int>(std::clamp<int64_t>(bounds.right + margin + 1, c.left, c.right));
    r.bottom = static_cast<int>(std::clamp<int64_t>(bounds.bottom + margin + 1, c.top, c.bottom));
    return r;
}

// `draw(surface, clip, dx, dy, pen, pen_paint, fill)` draws the figure
// moved by (-dx, -dy); `bounds` is its device box without the pen.
template <class Draw> void draw_filled(Dc& dc, const raster::Box& bounds, Draw draw) {
    const raster::Pen* pen = has_pen(dc) ? &dc.pen_obj->raster : nullptr;
    raster::Paint pp = pen ? pen_paint(dc) : raster::Paint{};
    const raster::Paint* ppp = pen ? &pp : nullptr;
    if (!has_brush(dc)) {
        if (pen) draw(dc.surface, dc.clip, 0, 0, pen, ppp, nullptr);
        return;
    }
    raster::Paint fill = brush_paint(dc);
    if (!transparent_hatch(dc)) {
        draw(dc.surface, dc.clip, 0, 0, pen, ppp, &fill);
        return;
    }
    int64_t margin = pen ? pen->width / 2 + 2 : 2;
    raster::IRect area = visible_part(dc, bounds, margin);
    if (!area.empty()) {
        raster::Surface mask = scratch_mask(area.right - area.left, area.bottom - area.top);
        raster::IRect mclip{0, 0, mask.width, mask.height};
        raster::Paint off = raster::Paint::solid(0);
        raster::Paint on = raster::Paint::solid(1);
        draw(mask, mclip, area.left, area.top, pen, pen ? &off : nullptr, &on);
        paint_through_mask(dc, mask, area.left, area.top, 1, fill, true);
    }
    if (pen) draw(dc.surface, dc.clip, 0, 0, pen, ppp, nullptr);
}

} // namespace tw::gdi
