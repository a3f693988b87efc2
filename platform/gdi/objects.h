// Drawing objects behind pen, brush, bitmap, region and palette handles.
#pragma once

#include "gdi/dc.h"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace tw::gdi {

struct PenObj : Object {
    PenObj() : Object(ObjKind::Pen) {}
    DWORD style = PS_SOLID; // as given, type and end-cap/join bits included
    bool extended = false;  // made by ExtCreatePen
    bool null = false;      // PS_NULL: draws nothing
    COLORREF color = 0;
    uint32_t pixel = 0;               // color as a surface pixel
    DWORD width = 1;                  // as given
    std::vector<DWORD> style_entries; // PS_USERSTYLE entries as given
    raster::Pen raster;               // what the rasterizer draws with
};

struct BrushObj : Object {
    BrushObj() : Object(ObjKind::Brush) {}
    UINT style = BS_SOLID; // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN
    COLORREF color = 0;
    uint32_t pixel = 0;
    int hatch = 0;
    // 8 x 8 pattern: hatch lines, or the bits of a monochrome bitmap (MSB
    // leftmost; set bits show the background colour).
    uint8_t rows[8] = {};
};

// Pixels come from calloc, or from an owner that frees them its own way.
struct FreeDeleter {
    void (*release)(uint32_t* p) = nullptr;
    void operator()(uint32_t* p) const {
        if (release)
            release(p);
        else
            std::free(p);
    }
};

// Every bitmap keeps 32-bit pixels 0x00RRGGBB. A monochrome bitmap (bpp 1)
// holds only black (bit 0) and white (bit 1); its bits are packed on the way
// in and out.
struct BitmapObj : Object {
    BitmapObj() : Object(ObjKind::Bitmap) {}
    int width = 0;
    int height = 0;
    int bpp = 32;
    std::unique_ptr<uint32_t[], FreeDeleter> pixels;
    HDC selected_in = nullptr; // the memory context it is selected into
    raster::Surface surface() const { return {pixels.get(), width, height, width}; }
    // Bytes per row of the packed form: WORD-aligned.
    LONG width_bytes() const;
};

struct RegionObj : Object {
    RegionObj() : Object(ObjKind::Region) {}
    RECT rect{0, 0, 0, 0}; // normalised; empty when left >= right or top >= bottom
};

struct PaletteObj : Object {
    PaletteObj() : Object(ObjKind::Palette) {}
    std::vector<PALETTEENTRY> entries;
};

// Lookups by kind (null, last error ERROR_INVALID_HANDLE, when not live).
inline PenObj* pen_from(HGDIOBJ h) {
    return handle_get<PenObj>(h, ObjKind::Pen);
}
inline BrushObj* brush_from(HGDIOBJ h) {
    return handle_get<BrushObj>(h, ObjKind::Brush);
}
inline BitmapObj* bitmap_from(HGDIOBJ h) {
    return handle_get<BitmapObj>(h, ObjKind::Bitmap);
}
inline RegionObj* region_from(HGDIOBJ h) {
    return handle_get<RegionObj>(h, ObjKind::Region);
}
inline PaletteObj* palette_from(HGDIOBJ h) {
    return handle_get<PaletteObj>(h, ObjKind::Palette);
}

// Makes a bitmap of w x h (bpp 1 or 32), zero-filled. Null with the last
// error set when the size is negative (ERROR_INVALID_PARAMETER) or cannot be
// held (ERROR_NOT_ENOUGH_MEMORY).
HBITMAP bitmap_create(int w, int h, int bpp);

// Stock objects made on first use; never deleted.
HPEN stock_pen(int which);
HBRUSH stock_brush(int which);
HBITMAP stock_bitmap(); // the 1 x 1 monochrome bitmap of new memory contexts
HPALETTE stock_palette();
// Fonts through the registered font service (gdi/font_service.h): null or
// 0 while none is registered.
HFONT stock_font_or_null(int which);
int font_get_object_or_zero(HFONT h, int size, void* out);

// Live contexts, for deferred deletion of selected objects. Changes of a
// context's selected handles are made under selection_mutex().
std::mutex& selection_mutex();
void dc_register(Dc* dc);
void dc_unregister(Dc* dc);
// Deletes `h` now when no context has it selected; otherwise marks it to be
// deleted when the last context lets go of it. True unless `h` is not live.
bool gdi_delete(HGDIOBJ h);
// Called when a context stops using `h`: finishes a deferred deletion.
void gdi_released(HGDIOBJ h);

} // namespace tw::gdi
