// Selecting, deleting and describing objects.
#include "gdi/objects.h"

#include "tw/kernel.h"

#include <cstddef>
#include <cstring>

namespace tw::gdi {
namespace {

// Exchanges the handle under the selection mutex and returns the one that was there, so no other
// holder of that mutex can come between the read and the write.
template <class H> H swap_handle(H& slot, H h) {
    std::lock_guard lock(selection_mutex());
    H old = slot;
    slot = h;
    return old;
}

// Puts a bitmap into a memory context and returns the one it replaces; null means refusal, with
// the context unchanged. The bitmap's selected_in and the context's bitmap and surface change
// under one lock, so they stay in step.
HGDIOBJ select_bitmap(Dc& dc, HDC hdc, BitmapObj& bm, HGDIOBJ h) {
    if (!dc.memory) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HBITMAP old = nullptr;
    {
        // The stock bitmap may sit in any number of contexts; other bitmaps
        // in one at a time.
        std::lock_guard lock(selection_mutex());
        // Selecting a bitmap again into the context that already holds it is allowed.
        if (!bm.stock && bm.selected_in && bm.selected_in != hdc) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        old = dc.bitmap;
        BitmapObj* prev = old ? bitmap_from(old) : nullptr;
        // This must come before selected_in is set below. When the same bitmap is selected again,
        // prev and bm are one object, and the other order would leave it marked as selected
        // nowhere.
        if (prev && !prev->stock) prev->selected_in = nullptr;
        dc.bitmap = static_cast<HBITMAP>(h);
        if (!bm.stock) bm.selected_in = hdc;
        dc.surface = bm.surface();
    }
    // The surface has just been replaced, so the clip has to be worked out again for the new one.
    dc_update_clip(dc);
    return old;
}

// Fixed-size records are copied whole or not at all: a null pv asks for the size, and a buffer
// that is too small gets 0 and stays untouched.
template <class T> int copy_record(const T& rec, int c, void* pv) {
    if (!pv) return sizeof(T);
    if (c < static_cast<int>(sizeof(T))) return 0;
    std::memcpy(pv, &rec, sizeof(T));
    return sizeof(T);
}

int describe_bitmap(const BitmapObj& bm, int c, void* pv) {
    BITMAP rec{};
    rec.bmType = 0;
    rec.bmWidth = bm.width;
    rec.bmHeight = bm.height;
    rec.bmWidthBytes = bm.width_bytes();
    rec.bmPlanes = 1;
    rec.bmBitsPixel = static_cast<WORD>(bm.bpp);
    rec.bmBits = nullptr;
    if (!pv) return sizeof(BITMAP);
    // A buffer that holds the fields up to bmBits gets those.
    int n = c < static_cast<int>(sizeof(BITMAP)) ? c : static_cast<int>(sizeof(BITMAP));
    // With 8-byte pointers and 4-byte LONG, bmBits lies at offset 24 of 32. Then c = 20 returns 0,
    // c = 24 copies 24 bytes without the pointer, and c = 100 copies 32.
    if (n < static_cast<int>(offsetof(BITMAP, bmBits))) return 0;
    std::memcpy(pv, &rec, static_cast<size_t>(n));
    return n;
}

// A plain pen is described as a LOGPEN, an extended one as an EXTLOGPEN whose length depends on
// its style entries.
int describe_pen(const PenObj& pen, int c, void* pv) {
    if (!pen.extended) {
        LOGPEN rec{};
        rec.lopnStyle = pen.style & PS_STYLE_MASK;
        rec.lopnWidth = {static_cast<LONG>(pen.width), 0};
        rec.lopnColor = pen.color;
        return copy_record(rec, c, pv);
    }
    size_t entries = pen.style_entries.size();
    int size = static_cast<int>(offsetof(EXTLOGPEN, elpStyleEntry) + entries * sizeof(DWORD));
    // EXTLOGPEN declares room for one entry, so the size never falls below the whole struct. With
    // 8-byte pointers the entries start at offset 28: none gives 28, raised to 32, and three give
    // 40.
    if (size < static_cast<int>(sizeof(EXTLOGPEN))) size = sizeof(EXTLOGPEN);
    if (!pv) return size;
    if (c < size) return 0;
    // Clears what is not assigned below: the hatch field, and the entry slot of a pen without
    // entries.
    std::memset(pv, 0, static_cast<size_t>(size));
    auto* rec = static_cast<EXTLOGPEN*>(pv);
    rec->elpPenStyle = pen.style;
    rec->elpWidth = pen.width;
    rec->elpBrushStyle = pen.null ? BS_NULL : BS_SOLID;
    rec->elpColor = pen.color;
    rec->elpNumEntries = static_cast<DWORD>(entries);
    // Addressed as bytes, because the entries may run past the one-element array that the struct
    // declares.
    auto* out = reinterpret_cast<unsigned char*>(pv) + offsetof(EXTLOGPEN, elpStyleEntry);
    if (entries) std::memcpy(out, pen.style_entries.data(), entries * sizeof(DWORD));
    return size;
}

} // namespace

} // namespace tw::gdi

using namespace tw::gdi;
using tw::ObjKind;

