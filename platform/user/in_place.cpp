// TwShowInPlace and TwKeepOwnScreen: a window's screen showing a page's
// pixels where they are, as a page flip, instead of a copy of them.
#include "user/window.h"

#include "gdi/dc.h"

#include "tw/user.h"

using namespace tw;
using namespace tw::user;

BOOL WINAPI tw::TwShowInPlace(HWND hwnd, HDC page, HDC insteadOf) {
    Window* w = window_from(hwnd);
    gdi::Dc* dc = gdi::dc_from(page);
    if (!w || !dc || !dc->surface.pixels) return FALSE;
    // Pictures of the screen and paints wait meanwhile: none sees the switch
    // half made.
    std::lock_guard lock(w->paint_mutex);
    if (!w->screen || (insteadOf && w->in_place != insteadOf)) return FALSE;
    if (w->in_place == page) return TRUE;
    if (!w->screen->show_in_place(dc->surface)) return FALSE;
    w->in_place = page;
    return TRUE;
}

BOOL WINAPI tw::TwKeepOwnScreen(HWND hwnd, HDC page) {
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    std::lock_guard lock(w->paint_mutex);
    if (!w->in_place || (page && w->in_place != page)) return FALSE;
    if (w->screen) w->screen->show_own();
    w->in_place = nullptr;
    return TRUE;
}
