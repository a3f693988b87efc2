// The window procedure: painting, close requests, destruction, hit testing,
// and dispatch of keyboard, mouse and system-menu messages.
#include "state/dos_palette.h"
#include "window/dos_display.h"
#include "window/window_internal.h"

#include <cstdlib>

// Shows the paint rectangle of the visual page, holding only that page's
// lock: drawing on other pages goes on. The lock comes first, so that no
// picture of the screen waits on a paint that waits for the program. The
// window service chooses a page flip or a copy and spaces the paints; this
// says which page is shown, whether the program draws on it, whether the
// program's first frame is yet to be shown, and on the DOS display the
// palette the page is shown through.
static void paint(HWND hwnd, WindowData* data) {
    const int page = data != NULL ? data->visual_page.load() : 0;
    if (data == NULL || data->page_dc[page] == NULL) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return;
    }
    std::lock_guard<PageGate> shown(data->page_mutex[page]);
    const bool first_frame = !data->first_frame_shown;
    if (data->opened) data->first_frame_shown = true;
    const UINT flags = (data->active_page.load() == page ? TW_PRESENT_DRAWN_ON : 0u) |
                       (first_frame ? TW_PRESENT_FIRST_FRAME : 0u);
    COLORREF colors[16];
    const COLORREF* table =
        dos_display() ? BGI__PaletteForPaint(hwnd, colors, &data->palette_shown) : NULL;
    switch (TwPresentPage(hwnd, data->page_dc[page], flags, table)) {
    case TW_PRESENT_IN_PLACE:
        data->shown_in_place = page;
        break;
    case TW_PRESENT_LEFT_PLACE:
        data->shown_in_place = -1;
        break;
    }
}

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
    const bool locked =
        WaitForSingleObject(data->dc_mutex, BGI__LockTimeoutMs.load()) == WAIT_OBJECT_0;
    data->closed = true;
    // The screen keeps its own copy of a page it shows before the pages go.
    TwKeepOwnScreen(data->hwnd, NULL);
    data->shown_in_place = -1;
    if (locked) {
        BGI__ReleasePages(data);
        ReleaseMutex(data->dc_mutex);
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
    case WM_PAINT:
        paint(hwnd, data);
        return 0;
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
