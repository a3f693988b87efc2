#include "gdi/raster/raster.h"

#include <algorithm>
#include <cstring>

namespace tw::raster {

void copy_rect(const Surface& dst, int64_t dx, int64_t dy, const Surface& src, int64_t sx,
               int64_t sy, int64_t w, int64_t h) {
    if (!dst.pixels || !src.pixels || w <= 0 || h <= 0) return;
    // Trim the block so that it lies inside both surfaces (128-bit: the
    // offsets may be anything).
    using I = __int128;
    auto trim = [](int64_t& d, int64_t& s, int64_t& n, int dlim, int slim) {
        I d0 = d, s0 = s, n0 = n;
        I cut = std::max<I>({I(0), -d0, -s0});
        d0 += cut;
        s0 += cut;
        n0 -= cut;
        n0 = std::min<I>({n0, I(dlim) - d0, I(slim) - s0});
        if (n0 <= 0) return false;
        d = static_cast<int64_t>(d0);
        s = static_cast<int64_t>(s0);
        n = static_cast<int64_t>(n0);
        return true;
    };
    if (!trim(dx, sx, w, dst.width, src.width)) return;
    if (!trim(dy, sy, h, dst.height, src.height)) return;
    const size_t bytes = static_cast<size_t>(w) * sizeof(uint32_t);
    // Overlapping blocks of one surface: copy rows in the safe order.
    const bool up = dst.pixels == src.pixels && dy > sy;
    for (int64_t i = 0; i < h; ++i) {
        int64_t k = up ? h - 1 - i : i;
        std::memmove(dst.row(static_cast<int>(dy + k)) + dx, src.row(static_cast<int>(sy + k)) + sx,
                     bytes);
    }
}

} // namespace tw::raster