namespace tw {

// Dispatches on the object's kind and returns the handle it replaced, so a caller can select that
// one back later. Null means failure. Regions are the exception: their result is a region code.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
    Dc* dc = dc_from(hdc);
    if (!dc) return nullptr;
    tw::Object* obj = tw::handle_lookup(h, ObjKind::None);
    if (!obj) return nullptr;
    HGDIOBJ old = nullptr;
    switch (obj->kind) {
    case ObjKind::Pen: {
        // The handle and the cached object pointer change under one lock, so code holding the
        // mutex sees a matching pair.
        std::lock_guard lock(selection_mutex());
        old = dc->pen;
        dc->pen = static_cast<HPEN>(h);
        dc->pen_obj = static_cast<PenObj*>(obj);
        break;
    }
    case ObjKind::Brush: {
        std::lock_guard lock(selection_mutex());
        old = dc->brush;
        dc->brush = static_cast<HBRUSH>(h);
        dc->brush_obj = static_cast<BrushObj*>(obj);
        break;
    }
    case ObjKind::Font:
        old = swap_handle(dc->font, static_cast<HFONT>(h));
        break;
    case ObjKind::Bitmap:
        old = select_bitmap(*dc, hdc, *static_cast<BitmapObj*>(obj), h);
        // A refused bitmap replaced nothing, so gdi_released must not be reached.
        if (!old) return nullptr;
        break;
    case ObjKind::Region:
        // The int from SelectClipRgn travels in the handle type; it must not be used as an object
        // or passed to gdi_released.
        return reinterpret_cast<HGDIOBJ>(
            static_cast<intptr_t>(SelectClipRgn(hdc, static_cast<HRGN>(h))));
    default:
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Each case's lock has ended by now. Selecting the same handle again skips the call, since the
    // object is still in the context.
    if (old != h) gdi_released(old);
    return old;
}

} // namespace tw

// The bitmap toolkit's own calls (tw/bitmap.h), for programs too.
extern "C" {

// Only the kinds listed go on to gdi_delete; a device context's handle, for one, ends in
// ERROR_INVALID_HANDLE.
BOOL WINAPI DeleteObject(HGDIOBJ h) {
    tw::Object* obj = tw::handle_lookup(h, ObjKind::None);
    if (!obj) return FALSE;
    switch (obj->kind) {
    case ObjKind::Pen:
    case ObjKind::Brush:
    case ObjKind::Font:
    case ObjKind::Bitmap:
    case ObjKind::Region:
    case ObjKind::Palette:
        return gdi_delete(h) ? TRUE : FALSE;
    default:
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
}

} // extern "C"

HGDIOBJ WINAPI tw::GetCurrentObject(HDC hdc, UINT type) {
    Dc* dc = dc_from(hdc);
    if (!dc) return nullptr;
    switch (type) {
    // Both pen types give the current pen, whichever sort it is; GetObjectType tells them apart.
    case OBJ_PEN:
    case OBJ_EXTPEN:
        return dc->pen;
    case OBJ_BRUSH:
        return dc->brush;
    case OBJ_FONT:
        return dc->font;
    case OBJ_BITMAP:
        return dc->bitmap;
    case OBJ_PAL:
        return dc->palette;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

// Looks the handle up once and lets its kind choose the record. Regions and device contexts have
// none here and fail with ERROR_INVALID_HANDLE.
extern "C" int WINAPI GetObjectA(HANDLE h, int c, LPVOID pv) {
    tw::Object* obj = tw::handle_lookup(h, ObjKind::None);
    if (!obj) return 0;
    switch (obj->kind) {
    case ObjKind::Bitmap:
        return describe_bitmap(*static_cast<BitmapObj*>(obj), c, pv);
    case ObjKind::Pen:
        return describe_pen(*static_cast<PenObj*>(obj), c, pv);
    case ObjKind::Brush: {
        const auto& b = *static_cast<BrushObj*>(obj);
        LOGBRUSH rec{b.style, b.color, static_cast<ULONG_PTR>(b.hatch)};
        return copy_record(rec, c, pv);
    }
    case ObjKind::Palette: {
        // A palette reports just its number of entries, as one WORD: the 20-colour stock palette
        // gives the value 20 and a return of 2.
        WORD count = static_cast<WORD>(static_cast<PaletteObj*>(obj)->entries.size());
        return copy_record(count, c, pv);
    }
    case ObjKind::Font:
        return font_get_object_or_zero(static_cast<HFONT>(h), c, pv);
    default:
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
}

namespace tw {

DWORD WINAPI GetObjectType(HGDIOBJ h) {
    tw::Object* obj = tw::handle_lookup(h, ObjKind::None);
    if (!obj) return 0;
    switch (obj->kind) {
    case ObjKind::Pen:
        return static_cast<PenObj*>(obj)->extended ? OBJ_EXTPEN : OBJ_PEN;
    case ObjKind::Brush:
        return OBJ_BRUSH;
    case ObjKind::Font:
        return OBJ_FONT;
    case ObjKind::Bitmap:
        return OBJ_BITMAP;
    case ObjKind::Region:
        return OBJ_REGION;
    case ObjKind::Palette:
        return OBJ_PAL;
    case ObjKind::Dc:
        return static_cast<Dc*>(obj)->memory ? OBJ_MEMDC : OBJ_DC;
    default:
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
}

} // namespace tw
