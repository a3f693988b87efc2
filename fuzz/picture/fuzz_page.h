// The page the picture fuzzers draw on: a small memory context filled with a
// sentinel colour, and the check that a picture drawn into a rectangle of
// it changed nothing outside that rectangle.
#pragma once

#include "twplatform.h"
#include "gdi/objects.h"

#include <cstdint>
#include <cstdlib>

class FuzzPage {
  public:
    static constexpr int kWidth = 40, kHeight = 30;
    static constexpr COLORREF kSentinel = RGB(1, 2, 3);
    FuzzPage() {
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateCompatibleBitmap(dc_, kWidth, kHeight);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~FuzzPage() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // Renders the whole picture upright into (x, y, w, h) through a viewport
    // origin, then aborts if any pixel outside the rectangle changed.
    void render_checked(IPicture* pic, int x, int y, int w, int h) {
        RECT all{0, 0, kWidth, kHeight};
        HBRUSH b = CreateSolidBrush(kSentinel);
        SetViewportOrgEx(dc_, 0, 0, nullptr);
        FillRect(dc_, &all, b);
        DeleteObject(b);
        SetViewportOrgEx(dc_, 3, 2, nullptr);
        OLE_XSIZE_HIMETRIC hw = 0;
        OLE_YSIZE_HIMETRIC hh = 0;
        pic->get_Width(&hw);
        pic->get_Height(&hh);
        pic->Render(dc_, x - 3, y - 2, w, h, 0, hh, hw, -hh, nullptr);
        SetViewportOrgEx(dc_, 0, 0, nullptr);
        const uint32_t* bits = tw::gdi::bitmap_from(bitmap_)->pixels.get();
        const uint32_t sentinel = tw::gdi::pixel_from_colorref(kSentinel);
        for (int py = 0; py < kHeight; ++py)
            for (int px = 0; px < kWidth; ++px) {
                const bool inside = px >= x && px < x + w && py >= y && py < y + h;
                if (!inside && bits[py * kWidth + px] != sentinel) std::abort();
            }
    }

  private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};
