// TwPresentPage: a window's paint from a page in one call. It chooses between
// showing the page in place (a page flip) and copying it, copies through a
// colour table for pages of colour numbers, and spaces the next paints.
#include "tw/gdi.h"
#include "tw/user.h"

using namespace tw;

namespace {

// All of the client area is to be painted.
bool whole_window(HWND hwnd) {
    RECT update, client;
    return GetUpdateRect(hwnd, &update, FALSE) && GetClientRect(hwnd, &client) &&
           update.left <= 0 && update.top <= 0 && update.right >= client.right &&
           update.bottom >= client.bottom;
}

// How the screen shows `page` for this paint (before BeginPaint, which
// empties the update region): in place when it already does, or from now on
// for a paint of the whole window of a page the program does not draw on;
// otherwise from pixels of its own.
int choose_in_place(HWND hwnd, HDC page, bool drawn_on) {
    if (TwShowInPlace(hwnd, page, page)) return TW_PRESENT_IN_PLACE;
    if (!drawn_on && whole_window(hwnd) && TwShowInPlace(hwnd, page, NULL))
        return TW_PRESENT_IN_PLACE;
    return TwKeepOwnScreen(hwnd, NULL) ? TW_PRESENT_LEFT_PLACE : TW_PRESENT_COPIED;
}

} // namespace

int WINAPI tw::TwPresentPage(HWND hwnd, HDC page, UINT flags, const COLORREF* table) {
    const bool drawn_on = (flags & TW_PRESENT_DRAWN_ON) != 0;
    const int shown = table != NULL ? TW_PRESENT_COPIED : choose_in_place(hwnd, page, drawn_on);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    if (table != NULL)
        TwCopyDeviceRectThroughTable(dc, &ps.rcPaint, page, table);
    else if (shown != TW_PRESENT_IN_PLACE)
        TwCopyDeviceRect(dc, &ps.rcPaint, page);
    EndPaint(hwnd, &ps);
    // A program drawing on the shown page waits for its paints: whole
    // repaints of it come four paint times apart, partial ones sixteen; a
    // flipped page after one, a window's first frame at once.
    const int full = (flags & TW_PRESENT_FIRST_FRAME) ? 0 : drawn_on ? 4 : 1;
    TwSetPaintSpacing(hwnd, full, 16);
    return shown;
}
