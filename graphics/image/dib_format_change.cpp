// ChangeDIBFormat and ChangeBitmapFormat: pictures in another bit count and
// compression.
#include "image/dib_block.h"

namespace {

// The pairs of bit count and compression the format changes make.
bool AcceptedPair(unsigned bits, unsigned long compression) {
    switch (bits) {
    case 1:
    case 24:
        return compression == BI_RGB;
    case 4:
        return compression == BI_RGB || compression == BI_RLE4;
    case 8:
        return compression == BI_RGB || compression == BI_RLE8;
    default:
        return false;
    }
}

// The header of `bitmap` in the new format; false when it cannot be described.
bool HeaderFor(HBITMAP bitmap, WORD bits, unsigned long compression, BITMAPINFOHEADER& bi) {
    BITMAP bm;
    if (GetObjectA(bitmap, sizeof bm, &bm) == 0) return false;
    bi = BITMAPINFOHEADER{};
    bi.biSize = sizeof(BITMAPINFOHEADER);
    bi.biWidth = bm.bmWidth;
    bi.biHeight = bm.bmHeight;
    bi.biPlanes = 1;
    bi.biBitCount = bits;
    bi.biCompression = static_cast<DWORD>(compression);
    return true;
}

// Fills the pixel bits of the new block from `bitmap` on the screen with
// `pal` selected; frees the block and answers none when that fails.
HDIB FillBits(HDIB dib, HBITMAP bitmap, HPALETTE pal) {
    bool ok;
    {
        DibLock lock(dib);
        char* p = lock.get();
        ScreenWithPalette screen(pal);
        ok = p && screen.dc() &&
             GetDIBits(screen.dc(), bitmap, 0, static_cast<UINT>(DibInfo(p)->biHeight),
                       FindDIBBits(p), reinterpret_cast<BITMAPINFO*>(p), DIB_RGB_COLORS) != 0;
    }
    if (ok) return dib;
    GlobalFree(dib);
    return nullptr;
}

} // namespace

extern "C" {

HDIB ChangeDIBFormat(HDIB dib, unsigned short bits, unsigned long compression) {
    if (!dib) return nullptr;
    WORD current;
    {
        DibLock lock(dib);
        if (!lock) return nullptr;
        const char* p = lock.get();
        current = DibIsInfoHeader(p) ? DibInfo(lock.get())->biBitCount
                                     : reinterpret_cast<const BITMAPCOREHEADER*>(p)->bcBitCount;
    }
    if (bits == 0) {
        const bool ok = compression == BI_RGB || (compression == BI_RLE4 && current == 4) ||
                        (compression == BI_RLE8 && current == 8);
        if (!ok) return nullptr;
        bits = current;
    } else if (!AcceptedPair(bits, compression)) {
        return nullptr;
    }
    HPALETTE pal = CreateDIBPalette(dib);
    if (!pal) return nullptr;
    HBITMAP bitmap = DIBToBitmap(dib, pal);
    HDIB made = nullptr;
    BITMAPINFOHEADER bi;
    if (bitmap && HeaderFor(bitmap, bits, compression, bi)) {
        made = AllocRoomForDIB(bi, bitmap);
        if (made) made = FillBits(made, bitmap, pal);
    }
    if (bitmap) DeleteObject(bitmap);
    DeleteObject(pal);
    return made;
}

HDIB ChangeBitmapFormat(HBITMAP bitmap, unsigned short bits, unsigned long compression,
                        HPALETTE pal) {
    if (!bitmap) return nullptr;
    if (bits == 0) {
        if (compression == BI_RLE4)
            bits = 4;
        else if (compression == BI_RLE8)
            bits = 8;
        else
            return nullptr;
    } else if (!AcceptedPair(bits, compression)) {
        return nullptr;
    }
    BITMAPINFOHEADER bi;
    if (!HeaderFor(bitmap, bits, compression, bi)) return nullptr;
    HDIB made = AllocRoomForDIB(bi, bitmap);
    return made ? FillBits(made, bitmap, pal) : nullptr;
}

} // extern "C"
