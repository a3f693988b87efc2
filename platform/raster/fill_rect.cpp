/*
 * Fills a rectangle given in 64-bit coordinates by cutting it to the clip first, which brings its
 * edges back into int range, then painting it as one long span or as a block.
 */
#include "raster/raster.h"
#include "raster/span_block.h"

#include <algorithm>

namespace tw::raster {

void fill_rect(const Surface& s, const IRect& clip, int64_t left, int64_t top, int64_t right,
               int64_t bottom, const Paint& p) {
    const int64_t l = std::max<int64_t>(left, clip.left);
    const int64_t r = std::min<int64_t>(right, clip.right);
    const int64_t t = std::max<int64_t>(top, clip.top);
    const int64_t b = std::min<int64_t>(bottom, clip.bottom);
    if (l >= r || t >= b) return;
    // Whole rows of a packed surface: one long solid fill.
    if (!p.patterned && l == 0 && r == s.width && s.stride == s.width &&
        static_cast<int64_t>(s.width) * (b - t) <= INT32_MAX) {
        // The rows lie end to end here, so they pass as a surface one row high: at width 100, rows
        // 2 to 4 become one span of 300 pixels.
        paint_span(Surface{s.row(static_cast<int>(t)), s.width * static_cast<int>(b - t), 1,
                           s.width * static_cast<int>(b - t)},
                   0, 0, s.width * static_cast<int>(b - t), p);
        return;
    }
    paint_block(s, static_cast<int>(t), static_cast<int>(b), static_cast<int>(l),
                static_cast<int>(r), p);
}

} // namespace tw::raster
