// Brushes: solid, hatched and monochrome pattern brushes, and their paint.
#include "gdi/objects.h"

#include "tw/kernel.h"

#include <cstring>

namespace tw::gdi {
namespace {

// 8 x 8 hatch patterns, set bits on the hatch lines (MSB leftmost).
void hatch_rows(int hatch, uint8_t rows[8]) {
    for (int y = 0; y < 8; ++y) {
        uint8_t horizontal = y == 0 ? 0xFF : 0;
        uint8_t vertical = 0x80;
        uint8_t fdiagonal = static_cast<uint8_t>(0x80 >> y); // top left to bottom right
        uint8_t bdiagonal = static_cast<uint8_t>(0x01 << y); // bottom left to top right
        uint8_t r = 0;
        switch (hatch) {
        case HS_HORIZONTAL:
            r = horizontal;
            break;
        case HS_VERTICAL:
            r = vertical;
            break;
        case HS_FDIAGONAL:
            r = fdiagonal;
            break;
        case HS_BDIAGONAL:
            r = bdiagonal;
            break;
        case HS_CROSS:
            r = horizontal | vertical;
            break;
        case HS_DIAGCROSS:
            r = fdiagonal | bdiagonal;
            break;
        }
        rows[y] = r;
    }
}

HBRUSH brush_insert(BrushObj* b) {
    return static_cast<HBRUSH>(handle_insert(b));
}

} // namespace

HBRUSH brush_create_solid(COLORREF color) {
    auto* b = new BrushObj;
    b->style = BS_SOLID;
    b->color = color & 0x00FFFFFF;
    b->pixel = pixel_from_colorref(b->color);
    return brush_insert(b);
}

HBRUSH brush_create_null() {
    auto* b = new BrushObj;
    b->style = BS_NULL;
    return brush_insert(b);
}

bool has_brush(const Dc& dc) {
    return dc.brush_obj && dc.brush_obj->style != BS_NULL;
}

// Brush paint without the mix mode: hatch lines in the brush colour and gaps
// in the background colour; pattern 0 bits in the text colour, 1 bits in the
// background colour.
raster::Paint brush_paint_with(const Dc& dc, const BrushObj& b, raster::Mix mix) {
    raster::Paint p;
    p.mix = mix;
    switch (b.style) {
    case BS_HATCHED:
        p.patterned = true;
        p.one = b.pixel;
        p.zero = pixel_from_colorref(dc.bk_color);
        std::memcpy(p.rows, b.rows, 8);
        break;
    case BS_PATTERN:
        p.patterned = true;
        p.one = pixel_from_colorref(dc.bk_color);
        p.zero = pixel_from_colorref(dc.text_color);
        std::memcpy(p.rows, b.rows, 8);
        break;
    default:
        p.one = b.pixel;
        break;
    }
    return p;
}

raster::Paint brush_paint(const Dc& dc) {
    return brush_paint_with(dc, *dc.brush_obj, dc_mix(dc));
}

} // namespace tw::gdi

using namespace tw::gdi;

namespace tw {

HBRUSH WINAPI CreateSolidBrush(COLORREF color) {
    return brush_create_solid(color);
}

HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color) {
    if (iHatch < HS_HORIZONTAL || iHatch > HS_DIAGCROSS) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* b = new BrushObj;
    b->style = BS_HATCHED;
    b->color = color & 0x00FFFFFF;
    b->pixel = pixel_from_colorref(b->color);
    b->hatch = iHatch;
    hatch_rows(iHatch, b->rows);
    return static_cast<HBRUSH>(tw::handle_insert(b));
}

HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm) {
    BitmapObj* bm = bitmap_from(hbm);
    if (!bm) return nullptr;
    if (bm->width <= 0 || bm->height <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto* b = new BrushObj;
    b->style = BS_PATTERN;
    // The brush keeps its own copy of the top-left 8 x 8 pixels, the
    // bitmap tiled when smaller. Set bits are white pixels; a colour
    // bitmap is taken as monochrome by the same rule.
    for (int y = 0; y < 8; ++y) {
        const uint32_t* row = bm->pixels.get() + static_cast<size_t>(y % bm->height) * bm->width;
        uint8_t bits = 0;
        for (int x = 0; x < 8; ++x)
            if ((row[x % bm->width] & 0x00FFFFFF) == 0x00FFFFFF)
                bits |= static_cast<uint8_t>(0x80 >> x);
        b->rows[y] = bits;
    }
    return static_cast<HBRUSH>(tw::handle_insert(b));
}

} // namespace tw
