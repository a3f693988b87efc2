// Pixels in caller memory and a context: StretchDIBits draws a DIB with a
// raster operation; TwGetPixelRows reads a rectangle of a context's pixels.
#include "gdi/blit_rop.h"
#include "gdi/dib/dib_format.h"

#include "tw/kernel.h"

#include <algorithm>
#include <cstring>

namespace tw::gdi::dib {
namespace {

// A 32-bit top-down DIB drawn unscaled with an operation that uses no
// pattern: each visible row combines straight from the caller's memory.
bool direct_rows(Dc& dst, int64_t xd, int64_t yd, int64_t w, int64_t h, int64_t xs, int64_t ys,
                 const Format& f, const uint8_t* bits, uint8_t code) {
    raster::Point64 d = to_device(dst, xd, yd);
    const raster::IRect& c = dst.clip;
    // Destination columns and rows whose source lies inside the DIB.
    int64_t x0 = std::max<int64_t>({d.x, c.left, d.x - xs});
    int64_t x1 = std::min<int64_t>({d.x + w, c.right, d.x - xs + f.width});
    int64_t y0 = std::max<int64_t>({d.y, c.top, d.y - ys});
    int64_t y1 = std::min<int64_t>({d.y + h, c.bottom, d.y - ys + f.height});
    if (x0 >= x1 || y0 >= y1) return true;
    const uint64_t stride = row_bytes(f.width, 32);
    const int n = static_cast<int>(x1 - x0);
    for (int64_t y = y0; y < y1; ++y) {
        const auto* src =
            reinterpret_cast<const uint32_t*>(bits + static_cast<uint64_t>(y - d.y + ys) * stride) +
            (x0 - d.x + xs);
        rop_row(code, dst.surface.row(static_cast<int>(y)) + x0, src, n, PatternRow{}, x0);
    }
    return true;
}

} // namespace
} // namespace tw::gdi::dib

using namespace tw::gdi;
using namespace tw::gdi::dib;

namespace tw {

int WINAPI StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc,
                         int ySrc, int SrcWidth, int SrcHeight, const void* lpBits,
                         const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop) {
    Dc* dst = dc_from(hdc);
    Format f;
    if (!dst || !lpBits || !read_format(lpbmi, f)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const uint8_t code = rop_code(rop);
    const bool unscaled = DestWidth == SrcWidth && DestHeight == SrcHeight && DestWidth >= 0 &&
                          DestHeight >= 0 && xSrc >= 0 && ySrc >= 0;
    if (unscaled && f.top_down && f.bpp == 32 && f.compression == BI_RGB &&
        !rop_uses_pattern(code)) {
        direct_rows(*dst, xDest, yDest, DestWidth, DestHeight, xSrc, ySrc, f,
                    static_cast<const uint8_t*>(lpBits), code);
        return SrcHeight;
    }
    // Any other layout: decoded into a device bitmap, then stretched from it.
    HBITMAP bm = CreateDIBitmap(hdc, &lpbmi->bmiHeader, CBM_INIT, lpBits, lpbmi, iUsage);
    if (!bm) return 0;
    HDC mem = CreateCompatibleDC(hdc);
    HGDIOBJ old = SelectObject(mem, bm);
    // Source rows of a bottom-up DIB count from its bottom row.
    const int top = f.top_down ? ySrc : f.height - ySrc - SrcHeight;
    const BOOL ok = StretchBlt(hdc, xDest, yDest, DestWidth, DestHeight, mem, xSrc, top, SrcWidth,
                               SrcHeight, rop);
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(bm);
    return ok ? SrcHeight : 0;
}

BOOL WINAPI TwGetPixelRows(HDC hdc, int x, int y, int cx, int cy, void* bits, LONG stride) {
    Dc* dc = dc_from(hdc);
    if (!dc || !bits || cx < 0 || cy < 0 || int64_t{stride} < int64_t{cx} * 4) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const tw::raster::Surface& s = dc->surface;
    const tw::raster::Point64 d = to_device(*dc, x, y);
    const int64_t x0 = std::clamp<int64_t>(d.x, 0, s.width),
                  x1 = std::clamp<int64_t>(d.x + cx, 0, s.width);
    const int64_t y0 = std::clamp<int64_t>(d.y, 0, s.height),
                  y1 = std::clamp<int64_t>(d.y + cy, 0, s.height);
    auto* out = static_cast<uint8_t*>(bits);
    const size_t row_bytes = static_cast<size_t>(cx) * 4;
    for (int64_t r = 0; r < cy; ++r) {
        uint8_t* o = out + static_cast<size_t>(r) * static_cast<size_t>(stride);
        const int64_t py = d.y + r;
        if (py < y0 || py >= y1 || x0 >= x1) {
            std::memset(o, 0, row_bytes);
            continue;
        }
        const size_t before = static_cast<size_t>(x0 - d.x) * 4;
        const size_t inside = static_cast<size_t>(x1 - x0) * 4;
        std::memset(o, 0, before);
        std::memcpy(o + before, s.row(static_cast<int>(py)) + x0, inside);
        std::memset(o + before + inside, 0, row_bytes - before - inside);
    }
    return TRUE;
}

} // namespace tw
