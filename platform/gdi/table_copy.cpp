// TwCopyDeviceRectThroughTable: device pixels copied through 16 colours.
#include "gdi/dc.h"

#include "tw/gdi.h"

using namespace tw;
using namespace tw::gdi;

// Clips the rectangle to both surfaces and the destination's clip, then converts the 16 colours to
// device pixels once, before the pixel loop. An empty or wholly clipped rectangle counts as
// success and draws nothing.
BOOL WINAPI tw::TwCopyDeviceRectThroughTable(HDC hdc, const RECT* r, HDC hdcSrc,
                                             const COLORREF* colors) {
    Dc* dst = dc_from(hdc);
    Dc* src = dc_from(hdcSrc);
    if (!dst || !src || !r || !colors) return FALSE;
    if (dst->sink) return FALSE; // printers take logical coordinates only
    // Widened before subtracting, since extreme edges overflow 32 bits: 2147483647 - (-1) is
    // 2147483648.
    const int64_t w = int64_t{r->right} - r->left, h = int64_t{r->bottom} - r->top;
    raster::Block b;
    if (w <= 0 || h <= 0 ||
        !raster::clip_block(dst->surface, dst->clip, r->left, r->top, &src->surface, r->left,
                            r->top, w, h, b))
        return TRUE;
    uint32_t table[16];
    for (int i = 0; i < 16; ++i)
        table[i] = pixel_from_colorref(colors[i]);
    raster::copy_through_table(dst->surface, src->surface, b, table);
    return TRUE;
}
