// The window procedure: close requests, destruction, hit testing, and
// dispatch of keyboard, mouse and system-menu messages. Paints are the
// window service's: it shows the visual page (TwAttachPages).
#include "window/window_internal.h"

#include <cstdlib>

// Marks the window closed and releases its pages under the lock, wakes a
// waiting getch and ends the message loop. The lock and the events stay
// until the record's last reference goes: other threads may be waiting on
// them. Should another thread hold the lock past its time limit, the window
// is closed all the same and its pages go with the record.
static void destroy(WindowData* data) {
    if (data == NULL) {
        PostQuitMessage(0);
        return;
    }
    const bool locked = data->dc_mutex.lock_for(BGI__LockTimeoutMs.load());
    data->closed = true;
    // The screen keeps its own copy of a page it shows before the pages go.
    TwAttachPages(data->hwnd, NULL, 0);
    data->pages = NULL;
    if (locked) {
        BGI__ReleasePages(data);
        data->dc_mutex.unlock();
    }
    SetEvent(data->key_event);
    PostQuitMessage(0);
}

static LRESULT hit_test(HWND hwnd, WindowData* data, WPARAM wparam, LPARAM lparam) {
    LRESULT result = DefWindowProcA(hwnd, WM_NCHITTEST, wparam, lparam);
    if (data != NULL && result != HTCLIENT && data->title.empty()) return HTCAPTION;
    return result;
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    WindowData* data = BGI__GetWindowDataPtr(hwnd);
    // Input still queued when the window was destroyed reaches no handler.
    if (data != NULL && data->closed) data = NULL;
    if (data != NULL && message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL)
        BGI__MouseStep(data, message, lparam);

    switch (message) {
    case WM_CLOSE:
        if (data != NULL && data->close_exits) exit(0);
        return 1;
    case WM_DESTROY:
        destroy(data);
        return 0;
    case WM_NCHITTEST:
        return hit_test(hwnd, data, wparam, lparam);
    case WM_KEYDOWN:
        BGI__OnKeyDown(hwnd, wparam, lparam);
        return 0;
    case WM_SYSKEYDOWN:
        BGI__OnSysKeyDown(hwnd, wparam, lparam);
        return 0;
    case WM_CHAR:
        cls_OnChar(hwnd, static_cast<char>(LOBYTE(wparam)), LOWORD(lparam));
        return 0;
    case WM_SYSCOMMAND:
        if (BGI__SystemMenuCommand(hwnd, wparam)) return 0;
        return DefWindowProcA(hwnd, message, wparam, lparam);
    default:
        return DefWindowProcA(hwnd, message, wparam, lparam);
    }
}
