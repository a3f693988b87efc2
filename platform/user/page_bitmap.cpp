// TwCreatePageBitmap: pages in memory the window's screen can show in place.
#include "user/window.h"

#include "gdi/dc.h"

#include "tw/gdi.h"
#include "tw/user.h"

using namespace tw;
using namespace tw::user;

HBITMAP WINAPI tw::TwCreatePageBitmap(HWND hwnd, int cx, int cy) {
    Window* w = window_from(hwnd);
    if (w && w->screen) {
        const raster::Surface s = w->screen->surface();
        // Only a page exactly the size of the screen's surface can be shown in place; other sizes
        // get an ordinary bitmap.
        if (cx == s.width && cy == s.height && cx > 0 && cy > 0) {
            const backend::Window::PagePixels p = w->screen->page_pixels(cx, cy);
            if (p.pixels) {
                if (HBITMAP b = gdi::bitmap_adopt(cx, cy, p.pixels, p.release)) return b;
            }
        }
    }
    // Also reached when the screen offers no pixels or adopting them fails, so callers get a
    // usable bitmap that is merely copied to the screen.
    return CreateCompatibleBitmap(nullptr, cx, cy);
}
