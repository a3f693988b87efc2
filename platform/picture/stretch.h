// Drawing a raster picture stretched into a device rectangle: enlarged
// pixels keep hard edges (nearest pixel), shrunk ones are averaged over the
// source area they cover (box filter). Pixels with alpha are blended.
#pragma once

#include "raster/raster.h"
#include "picture/image.h"

namespace tw::picture {

// Source rectangle in picture pixels; x1 < x0 or y1 < y0 mirrors.
struct SourceRect {
    double x0, y0, x1, y1;
};

// Draws `src` of `img` into the device rectangle at (x, y) of w x h pixels
// (w, h > 0), within `clip` (inside the surface). Work is bounded by the
// visible pixels and the source pixels they cover.
void draw_image(const raster::Surface& dst, const raster::IRect& clip, int64_t x, int64_t y,
                int64_t w, int64_t h, const Image& img, const SourceRect& src);

} // namespace tw::picture
