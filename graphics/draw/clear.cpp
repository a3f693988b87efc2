#include "draw/draw_frame.h"
#include "state/color_map.h"
#include "state/int_range.h"
#include "text/text_cells.h"
#include "window/dos_display.h"

extern "C" void cleardevice(void) {
    BGI__TextScreenCatchUpNow(); // before the page's lock: it draws
    DrawFrame frame;
    WindowData* wd = frame.wd();
    const COLORREF c = BGI__PageBackground(wd->bk_color);
    if (!frame) return;
    HDC dc = frame.dc();

    // The page's device origin in logical coordinates: the top-left corner.
    POINT p = {0, 0};
    DPtoLP(dc, &p, 1);
    // The page is filled in device coordinates, with the viewport origin
    // lifted meanwhile: far origins put the page's logical corners beyond
    // the int range.
    POINT origin = {0, 0};
    SetViewportOrgEx(dc, 0, 0, &origin);
    const RECT page = {0, 0, wd->width, wd->height};

    // Lift the viewport's clipping while the whole page is filled. Only a
    // region that was really read (1) is put back; an error (-1) leaves the
    // clipping alone rather than restoring the 5 x 5 placeholder.
    HRGN saved = CreateRectRgn(0, 0, 5, 5);
    const bool clipped = GetClipRgn(dc, saved) == 1;
    if (clipped) SelectClipRgn(dc, NULL);
    HBRUSH brush = CreateSolidBrush(c);
    FillRect(dc, &page, brush);
    DeleteObject(brush);
    SetViewportOrgEx(dc, origin.x, origin.y, NULL);
    moveto(p.x, p.y);
    if (clipped) SelectClipRgn(dc, saved);
    DeleteObject(saved);

    frame.Refresh(NULL);
}

extern "C" void clearviewport(void) {
    BGI__TextScreenCatchUpNow();
    DrawFrame frame;
    WindowData* wd = frame.wd();
    const COLORREF c = BGI__PageBackground(wd->bk_color);
    const viewporttype& vp = wd->viewport;
    // Turbo C's viewport holds its right column and bottom row.
    const int past = dos_display() ? 1 : 0;
    const RECT area = {0, 0, SaturateToInt(int64_t{vp.right} - vp.left + past),
                       SaturateToInt(int64_t{vp.bottom} - vp.top + past)};
    if (!frame) return;
    HBRUSH brush = CreateSolidBrush(c);
    FillRect(frame.dc(), &area, brush);
    DeleteObject(brush);
    frame.Release();
    moveto(0, 0);
    RefreshWindow(NULL);
}
