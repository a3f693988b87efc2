// FillRect and flood fills.
#include "gdi/fill_figure.h"

#include "tw/kernel.h"

#include <algorithm>

namespace tw::gdi {
namespace {

// Flood fill through a mask of the clip area: pixels that bound the fill
// become 1, the others 0; the filled ones are then painted with the brush.
bool flood_through_mask(Dc& dc, int64_t x, int64_t y, uint32_t colour, bool surface_type,
                        const raster::Paint& paint, bool ones_only) {
    const raster::IRect& c = dc.clip;
    if (c.empty()) return false;
    // Mask pixel (0, 0) stands for the clip's top-left corner, so the scan adds c.left and c.top
    // and the start point has them taken off.
    raster::Surface mask = scratch_mask(c.right - c.left, c.bottom - c.top);
    for (int row = 0; row < mask.height; ++row) {
        const uint32_t* src = dc.surface.row(row + c.top) + c.left;
        uint32_t* m = mask.row(row);
        for (int col = 0; col < mask.width; ++col) {
            bool same = (src[col] & 0x00FFFFFF) == colour;
            // For a surface fill a pixel of the colour gives true != true, hence 0 and open; for a
            // border fill the same pixel gives 1 and stops the flood.
            m[col] = (same != surface_type) ? 1 : 0;
        }
    }
    raster::IRect mclip{0, 0, mask.width, mask.height};
    // Filling with 2 tells reached pixels from bounds (1) and from open pixels the flood never
    // reached (0). On failure the context's surface is still untouched.
    if (!raster::flood_fill(mask, mclip, x - c.left, y - c.top, 1, raster::Paint::solid(2)))
        return false;
    paint_through_mask(dc, mask, c.left, c.top, 2, paint, ones_only);
    return true;
}

} // namespace
} // namespace tw::gdi

using namespace tw::gdi;
namespace raster = tw::raster;

namespace tw {

int WINAPI FillRect(HDC hdc, const RECT* lprc, HBRUSH hbr) {
    Dc* dc = dc_from(hdc);
    BrushObj* brush = brush_from(hbr);
    if (!dc || !brush || !lprc) return 0;
    if (brush->style == BS_NULL) return 1;
    raster::Paint paint = brush_paint_with(*dc, *brush, raster::Mix::Copy);
    raster::Point64 p = to_device(*dc, lprc->left, lprc->top);
    raster::Point64 q = to_device(*dc, lprc->right, lprc->bottom);
    // Tested here rather than with transparent_hatch, which looks at the context's selected brush
    // and not at `hbr`.
    if (brush->style == BS_HATCHED && dc->bk_mode == TRANSPARENT) {
        // The rectangle excludes its right and bottom edges but visible_part takes an inclusive
        // box: right 20 goes in as 19 and comes back as 20.
        raster::IRect area = visible_part(*dc, {p.x, p.y, q.x - 1, q.y - 1}, 0);
        if (area.empty()) return 1;
        raster::Surface mask = scratch_mask(area.right - area.left, area.bottom - area.top);
        // The whole area is to be filled, so the mask is all ones. The single run counts on its
        // rows lying end to end.
        std::fill(mask.pixels, mask.pixels + static_cast<size_t>(mask.width) * mask.height, 1u);
        paint_through_mask(*dc, mask, area.left, area.top, 1, paint, true);
        return 1;
    }
    raster::fill_rect(dc->surface, dc->clip, p.x, p.y, q.x, q.y, paint);
    return 1;
}

BOOL WINAPI ExtFloodFill(HDC hdc, int x, int y, COLORREF color, UINT type) {
    Dc* dc = dc_from(hdc);
    if (!dc) return FALSE;
    if (type != FLOODFILLBORDER && type != FLOODFILLSURFACE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!has_brush(*dc)) return FALSE;
    raster::Paint paint = brush_paint(*dc);
    raster::Point64 p = to_device(*dc, x, y);
    uint32_t colour = pixel_from_colorref(color & 0x00FFFFFF);
    bool ones_only = transparent_hatch(*dc);
    // flood_fill takes a bounding colour, so a border fill can run directly on the surface; a
    // surface fill, bounded by every other colour, needs the mask, and so do transparent hatch
    // gaps.
    if (type == FLOODFILLBORDER && !ones_only)
        return raster::flood_fill(dc->surface, dc->clip, p.x, p.y, colour, paint) ? TRUE : FALSE;
    return flood_through_mask(*dc, p.x, p.y, colour, type == FLOODFILLSURFACE, paint, ones_only)
               ? TRUE
               : FALSE;
}

BOOL WINAPI FloodFill(HDC hdc, int x, int y, COLORREF color) {
    return ExtFloodFill(hdc, x, y, color, FLOODFILLBORDER);
}

} // namespace tw
