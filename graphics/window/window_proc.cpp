// The window procedure: painting, close requests, destruction, hit testing,
// and dispatch of keyboard, mouse and system-menu messages.
#include "window/window_internal.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

static const DWORD lock_wait_ms = 5000;

// Copies the paint rectangle from the visual page, one to one.
static void paint(HWND hwnd, WindowData* data) {
    if (data == NULL || data->dc_mutex == NULL) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return;
    }
    WaitForSingleObject(data->dc_mutex, INFINITE);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HDC page = data->page_dc[data->visual_page];
    POINT origin = {ps.rcPaint.left, ps.rcPaint.top};
    DPtoLP(page, &origin, 1);
    BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
           ps.rcPaint.bottom - ps.rcPaint.top, page, origin.x, origin.y, SRCCOPY);
    EndPaint(hwnd, &ps);
    ReleaseMutex(data->dc_mutex);
}

// Deletes the pages with their pens, brushes, bitmaps and fonts. The pages
// may share one font, so fonts go once every page has let go of them.
static void release_pages(WindowData* data) {
    std::vector<HGDIOBJ> fonts;
    for (int page = 0; page < 4; ++page) {
        HDC dc = data->page_dc[page];
        DeleteObject(SelectObject(dc, GetStockObject(WHITE_PEN)));
        DeleteObject(SelectObject(dc, GetStockObject(WHITE_BRUSH)));
        DeleteObject(SelectObject(dc, data->page_bitmap[page]));
        HGDIOBJ font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
        if (font != NULL && std::find(fonts.begin(), fonts.end(), font) == fonts.end())
            fonts.push_back(font);
        DeleteDC(dc);
        data->page_dc[page] = NULL;
    }
    for (HGDIOBJ font : fonts)
        DeleteObject(font);
}

// Releases the pages, then the events, and ends the message loop.
static void destroy(WindowData* data) {
    if (data == NULL) {
        PostQuitMessage(0);
        return;
    }
    // Should another thread still hold the lock after 5 s, its drawing is not
    // pulled from under it: the pages are left alive (a leak, not a crash).
    const bool locked = WaitForSingleObject(data->dc_mutex, lock_wait_ms) == WAIT_OBJECT_0;
    if (locked) release_pages(data);
    if (locked) {
        ReleaseMutex(data->dc_mutex);
        CloseHandle(data->dc_mutex);
        data->dc_mutex = NULL;
    }
    CloseHandle(data->key_event);
    CloseHandle(data->ready_event);
    data->key_event = NULL;
    data->ready_event = NULL;
    PostQuitMessage(0);
}

static LRESULT hit_test(HWND hwnd, WindowData* data, WPARAM wparam, LPARAM lparam) {
    LRESULT result = DefWindowProcA(hwnd, WM_NCHITTEST, wparam, lparam);
    if (data != NULL && result != HTCLIENT && data->title.empty()) return HTCAPTION;
    return result;
}

LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    WindowData* data = BGI__GetWindowDataPtr(hwnd);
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
