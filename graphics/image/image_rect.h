// The rectangle of getimage, imagesize and the image-file calls: both corners
// inside, the origin at the first corner whatever the order.
#pragma once

#include "image/image_header.h"
#include "window/window_data.h"

#include <cstdlib>

struct ImageRect {
    int64_t left, top;     // the first corner, logical coordinates
    int64_t width, height; // at least 1

    static ImageRect FromCorners(int left, int top, int right, int bottom) {
        return {left, top, std::llabs(int64_t{right} - left) + 1,
                std::llabs(int64_t{bottom} - top) + 1};
    }
};

// Bits per pixel of the bitmap selected into a page context (32 if unknown).
inline int PageBitsPixel(HDC dc) {
    BITMAP bm{};
    HGDIOBJ page = GetCurrentObject(dc, OBJ_BITMAP);
    if (page == NULL || GetObjectA(page, sizeof bm, &bm) == 0 || bm.bmBitsPixel == 0) return 32;
    return bm.bmBitsPixel;
}

// Header and rows of a buffer for `r` at `bits_pixel` bits per pixel;
// INT64_MAX when that does not fit (sides reach 2^32, rows 2^35 bytes).
inline int64_t ImageBufferSize(const ImageRect& r, int bits_pixel) {
    const int64_t row = ImageRowBytes(r.width, bits_pixel);
    if (row > (INT64_MAX - kImageHeaderSize) / r.height) return INT64_MAX;
    return kImageHeaderSize + r.height * row;
}
