// ShowWindow, UpdateWindow, MoveWindow, SetWindowTextA and the geometry
// queries.
#include "user/metrics.h"
#include "user/window.h"

#include "tw/kernel.h"
#include "tw/user.h"

using namespace tw;
using namespace tw::user;

// Changes and reports a window's visibility, position, title and owner. Calls start by resolving
// the handle with window_from and give FALSE or 0 without a window. Changes go to the Window
// fields, to its screen and, for showing and moving, to the window procedure as a message.
// MoveWindow and SetWindowTextA write the shared geometry and title under geometry_mutex, while
// the dirty flag has update_lock.
BOOL WINAPI tw::ShowWindow(HWND hwnd, int cmd) {
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    const bool was_visible = w->visible;
    switch (cmd) {
    case SW_HIDE:
        if (was_visible) {
            // Cleared before the message, so a procedure that asks for GWL_STYLE already sees the
            // window as hidden. Hiding a hidden window sends nothing.
            w->visible = false;
            call_proc(*w, WM_SHOWWINDOW, FALSE, 0);
            w->screen->show(false);
        }
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        w->screen->minimize();
        break;
    default:
        if (cmd == SW_RESTORE) w->screen->restore();
        if (!was_visible) {
            w->visible = true;
            call_proc(*w, WM_SHOWWINDOW, TRUE, 0);
            w->screen->show(true);
            // The null rectangle stands for the whole client area, so a newly shown window gets
            // painted in full.
            InvalidateRect(hwnd, nullptr, TRUE);
        }
        break;
    }
    return was_visible ? TRUE : FALSE;
}

BOOL WINAPI tw::UpdateWindow(HWND hwnd) {
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    bool dirty;
    {
        // Held just to copy the flag: the procedure runs after the lock is released and may take
        // it again.
        std::lock_guard lock(w->update_lock);
        dirty = w->dirty;
    }
    if (dirty) call_proc(*w, WM_PAINT, 0, 0);
    return TRUE;
}

BOOL WINAPI tw::MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL) {
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    // Client size plus both frame edges: a client 200 wide with a frame_x of 3 accepts a width of
    // 206 and nothing else.
    int64_t outer_w = int64_t{w->client_w} + 2 * w->frame_x;
    int64_t outer_h = int64_t{w->client_h} + 2 * w->frame_y + w->caption;
    if (width != outer_w || height != outer_h) {
        // Screens keep the size they were made with.
        SetLastError(ERROR_NOT_SUPPORTED);
        return FALSE;
    }
    {
        std::lock_guard lock(w->geometry_mutex);
        w->x = clamp_position(x);
        w->y = clamp_position(y);
    }
    w->screen->move(w->x, w->y);
    // WM_MOVE carries the corner of the client area, not that of the frame.
    POINT o = w->client_origin();
    call_proc(*w, WM_MOVE, 0, MAKELPARAM(o.x, o.y));
    return TRUE;
}

BOOL WINAPI tw::SetWindowTextA(HWND hwnd, LPCSTR text) {
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    {
        std::lock_guard lock(w->geometry_mutex);
        w->title = text ? text : "";
    }
    w->screen->set_title(text ? text : "");
    return TRUE;
}

BOOL WINAPI tw::GetClientRect(HWND hwnd, LPRECT r) {
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    if (!r) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *r = w->client_rect();
    return TRUE;
}

BOOL WINAPI tw::GetWindowRect(HWND hwnd, LPRECT r) {
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    if (!r) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard lock(w->geometry_mutex);
    *r = RECT{w->x, w->y, w->x + w->client_w + 2 * w->frame_x,
              w->y + w->client_h + 2 * w->frame_y + w->caption};
    return TRUE;
}

namespace {

// Adds the client origin for sign 1 and subtracts it for -1: with the origin at (53, 80), point
// (10, 20) becomes (63, 100) on the screen.
BOOL shift_point(HWND hwnd, LPPOINT p, int sign) {
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    if (!p) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    POINT o;
    {
        std::lock_guard lock(w->geometry_mutex);
        o = w->client_origin();
    }
    // Saturating, so absurd points cannot overflow.
    auto add = [](LONG a, int64_t b) {
        // The sum is made in 64 bits and then cut to the range: 2147483640 + 100 gives 2147483647.
        int64_t v = int64_t{a} + b;
        return static_cast<LONG>(v < INT32_MIN ? INT32_MIN : v > INT32_MAX ? INT32_MAX : v);
    };
    p->x = add(p->x, int64_t{sign} * o.x);
    p->y = add(p->y, int64_t{sign} * o.y);
    return TRUE;
}

} // namespace

BOOL WINAPI tw::ClientToScreen(HWND hwnd, LPPOINT p) {
    return shift_point(hwnd, p, 1);
}

DWORD WINAPI tw::GetWindowThreadProcessId(HWND hwnd, LPDWORD pid) {
    Window* w = window_from(hwnd);
    if (!w) return 0;
    // The process id is the constant 1 for any window; callers that want just the thread pass
    // null.
    if (pid) *pid = 1;
    return w->owner->tid;
}
