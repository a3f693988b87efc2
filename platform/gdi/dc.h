// Drawing contexts: the internal model shared by the drawing-object code, the
// text service (glyphs drawn with the same clip and colours) and the window
// service (window and paint contexts on a screen surface).
#pragma once

#include "tw/gdi.h"
#include "kernel/object.h"
#include "raster/raster.h"

#include <cstdint>
#include <memory>

namespace tw::gdi {

struct PenObj;
struct BrushObj;
struct Dc;

// A device that is not a surface (a printer): its context answers the
// device caps and takes block transfers and text itself.
struct DeviceSink {
    virtual ~DeviceSink() = default;
    virtual int caps(int index) const = 0;
    // Logical coordinates of both contexts; sizes as given.
    virtual BOOL stretch_blt(const Dc& self, int x, int y, int w, int h, const Dc& src, int sx,
                             int sy, int sw, int sh, DWORD rop) = 0;
    virtual BOOL text_out(const Dc& self, int x, int y, const char* text, int count) = 0;
};

struct Dc : Object {
    Dc() : Object(ObjKind::Dc) {}

    // Pixels drawn on. A memory context points at its selected bitmap; a
    // window context at the screen pixels it was made for.
    raster::Surface surface;
    bool memory = false;
    // The device's size as GetDeviceCaps tells it, when that is not the
    // surface's (the screen's own context draws on no pixels).
    SIZE device_size{0, 0};

    // Selected objects. Never null once the context exists.
    HBITMAP bitmap = nullptr; // memory contexts only
    HPEN pen = nullptr;
    HBRUSH brush = nullptr;
    HFONT font = nullptr;
    HPALETTE palette = nullptr;
    // The objects of `pen` and `brush`; a selected object is never freed.
    PenObj* pen_obj = nullptr;
    BrushObj* brush_obj = nullptr;

    // Text and background.
    UINT text_align = 0; // TA_LEFT | TA_TOP
    COLORREF text_color = 0x000000;
    COLORREF bk_color = 0xFFFFFF;
    int bk_mode = OPAQUE;
    int rop2 = R2_COPYPEN;

    // Logical to device: device = logical + origin.
    POINT origin{0, 0};
    POINT pos{0, 0}; // current position, logical

    // Clip region in device coordinates (right/bottom outside), if any.
    bool has_clip = false;
    RECT clip_rgn{0, 0, 0, 0};
    // Surface bounds intersected with the clip region; kept up to date by
    // dc_update_clip whenever the surface or the clip region changes.
    raster::IRect clip{0, 0, 0, 0};

    // Set for printer contexts (no surface); see DeviceSink.
    std::unique_ptr<DeviceSink> sink;
};

// The context named by `h`, or null (last error ERROR_INVALID_HANDLE).
inline Dc* dc_from(HDC h) {
    return handle_get<Dc>(h, ObjKind::Dc);
}

// A context drawing on `s` (window and paint contexts): default objects and
// state as for CreateCompatibleDC, no bitmap. The surface must outlive it.
HDC dc_create_for_surface(const raster::Surface& s);
// Points an existing context at other pixels (a window's screen was resized).
void dc_set_surface(HDC h, const raster::Surface& s);
// Deletes a context made by dc_create_for_surface or CreateCompatibleDC.
void dc_destroy(HDC h);

// Recomputes Dc::clip from the surface and the clip region.
void dc_update_clip(Dc& dc);
// Sets the clip region (device coordinates; null: none) and updates the clip.
void dc_set_clip(Dc& dc, const RECT* device_rect);
// The device rectangle drawing may touch: surface bounds within the clip.
inline raster::IRect dc_clip(const Dc& dc) {
    return dc.clip;
}

// Colours: COLORREF 0x00BBGGRR <-> surface pixel 0x00RRGGBB.
inline uint32_t pixel_from_colorref(COLORREF c) {
    return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
inline COLORREF colorref_from_pixel(uint32_t p) {
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// Logical to device coordinates, in 64 bits.
inline raster::Point64 to_device(const Dc& dc, int64_t x, int64_t y) {
    return {x + dc.origin.x, y + dc.origin.y};
}

// Mix of pen and brush drawing for the context's ROP2.
inline raster::Mix dc_mix(const Dc& dc) {
    return dc.rop2 == R2_XORPEN ? raster::Mix::Xor : raster::Mix::Copy;
}

// Paints of the selected pen and brush with the context's colours and mix.
// `has_pen` / `has_brush` tell whether they draw at all (null pen or brush).
raster::Paint pen_paint(const Dc& dc);
raster::Paint brush_paint(const Dc& dc);
bool has_pen(const Dc& dc);
bool has_brush(const Dc& dc);

// A 32-bit bitmap on zero-filled `pixels` (w * h, rows packed), which
// `release` frees with the bitmap, or at once when none can be made (null):
// pages in memory a display shares.
HBITMAP bitmap_adopt(int w, int h, uint32_t* pixels, void (*release)(uint32_t* p));

} // namespace tw::gdi
