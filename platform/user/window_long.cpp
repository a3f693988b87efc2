// SetWindowLongA / GetWindowLongA and their pointer-sized twins.
#include "user/window.h"

#include "tw/kernel.h"
#include "tw/user.h"

using namespace tw;
using namespace tw::user;

// Reads and replaces the window values picked by a GWL_ index. window_from turns the handle into a
// Window, and without one the calls return 0. Styles and the instance can be read but not set.
// User data and the window procedure are swapped atomically, so a setter gets back exactly the
// value it replaced.
LONG_PTR WINAPI tw::GetWindowLongPtrA(HWND hwnd, int index) {
    Window* w = window_from(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWL_USERDATA:
        return w->user_data.load(std::memory_order_acquire);
    case GWL_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc.load());
    case GWL_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(w->instance);
    case GWL_ID:
        return w->id;
    case GWL_STYLE:
        // ShowWindow changes the separate visible flag, not style, so WS_VISIBLE is merged in when
        // the style is read.
        return static_cast<LONG_PTR>(w->style | (w->visible ? WS_VISIBLE : 0));
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(w->ex_style);
    default:
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

LONG_PTR WINAPI tw::SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    Window* w = window_from(hwnd);
    if (!w) return 0;
    // A previous value of 0 is told from failure by the last error.
    SetLastError(0);
    switch (index) {
    case GWL_USERDATA:
        return w->user_data.exchange(value, std::memory_order_acq_rel);
    case GWL_WNDPROC:
        // Refused before the exchange, so the old procedure stays in place and later messages
        // still have one to go to.
        if (!value) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        return reinterpret_cast<LONG_PTR>(w->proc.exchange(reinterpret_cast<WNDPROC>(value)));
    case GWL_ID: {
        LONG_PTR old = w->id;
        w->id = value;
        return old;
    }
    default:
        // Styles and instance are fixed once the window exists.
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

LONG_PTR WINAPI tw::GetWindowLongA(HWND hwnd, int index) {
    return GetWindowLongPtrA(hwnd, index);
}

LONG_PTR WINAPI tw::SetWindowLongA(HWND hwnd, int index, LONG_PTR value) {
    return SetWindowLongPtrA(hwnd, index, value);
}
