/*
 * Keeps the viewport, the current position and the coordinates of the last arc. A viewport is set
 * on all the pages as clip region and origin, so later positions count from its top left corner.
 * The current position lives in the drawing context of a page, and moveto, moverel, getx and gety
 * use that of the active page. The functions touch this state under a SettingsLock.
 */
#include "state/int_range.h"
#include "state/page_lock.h"
#include "window/dos_display.h"

extern "C" void setviewport(int left, int top, int right, int bottom, int clip) {
    WindowData* wd = BGI__GetWindowDataPtr();
    // Turbo C's viewport holds its right column and bottom row.
    const int past = dos_display() ? 1 : 0;
    // CreateRectRgn leaves out its right column and bottom row: with right 99, the DOS display
    // clips after column 99, other displays after column 98.
    HRGN region = clip != 0 ? CreateRectRgn(left, top, SaturateToInt(int64_t{right} + past),
                                            SaturateToInt(int64_t{bottom} + past))
                            : NULL;
    {
        SettingsLock lock(wd);
        wd->viewport = {left, top, right, bottom, clip};
        if (lock.held()) wd->page_origin = {left, top};
        if (lock.held())
            for (HDC dc : wd->page_dc) {
                // SelectClipRgn copies the region, so one handle serves all pages and is deleted
                // afterwards; NULL removes the clipping.
                SelectClipRgn(dc, region);
                SetViewportOrgEx(dc, left, top, NULL);
                MoveToEx(dc, 0, 0, NULL);
            }
        if (lock.held()) BGI__TakePageViews(wd);
    }
    if (region != NULL) DeleteObject(region);
}

extern "C" void getviewsettings(struct viewporttype* viewport) {
    WindowData* wd = BGI__GetWindowDataPtr();
    SettingsLock lock(wd);
    if (viewport != NULL) *viewport = wd->viewport;
}

extern "C" void moveto(int x, int y) {
    SettingsLock lock;
    if (lock.held()) MoveToEx(lock.dc(), x, y, NULL);
}

extern "C" void moverel(int dx, int dy) {
    SettingsLock lock;
    if (!lock.held()) return;
    POINT cp = {0, 0};
    GetCurrentPositionEx(lock.dc(), &cp);
    MoveToEx(lock.dc(), SaturateToInt(int64_t{cp.x} + dx), SaturateToInt(int64_t{cp.y} + dy), NULL);
}

namespace {

POINT CurrentPosition() {
    // Stays (0, 0) when the lock is not taken.
    POINT cp = {0, 0};
    SettingsLock lock;
    if (lock.held()) GetCurrentPositionEx(lock.dc(), &cp);
    return cp;
}

} // namespace

extern "C" int getx(void) {
    return CurrentPosition().x;
}

extern "C" int gety(void) {
    return CurrentPosition().y;
}

extern "C" void getarccoords(struct arccoordstype* arccoords) {
    WindowData* wd = BGI__GetWindowDataPtr();
    SettingsLock lock(wd); // arc writes it under the lock
    if (arccoords != NULL) *arccoords = wd->arc_info;
}
