// Single pixels: the hot path of putpixel and getpixel, and the view of a
// context's pixels for callers that reach them themselves.
#include "gdi/objects.h"

#include "tw/kernel.h"

namespace tw::gdi {
namespace {

// The pixel at logical (x, y), or null outside the page or clip.
inline uint32_t* pixel_at(const Dc& dc, int x, int y) {
    int64_t dx = int64_t{x} + dc.origin.x;
    int64_t dy = int64_t{y} + dc.origin.y;
    const raster::IRect& c = dc.clip;
    if (dx < c.left || dx >= c.right || dy < c.top || dy >= c.bottom) return nullptr;
    return dc.surface.row(static_cast<int>(dy)) + dx;
}

} // namespace
} // namespace tw::gdi

using namespace tw::gdi;

namespace tw {

BOOL WINAPI SetPixelV(HDC hdc, int x, int y, COLORREF color) {
    Dc* dc = dc_from(hdc);
    if (!dc) return FALSE;
    uint32_t* p = pixel_at(*dc, x, y);
    if (!p) return FALSE;
    *p = pixel_from_colorref(color & 0x00FFFFFF);
    return TRUE;
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color) {
    Dc* dc = dc_from(hdc);
    if (!dc) return CLR_INVALID;
    uint32_t* p = pixel_at(*dc, x, y);
    if (!p) return CLR_INVALID;
    *p = pixel_from_colorref(color & 0x00FFFFFF);
    return color & 0x00FFFFFF;
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    Dc* dc = dc_from(hdc);
    if (!dc) return CLR_INVALID;
    const uint32_t* p = pixel_at(*dc, x, y);
    if (!p) return CLR_INVALID;
    return colorref_from_pixel(*p & 0x00FFFFFF);
}

} // namespace tw

BOOL WINAPI tw::TwGetPixelView(HDC hdc, TwPixelView* view) {
    Dc* dc = dc_from(hdc);
    if (!dc || !view) return FALSE;
    if (!dc->memory || dc->surface.pixels == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const raster::IRect& c = dc->clip;
    *view = TwPixelView{dc->surface.pixels, dc->surface.stride,
                        RECT{c.left, c.top, c.right, c.bottom}, dc->origin};
    return TRUE;
}
