// Masks for hatch brushes drawn in TRANSPARENT mode.
#include "gdi/fill_figure.h"

#include <vector>

namespace tw::gdi {

// The surface borrows a per-thread buffer, so the next call on the same thread overwrites it or
// moves it: finish with one mask before asking for another.
raster::Surface scratch_mask(int w, int h) {
    thread_local std::vector<uint32_t> buffer;
    size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    buffer.assign(n, 0);
    return {buffer.data(), w, h, w};
}

void paint_through_mask(Dc& dc, const raster::Surface& mask, int ox, int oy, uint32_t on,
                        const raster::Paint& paint, bool ones_only) {
    bool x_or = paint.mix == raster::Mix::Xor;
    for (int y = 0; y < mask.height; ++y) {
        const uint32_t* m = mask.row(y);
        uint32_t* d = dc.surface.row(y + oy) + ox;
        uint8_t bits = paint.patterned ? paint.rows[(y + oy) & 7] : 0xFF;
        for (int x = 0; x < mask.width; ++x) {
            if (m[x] != on) continue;
            // The pattern is anchored to surface coordinates, not to the mask: with x + ox = 10,
            // 10 & 7 is 2 and bit 0x20 decides.
            bool one = bits & (0x80 >> ((x + ox) & 7));
            if (!one && ones_only) continue;
            uint32_t v = one ? paint.one : paint.zero;
            d[x] = x_or ? (d[x] ^ v) : v;
        }
    }
}

} // namespace tw::gdi
