// TwPaintMask and TwCopyRuns: the set bits of a one-bit mask, or runs of
// pixels, painted in one colour the way text is drawn, for text the library
// rasterizes itself.
#include "gdi/objects.h"

#include <algorithm>

using namespace tw::gdi;

namespace tw {

BOOL WINAPI TwPaintMask(HDC hdc, int x, int y, int cx, int cy, const void* bits, LONG stride,
                        COLORREF color) {
    Dc* dc = dc_from(hdc);
    if (!dc || !bits || cx <= 0 || cy <= 0 || stride < (cx + 7) / 8) return FALSE;
    const raster::IRect& c = dc->clip;
    const int64_t dx = int64_t{x} + dc->origin.x, dy = int64_t{y} + dc->origin.y;
    const int64_t x0 = std::max<int64_t>(dx, c.left), x1 = std::min<int64_t>(dx + cx, c.right);
    const int64_t y0 = std::max<int64_t>(dy, c.top), y1 = std::min<int64_t>(dy + cy, c.bottom);
    if (x0 >= x1 || y0 >= y1) return TRUE;
    const uint32_t pixel = pixel_from_colorref(color & 0x00FFFFFF);
    const bool xor_mix = dc->rop2 == R2_XORPEN;
    const uint8_t* mask = static_cast<const uint8_t*>(bits);
    // Columns of the mask that lie inside the clip, taken 64 at a time (the
    // leftmost in the highest bit) and painted run by run.
    const int64_t lo = x0 - dx, hi = x1 - dx;
    const int64_t last_byte = (hi - 1) / 8;
    for (int64_t row = y0; row < y1; ++row) {
        const uint8_t* m = mask + (row - dy) * stride;
        uint32_t* out = dc->surface.row(static_cast<int>(row)) + dx; // column 0 of the mask
        for (int64_t i = lo / 8; i <= last_byte; i += 8) {
            uint64_t word = 0;
            const int64_t n = std::min<int64_t>(8, last_byte - i + 1);
            for (int64_t k = 0; k < n; ++k)
                word |= uint64_t{m[i + k]} << (56 - 8 * k);
            if (word == 0) continue;
            const int64_t base = i * 8;
            if (base < lo) word &= ~0ULL >> (lo - base);
            if (base + 64 > hi) word &= hi - base >= 64 ? ~0ULL : ~(~0ULL >> (hi - base));
            while (word != 0) {
                const int start = __builtin_clzll(word);
                const uint64_t rest = ~(word << start);
                const int length = rest == 0 ? 64 - start : __builtin_clzll(rest);
                uint32_t* p = out + base + start;
                if (xor_mix)
                    for (int k = 0; k < length; ++k)
                        p[k] ^= pixel;
                else
                    std::fill(p, p + length, pixel);
                word = start + length >= 64 ? 0 : word & (~0ULL >> (start + length));
            }
        }
    }
    return TRUE;
}

BOOL WINAPI TwCopyRuns(HDC hdc, int x, int y, const TwRun* runs, int count, const RECT* bounds,
                       COLORREF color) {
    Dc* dc = dc_from(hdc);
    if (!dc || !bounds || (!runs && count > 0)) return FALSE;
    const raster::IRect& c = dc->clip;
    const int64_t dx = int64_t{x} + dc->origin.x, dy = int64_t{y} + dc->origin.y;
    const uint32_t pixel = pixel_from_colorref(color & 0x00FFFFFF);
    const raster::Surface& s = dc->surface;
    if (dx + bounds->left >= c.left && dx + bounds->right <= c.right && dy + bounds->top >= c.top &&
        dy + bounds->bottom <= c.bottom) {
        // Wholly inside the clip, as text mostly is.
        const int64_t stride = s.stride;
        for (int i = 0; i < count; ++i) {
            uint32_t* row = s.pixels + ((dy + runs[i].y) * stride + dx);
            for (int k = runs[i].x0; k < runs[i].x1; ++k) // runs are short
                row[k] = pixel;
        }
        return TRUE;
    }
    for (int i = 0; i < count; ++i) {
        const int64_t ry = dy + runs[i].y;
        if (ry < c.top || ry >= c.bottom) continue;
        const int64_t x0 = std::max<int64_t>(dx + runs[i].x0, c.left);
        const int64_t x1 = std::min<int64_t>(dx + runs[i].x1, c.right);
        if (x0 >= x1) continue;
        uint32_t* row = s.row(static_cast<int>(ry));
        std::fill(row + x0, row + x1, pixel);
    }
    return TRUE;
}

} // namespace tw
