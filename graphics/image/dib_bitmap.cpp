// DIBs to device bitmaps and back, and blocks sized for a bitmap in a format.
#include "image/dib_block.h"

namespace {

// BitmapToDIB's bit counts from a bitmap's planes x bits per pixel.
WORD DibBitsOfBitmap(WORD bits) {
    if (bits <= 1) return 1;
    if (bits <= 4) return 4;
    if (bits <= 8) return 8;
    return 24;
}

// Room for the RLE stream of a bitmap whatever palette codes it: every row
// takes at most two bytes a pixel and six more.
uint64_t RleRoom(LONG width, LONG height) {
    return (uint64_t{static_cast<DWORD>(width)} * 2 + 6) *
               static_cast<uint64_t>(height < 0 ? -int64_t{height} : height) +
           2;
}

// Grows an unlocked block; frees it when that fails.
HDIB Grow(HDIB dib, uint64_t bytes) {
    HDIB grown = bytes <= SIZE_MAX ? GlobalReAlloc(dib, static_cast<size_t>(bytes), 0) : nullptr;
    if (!grown) GlobalFree(dib);
    return grown;
}

} // namespace

extern "C" {

HBITMAP DIBToBitmap(HDIB dib, HPALETTE pal) {
    if (!dib) return nullptr;
    DibLock lock(dib);
    if (!lock.holds_dib()) return nullptr;
    char* p = lock.get();
    ScreenWithPalette screen(pal);
    if (!screen.dc()) return nullptr;
    auto* info = reinterpret_cast<BITMAPINFO*>(p);
    return CreateDIBitmap(screen.dc(), &info->bmiHeader, CBM_INIT, FindDIBBits(p), info,
                          DIB_RGB_COLORS);
}

HDIB BitmapToDIB(HBITMAP bitmap, HPALETTE pal) {
    BITMAP bm;
    if (!bitmap || GetObjectA(bitmap, sizeof bm, &bm) == 0) return nullptr;
    if (!pal) pal = static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE));
    const WORD bits = DibBitsOfBitmap(static_cast<WORD>(bm.bmPlanes * bm.bmBitsPixel));
    BITMAPINFOHEADER bi{};
    bi.biSize = sizeof(BITMAPINFOHEADER);
    bi.biWidth = bm.bmWidth;
    bi.biHeight = bm.bmHeight;
    bi.biPlanes = 1;
    bi.biBitCount = bits;

    ScreenWithPalette screen(pal);
    if (!screen.dc()) return nullptr;
    HDIB dib = GlobalAlloc(GHND, sizeof bi + size_t{DibColoursOfBits(bits)} * sizeof(RGBQUAD));
    if (!dib) return nullptr;
    {
        // First pass: the platform fills in the header and the colour table.
        DibLock lock(dib);
        std::memcpy(lock.get(), &bi, sizeof bi);
        GetDIBits(screen.dc(), bitmap, 0, static_cast<UINT>(bi.biHeight), nullptr,
                  reinterpret_cast<BITMAPINFO*>(lock.get()), DIB_RGB_COLORS);
        std::memcpy(&bi, lock.get(), sizeof bi);
    }
    if (bi.biSizeImage == 0) {
        const uint64_t image = DibImageBytes(bits, bm.bmWidth, bm.bmHeight);
        if (image > UINT32_MAX) {
            GlobalFree(dib);
            return nullptr;
        }
        bi.biSizeImage = static_cast<DWORD>(image);
    }
    dib =
        Grow(dib, uint64_t{bi.biSize} + PaletteSize(reinterpret_cast<char*>(&bi)) + bi.biSizeImage);
    if (!dib) return nullptr;
    DibLock lock(dib);
    char* p = lock.get();
    if (!p || GetDIBits(screen.dc(), bitmap, 0, static_cast<UINT>(bi.biHeight), FindDIBBits(p),
                        reinterpret_cast<BITMAPINFO*>(p), DIB_RGB_COLORS) == 0) {
        // The half-made block is freed, not left to the caller.
        if (p) GlobalUnlock(dib);
        GlobalFree(dib);
        return nullptr;
    }
    return dib;
}

HDIB AllocRoomForDIB(BITMAPINFOHEADER bi, HBITMAP bitmap) {
    const WORD table = PaletteSize(reinterpret_cast<char*>(&bi));
    HDIB dib = GlobalAlloc(GHND, sizeof bi + table);
    if (!dib) return nullptr;
    BITMAPINFOHEADER h;
    {
        DibLock lock(dib);
        std::memcpy(lock.get(), &bi, sizeof bi);
        HDC screen = GetDC(nullptr);
        GetDIBits(screen, bitmap, 0, static_cast<UINT>(bi.biHeight), nullptr,
                  reinterpret_cast<BITMAPINFO*>(lock.get()), DIB_RGB_COLORS);
        if (screen) ReleaseDC(nullptr, screen);
        BITMAPINFOHEADER* b = DibInfo(lock.get());
        if (b->biSizeImage == 0) {
            const uint64_t image = DibImageBytes(b->biBitCount, b->biWidth, b->biHeight);
            b->biSizeImage = image > UINT32_MAX ? 0 : static_cast<DWORD>(image);
        }
        // The stream of a compressed DIB depends on the palette it is coded
        // with later: room for the longest.
        if (b->biCompression == BI_RLE8 || b->biCompression == BI_RLE4) {
            const uint64_t room = RleRoom(b->biWidth, b->biHeight);
            if (room <= UINT32_MAX && room > b->biSizeImage)
                b->biSizeImage = static_cast<DWORD>(room);
        }
        h = *b;
    }
    if (h.biSizeImage == 0 && DibImageBytes(h.biBitCount, h.biWidth, h.biHeight) != 0) {
        GlobalFree(dib);
        return nullptr;
    }
    return Grow(dib, uint64_t{h.biSize} + table + h.biSizeImage);
}

} // extern "C"
