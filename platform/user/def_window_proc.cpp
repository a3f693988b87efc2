// DefWindowProcA: the platform's default handling of messages.
#include "user/system_menu.h"
#include "user/window.h"

#include "tw/kernel.h"
#include "tw/user.h"

namespace tw::user {

namespace {

// Classifies a screen point against the window's outer rectangle, testing from the outside in:
// nowhere, client, caption, and what remains is border.
LRESULT hit_test(Window& w, int sx, int sy) {
    int x, y, cw, ch, fx, fy, cap;
    {
        // Copied under the lock so that position and size belong together even if another thread
        // moves the window meanwhile.
        std::lock_guard lock(w.geometry_mutex);
        x = w.x;
        y = w.y;
        cw = w.client_w;
        ch = w.client_h;
        fx = w.frame_x;
        fy = w.frame_y;
        cap = w.caption;
    }
    // Relative to the outer corner, in 64 bits: the point may be anything.
    const int64_t px = int64_t{sx} - x, py = int64_t{sy} - y;
    // The frame counts on both sides, the caption once: a 640 x 480 client with a frame of 3 and a
    // caption of 22 is 646 x 508 outside.
    const int64_t outer_w = int64_t{cw} + 2 * fx, outer_h = int64_t{ch} + 2 * fy + cap;
    if (px < 0 || py < 0 || px >= outer_w || py >= outer_h) return HTNOWHERE;
    const int64_t cx = px - fx, cy = py - fy - cap;
    if (cx >= 0 && cy >= 0 && cx < cw && cy < ch) return HTCLIENT;
    // The caption lies inside the frame. With the numbers above it covers x 3 to 642 and y 3 to
    // 24, and the client starts at (3, 25). A window without a caption skips this test.
    if (cap > 0 && px >= fx && px < outer_w - fx && py >= fy && py < fy + cap) return HTCAPTION;
    return HTBORDER;
}

} // namespace

void open_system_menu(Window& w) {
    if (!w.system_menu || !w.screen) return;
    w.screen->popup_system_menu(menu_items(w.system_menu));
}

} // namespace tw::user

using namespace tw;
using namespace tw::user;

LRESULT WINAPI tw::DefWindowProcA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Window* w = window_from(hwnd);
    if (!w) return 0;
    switch (message) {
    case WM_NCCREATE:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_PAINT: {
        Window* w = window_from(hwnd);
        // Attached pages are painted from their own pixels. Otherwise the empty BeginPaint and
        // EndPaint pair marks the window as painted; if it stayed dirty, retrieve() would keep
        // producing WM_PAINT.
        if (w && w->pages) {
            paint_pages(*w);
            return 0;
        }
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 0;
    case WM_NCHITTEST:
        return hit_test(*w, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
    case WM_NCLBUTTONDOWN:
        // wparam is the hit code cook_button() got from WM_NCHITTEST, and lparam holds screen
        // coordinates. Only a press on the caption starts a move.
        if (wparam == HTCAPTION && w->screen)
            w->screen->begin_move(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits are not part of the command: 0xF012 masks to 0xF010, which is SC_MOVE.
        switch (wparam & 0xFFF0) {
        case SC_CLOSE:
            // Sent as a message, not destroyed here, so the program's window procedure can handle
            // WM_CLOSE and keep the window.
            SendMessageA(hwnd, WM_CLOSE, 0, 0);
            return 0;
        case SC_MINIMIZE:
            ShowWindow(hwnd, SW_MINIMIZE);
            return 0;
        case SC_RESTORE:
            ShowWindow(hwnd, SW_RESTORE);
            return 0;
        case SC_MOVE: {
            if (!w->screen) return 0;
            RECT r;
            GetWindowRect(hwnd, &r);
            // No press gave a point to hold, so the move starts from the top middle, just below
            // the frame: edges at 100 and 746 give x = 423.
            w->screen->begin_move(r.left + (r.right - r.left) / 2, r.top + w->frame_y);
            return 0;
        }
        case SC_KEYMENU:
            open_system_menu(*w);
            return 0;
        default:
            return 0;
        }
    case WM_SYSKEYDOWN:
        // Bit 29 of lparam is set while Alt is down. Alt+F4 goes through WM_SYSCOMMAND and then
        // WM_CLOSE, so a program can step in at either.
        if ((lparam & (LPARAM{1} << 29)) && wparam == VK_F4) {
            SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        }
        if ((lparam & (LPARAM{1} << 29)) && wparam == VK_SPACE) {
            SendMessageA(hwnd, WM_SYSCOMMAND, SC_KEYMENU, ' ');
            return 0;
        }
        if (wparam == VK_APPS) open_system_menu(*w);
        return 0;
    case WM_KEYDOWN:
        if (wparam == VK_APPS) open_system_menu(*w);
        return 0;
    case WM_SETCURSOR:
        if (w->class_cursor) SetCursor(w->class_cursor);
        return TRUE;
    default:
        return 0;
    }
}
