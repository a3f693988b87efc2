// Creating and deleting drawing contexts; their clip rectangle; device caps.
#include "gdi/objects.h"

#include "tw/kernel.h"

#include <algorithm>

namespace tw::gdi {

namespace {

// Default objects and state of a new context.
Dc* dc_new(const raster::Surface& s, bool memory) {
    auto* dc = new Dc;
    dc->memory = memory;
    dc->surface = s;
    dc->pen = stock_pen(BLACK_PEN);
    dc->pen_obj = pen_from(dc->pen);
    dc->brush = stock_brush(WHITE_BRUSH);
    dc->brush_obj = brush_from(dc->brush);
    dc->font = stock_font_or_null(SYSTEM_FIXED_FONT);
    dc->palette = stock_palette();
    // A memory context ignores the surface it was passed: the stock bitmap is selected and its
    // pixels become the surface.
    if (memory) {
        dc->bitmap = stock_bitmap();
        dc->surface = bitmap_from(dc->bitmap)->surface();
    }
    // This comes last because the clip is derived from the surface, which the memory branch may
    // just have replaced.
    dc_update_clip(*dc);
    return dc;
}

HDC dc_insert(Dc* dc) {
    dc_register(dc);
    return static_cast<HDC>(handle_insert(dc));
}

} // namespace

// Starts from the surface bounds and pulls each edge in to the clip region. A 640 x 480 surface
// with region (600, -10, 700, 100) gives (600, 0, 640, 100).
void dc_update_clip(Dc& dc) {
    raster::IRect r{0, 0, std::max(dc.surface.width, 0), std::max(dc.surface.height, 0)};
    if (!dc.surface.pixels) r = {};
    if (dc.has_clip) {
        r.left = std::max<int>(r.left, dc.clip_rgn.left);
        r.top = std::max<int>(r.top, dc.clip_rgn.top);
        r.right = std::min<int>(r.right, dc.clip_rgn.right);
        r.bottom = std::min<int>(r.bottom, dc.clip_rgn.bottom);
    }
    // A region outside the surface leaves crossed edges, such as left 700 and right 640; these are
    // reduced to the zero rectangle.
    if (r.empty()) r = {};
    dc.clip = r;
}

HDC dc_create_for_surface(const raster::Surface& s) {
    return dc_insert(dc_new(s, false));
}

void dc_set_clip(Dc& dc, const RECT* device_rect) {
    dc.has_clip = device_rect != nullptr;
    if (device_rect) dc.clip_rgn = *device_rect;
    dc_update_clip(dc);
}

// The clip region survives the change of pixels, and only its intersection with the new bounds is
// recomputed.
void dc_set_surface(HDC h, const raster::Surface& s) {
    if (Dc* dc = dc_from(h)) {
        dc->surface = s;
        dc_update_clip(*dc);
    }
}

void dc_destroy(HDC h) {
    DeleteDC(h);
}

} // namespace tw::gdi

using namespace tw::gdi;

namespace tw {

HDC WINAPI CreateCompatibleDC(HDC hdc) {
    // A null `hdc` is accepted. Any other handle is only checked, and nothing is copied from its
    // context.
    if (hdc && !dc_from(hdc)) return nullptr;
    return dc_insert(dc_new({}, true));
}

BOOL WINAPI DeleteDC(HDC hdc) {
    Dc* dc = dc_from(hdc);
    if (!dc) return FALSE;
    dc_unregister(dc);
    // The handles are copied out first because `dc` must not be touched once its handle is erased.
    HGDIOBJ held[] = {dc->pen, dc->brush, dc->font, dc->bitmap, dc->palette};
    {
        std::lock_guard lock(selection_mutex());
        BitmapObj* bm = dc->bitmap ? bitmap_from(dc->bitmap) : nullptr;
        // Clearing the owner detaches the bitmap from this context. The stock bitmap is left alone
        // because every new memory context starts with it.
        if (bm && !bm->stock) bm->selected_in = nullptr;
    }
    tw::handle_erase(hdc);
    for (HGDIOBJ h : held)
        gdi_released(h);
    return TRUE;
}

int WINAPI GetDeviceCaps(HDC hdc, int index) {
    Dc* dc = dc_from(hdc);
    if (!dc) return 0;
    if (dc->sink) return dc->sink->caps(index);
    // One positive dimension is enough for device_size to replace both surface dimensions.
    const bool sized = dc->device_size.cx > 0 || dc->device_size.cy > 0;
    const int64_t width = sized ? dc->device_size.cx : dc->surface.width;
    const int64_t height = sized ? dc->device_size.cy : dc->surface.height;
    switch (index) {
    case DRIVERVERSION:
        return 0x4000;
    case TECHNOLOGY:
        return DT_RASDISPLAY;
    case HORZRES:
        return static_cast<int>(width);
    case VERTRES:
        return static_cast<int>(height);
    case HORZSIZE: // millimetres at 96 dpi
        // An inch is 25.4 mm, so a width of 1920 gives 1920 * 254 / 960 = 508. The product is
        // formed in 64 bits and cannot overflow.
        return static_cast<int>(width * 254 / 960);
    case VERTSIZE:
        return static_cast<int>(height * 254 / 960);
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case NUMBRUSHES:
    case NUMPENS:
        return -1;
    case NUMFONTS:
        return 0;
    case RASTERCAPS:
        return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_FLOODFILL |
               RC_STRETCHDIB;
    case ASPECTX:
    case ASPECTY:
        return 36;
    case ASPECTXY:
        // The diagonal of the 36 x 36 aspect: the square root of 2592 is about 50.9.
        return 51;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case SIZEPALETTE:
    case NUMRESERVED:
        return 0;
    case COLORRES:
        return 24;
    case PHYSICALWIDTH:
        return static_cast<int>(width);
    case PHYSICALHEIGHT:
        return static_cast<int>(height);
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY:
        return 0;
    default:
        return 0;
    }
}

} // namespace tw
