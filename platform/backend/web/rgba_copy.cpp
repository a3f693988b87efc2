/*
 * Copies a clipped rectangle pixel by pixel, swapping red and blue and making each pixel opaque.
 */
#include "backend/web/rgba_copy.h"

#include <algorithm>
#include <cstring>

namespace tw::web {

namespace {

// One pixel's bytes in memory order R, G, B, A on a little-endian machine.
inline uint32_t rgba_of(uint32_t p) {
    // For example, 0x00112233 becomes 0xFF332211, stored as the bytes 11 22 33 FF.
    return 0xFF000000u | (p & 0xFFu) << 16 | (p & 0xFF00u) | (p >> 16 & 0xFFu);
}

} // namespace

void copy_as_rgba(const raster::Surface& from, uint32_t* to, int width, int height,
                  const raster::IRect& r) {
    const int left = std::max(r.left, 0), top = std::max(r.top, 0);
    const int right = std::min({r.right, width, from.width});
    const int bottom = std::min({r.bottom, height, from.height});
    // An empty intersection ends here, before any row address is formed.
    if (!from.pixels || !to || left >= right || top >= bottom) return;
    for (int y = top; y < bottom; ++y) {
        const uint32_t* s = from.row(y) + left;
        // The target's rows are `width` pixels apart, whatever the source's row spacing.
        uint32_t* d = to + static_cast<size_t>(y) * static_cast<size_t>(width) + left;
        for (int x = 0; x < right - left; ++x)
            d[x] = rgba_of(s[x]);
    }
}

} // namespace tw::web
