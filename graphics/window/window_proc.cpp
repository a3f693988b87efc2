// The window procedure: painting, close requests, destruction, hit testing,
// and dispatch of keyboard, mouse and system-menu messages.
#include "state/dos_palette.h"
#include "window/dos_display.h"
#include "window/window_internal.h"

#include <cstdlib>

// Whether the screen shows the visual page `page` in place for this paint:
// it may already (the page is unchanged since, as drawing on it ends that
// first), or it may start to for a paint of the whole window of a page that
// the program does not draw on, a page flip without a copy. Otherwise the
// screen is given pixels of its own to copy into.
static bool shown_in_place(HWND hwnd, WindowData* data, int page, bool drawn_on) {
    HDC source = data->page_dc[page];
    if (data->shown_in_place.load() == page && TwShowInPlace(hwnd, source, source)) return true;
    RECT update, client;
    if (!drawn_on && GetUpdateRect(hwnd, &update, FALSE) && GetClientRect(hwnd, &client) &&
        update.left <= 0 && update.top <= 0 && update.right >= client.right &&
        update.bottom >= client.bottom && TwShowInPlace(hwnd, source, NULL)) {
        data->shown_in_place = page;
        return true;
    }
    if (TwKeepOwnScreen(hwnd, NULL)) data->shown_in_place = -1;
    return false;
}

// Shows the paint rectangle of the visual page, device pixel for device
// pixel, holding only that page's lock: drawing on other pages goes on. The
// lock comes first, so that no picture of the screen waits on a paint that
// waits for the program. A program that draws on the shown page waits for
// its paints, so whole repaints of it are spaced four paint times apart,
// partial ones sixteen; a flipped page is shown after one paint time, and
// the program's first frame at once.
static void paint(HWND hwnd, WindowData* data) {
    PAINTSTRUCT ps;
    const int page = data != NULL ? data->visual_page.load() : 0;
    if (data == NULL || data->page_dc[page] == NULL) {
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return;
    }
    std::lock_guard<PageGate> shown(data->page_mutex[page]);
    const bool drawn_on = data->active_page.load() == page;
    if (dos_display()) {
        // Pages of colour numbers: shown through the palette, never in place.
        BGI__PaintThroughPalette(hwnd, data->page_dc[page], &data->palette_shown);
    } else {
        const bool in_place = shown_in_place(hwnd, data, page, drawn_on);
        HDC dc = BeginPaint(hwnd, &ps);
        if (!in_place) TwCopyDeviceRect(dc, &ps.rcPaint, data->page_dc[page]);
        EndPaint(hwnd, &ps);
    }
    const bool first_frame = !data->first_frame_shown;
    if (data->opened) data->first_frame_shown = true;
    TwSetPaintSpacing(hwnd, first_frame ? 0 : drawn_on ? 4 : 1, 16);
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
