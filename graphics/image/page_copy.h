// A rectangle of a window's page copied into a bitmap of its own, as
// writeimagefile and printimage take it.
#pragma once

#include "window/window_data.h"

// The corners are brought into the window (negative values become 0, values
// past the right or bottom edge the last column or row); the copy is
// |right - left| + 1 by |bottom - top| + 1 pixels from (left, top) of `page`,
// in the colours the screen shows (the DOS display's through its palette).
// The caller holds the window's lock for the copy's whole life.
class PageCopy {
  public:
    PageCopy(const WindowData& data, HDC page, int left, int top, int right, int bottom);
    ~PageCopy();
    PageCopy(const PageCopy&) = delete;
    PageCopy& operator=(const PageCopy&) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bitmap_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    HDC dc_ = NULL;
    HBITMAP bitmap_ = NULL;
    HGDIOBJ previous_ = NULL;
    int width_ = 0;
    int height_ = 0;
};

// The page a save or print works on: the active page or the visual page.
inline HDC ChosenPage(const WindowData& data, bool active) {
    return data.page_dc[active ? data.active_page.load() : data.visual_page.load()];
}
