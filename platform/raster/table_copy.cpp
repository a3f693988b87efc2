// Pixels copied through a table of 16 colours.
#include "raster/raster.h"

namespace tw::raster {

void copy_through_table(const Surface& dst, const Surface& src, const Block& b,
                        const uint32_t table[16]) {
    // A local copy cannot overlap the destination, so pixel writes never change the table.
    uint32_t t[16];
    for (int i = 0; i < 16; ++i)
        t[i] = table[i];
    for (int k = 0; k < b.h; ++k) {
        const uint32_t* s = src.row(b.sy + k) + b.sx;
        uint32_t* d = dst.row(b.dy + k) + b.dx;
        // Only the low four bits choose the entry: 0x12 picks entry 2.
        for (int j = 0; j < b.w; ++j)
            d[j] = t[s[j] & 15u];
    }
}

} // namespace tw::raster
