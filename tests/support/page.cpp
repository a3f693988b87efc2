/*
 * Builds a bitmap selected into a memory context, so tests can draw with GDI calls and check the
 * pixels directly. Filling and reading go straight to the bitmap's storage and bypass the
 * context's state.
 */
#include "page.h"

#include "gdi/objects.h"

#include <gtest/gtest.h>

Page::Page(int w, int h) : width(w), height(h) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, w, h);
    previous = SelectObject(dc, bitmap);
    EXPECT_NE(previous, nullptr);
}

Page::~Page() {
    // The bitmap must be out of the context before it is deleted, so the earlier object goes back
    // first.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

uint32_t* Page::bits() const {
    return tw::gdi::bitmap_from(bitmap)->pixels.get();
}

void Page::clear(COLORREF c) {
    uint32_t v = tw::gdi::pixel_from_colorref(c);
    for (int i = 0; i < width * height; ++i)
        bits()[i] = v;
}

COLORREF Page::at(int x, int y) const {
    // Points off the page give CLR_INVALID instead of reading outside the storage.
    if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
    return tw::gdi::colorref_from_pixel(bits()[y * width + x]);
}

std::string Page::picture(COLORREF c) const {
    std::string s;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            s += at(x, y) == c ? '#' : '.';
        s += '\n';
    }
    return s;
}

int Page::count(COLORREF c) const {
    int n = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            n += at(x, y) == c;
    return n;
}
