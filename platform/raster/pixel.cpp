/*
 * Writes one pixel, testing the 64-bit point against the clip before narrowing it.
 */
#include "raster/raster.h"

namespace tw::raster {

void set_pixel(const Surface& s, const IRect& clip, int64_t x, int64_t y, uint32_t v) {
    if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return;
    s.row(static_cast<int>(y))[x] = v;
}

} // namespace tw::raster
