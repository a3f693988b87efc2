// Copying a clamped rectangle of a page into a new bitmap.
#include "image/page_copy.h"
#include "state/dos_palette.h"
#include "window/dos_display.h"

#include <cstdlib>

namespace {

// Needs a size of at least 1: of 640, -5 becomes 0 and 700 becomes 639.
int Clamp(int value, int size) {
    if (value < 0) return 0;
    if (value >= size) return size - 1;
    return value;
}

} // namespace

PageCopy::PageCopy(const WindowData& data, HDC page, int left, int top, int right, int bottom) {
    left = Clamp(left, data.width);
    right = Clamp(right, data.width);
    top = Clamp(top, data.height);
    bottom = Clamp(bottom, data.height);
    width_ = std::abs(right - left) + 1;
    height_ = std::abs(bottom - top) + 1;
    dc_ = CreateCompatibleDC(page);
    bitmap_ = CreateCompatibleBitmap(page, width_, height_);
    previous_ = SelectObject(dc_, bitmap_);
    BitBlt(dc_, 0, 0, width_, height_, page, left, top, SRCCOPY);
    // Files and printers get what the DOS display shows, not its numbers.
    if (dos_display()) {
        const RECT all = {0, 0, width_, height_};
        COLORREF colors[16];
        BGI__DosScreenColors(colors);
        TwCopyDeviceRectThroughTable(dc_, &all, dc_, colors);
    }
}

PageCopy::~PageCopy() {
    // GDI cannot delete a selected bitmap, so the former one goes back first.
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}
