// A memory drawing context with a page bitmap, as the library makes them.
#pragma once

#include "twplatform.h"

#include <cstdint>
#include <string>

struct Page {
    explicit Page(int w = 32, int h = 24);
    ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // Fills the whole page with `c` (no clip, no origin).
    void clear(COLORREF c);
    // GetPixel of the device point, ignoring origin and clip.
    COLORREF at(int x, int y) const;
    // Rows of the page as text: '#' where the pixel is `c`, '.' elsewhere.
    std::string picture(COLORREF c) const;
    // Number of pixels of colour `c`.
    int count(COLORREF c) const;

    int width, height;
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    uint32_t* bits() const; // device pixels 0x00RRGGBB, rows top down
};
