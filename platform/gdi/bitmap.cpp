// Device bitmaps: creation with bounded sizes, and their packed bits.
#include "gdi/dc.h"
#include "gdi/objects.h"

#include "tw/kernel.h"

#include <algorithm>
#include <cstring>

namespace tw::gdi {
namespace {

// Largest bitmap held: 2^28 pixels (1 GiB), no side above 2^24.
constexpr int64_t kMaxPixels = int64_t{1} << 28;
// Checked apart from the pixel count, because a bitmap with one side of zero has no pixels
// whatever its other side.
constexpr int64_t kMaxSide = int64_t{1} << 24;

constexpr uint32_t kWhite = 0x00FFFFFF;

} // namespace

// Bytes in one packed row. Monochrome rows are padded to 16 bits: a width of 17 gives (17 + 15) /
// 16 * 2 = 4 bytes. In memory every pixel still takes 32 bits, whatever bpp says.
LONG BitmapObj::width_bytes() const {
    if (bpp == 1) return static_cast<LONG>((width + 15) / 16 * 2);
    return static_cast<LONG>(width) * 4;
}

HBITMAP bitmap_create(int w, int h, int bpp) {
    if (w < 0 || h < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Multiplied in 64 bits, as two large int sides would overflow before the limit is tested.
    int64_t n = int64_t{w} * h;
    if (w > kMaxSide || h > kMaxSide || n > kMaxPixels) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto* bm = new (std::nothrow) BitmapObj;
    if (!bm) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    bm->width = w;
    bm->height = h;
    bm->bpp = bpp;
    // A bitmap with a zero side is valid and gets a handle, but its pixels stay null. calloc makes
    // the others start out black.
    if (n > 0) {
        bm->pixels.reset(static_cast<uint32_t*>(std::calloc(static_cast<size_t>(n), 4)));
        if (!bm->pixels) {
            delete bm;
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return nullptr;
        }
    }
    return static_cast<HBITMAP>(handle_insert(bm));
}

// Takes over the caller's pixels. Once both pointers are given, they are released on failure here
// too, so the caller must not free them again after a null result.
HBITMAP bitmap_adopt(int w, int h, uint32_t* pixels, void (*release)(uint32_t* p)) {
    if (!pixels || !release) return nullptr;
    auto* bm = new (std::nothrow) BitmapObj;
    if (!bm || w <= 0 || h <= 0) {
        delete bm;
        release(pixels);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    bm->width = w;
    bm->height = h;
    bm->pixels = std::unique_ptr<uint32_t[], FreeDeleter>(pixels, FreeDeleter{release});
    return static_cast<HBITMAP>(handle_insert(bm));
}

namespace {

// The size limits in bitmap_create keep this within a LONG: 2^28 pixels of 4 bytes are 2^30.
LONG packed_size(const BitmapObj& bm) {
    return bm.width_bytes() * bm.height;
}

// Copies at most cb bytes and returns the number copied; a negative cb or an empty bitmap gives 0.
// Monochrome bytes are built from the 32-bit pixels, with the leftmost pixel in the highest bit.
LONG get_bits(const BitmapObj& bm, LONG cb, uint8_t* out) {
    LONG n = std::min(cb, packed_size(bm));
    if (n <= 0) return 0;
    if (bm.bpp != 1) {
        std::memcpy(out, bm.pixels.get(), static_cast<size_t>(n));
        return n;
    }
    LONG wb = bm.width_bytes();
    for (LONG i = 0; i < n; ++i) {
        // For a width of 17 a row has 4 bytes, so byte 2 covers pixel 16 alone and byte 5 starts
        // at pixel 8 of row 1. Padding bits stay 0.
        int y = i / wb, x0 = (i % wb) * 8;
        const uint32_t* row = bm.pixels.get() + static_cast<size_t>(y) * bm.width;
        uint8_t byte = 0;
        for (int b = 0; b < 8 && x0 + b < bm.width; ++b)
            if ((row[x0 + b] & kWhite) == kWhite) byte |= static_cast<uint8_t>(0x80 >> b);
        out[i] = byte;
    }
    return n;
}

// The reverse of get_bits. Monochrome bits are stored as full white or black pixels, the form that
// get_bits tests for, and padding bits are ignored.
LONG set_bits(BitmapObj& bm, LONG cb, const uint8_t* in) {
    LONG n = std::min(cb, packed_size(bm));
    if (n <= 0) return 0;
    if (bm.bpp != 1) {
        std::memcpy(bm.pixels.get(), in, static_cast<size_t>(n));
        return n;
    }
    LONG wb = bm.width_bytes();
    for (LONG i = 0; i < n; ++i) {
        int y = i / wb, x0 = (i % wb) * 8;
        uint32_t* row = bm.pixels.get() + static_cast<size_t>(y) * bm.width;
        for (int b = 0; b < 8 && x0 + b < bm.width; ++b)
            row[x0 + b] = (in[i] & (0x80 >> b)) ? kWhite : 0;
    }
    return n;
}

} // namespace

} // namespace tw::gdi

using namespace tw::gdi;

namespace tw {

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy) {
    // A null context is accepted, but one that is given must be valid.
    if (hdc && !dc_from(hdc)) return nullptr;
    return bitmap_create(cx, cy, 32);
}

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount,
                            const void* lpBits) {
    if (nPlanes != 1 || (nBitCount != 1 && nBitCount != 32)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HBITMAP h = bitmap_create(nWidth, nHeight, static_cast<int>(nBitCount));
    if (h && lpBits) {
        // No length is passed in, so lpBits must hold the whole packed bitmap, with monochrome
        // rows padded to 16 bits.
        BitmapObj* bm = bitmap_from(h);
        set_bits(*bm, packed_size(*bm), static_cast<const uint8_t*>(lpBits));
    }
    return h;
}

LONG WINAPI GetBitmapBits(HBITMAP hbit, LONG cb, LPVOID lpvBits) {
    BitmapObj* bm = bitmap_from(hbit);
    if (!bm) return 0;
    // Without a buffer the call reports the size one would need.
    if (!lpvBits) return packed_size(*bm);
    return get_bits(*bm, cb, static_cast<uint8_t*>(lpvBits));
}

LONG WINAPI SetBitmapBits(HBITMAP hbm, DWORD cb, const void* pvBits) {
    BitmapObj* bm = bitmap_from(hbm);
    if (!bm || !pvBits) return 0;
    // Capped before the cast, since a larger DWORD would turn into a negative LONG and copy
    // nothing.
    LONG n = static_cast<LONG>(std::min<DWORD>(cb, 0x7FFFFFFF));
    return set_bits(*bm, n, static_cast<const uint8_t*>(pvBits));
}

} // namespace tw
