// The window thread: creates the window and its four pages, then runs the
// message loop until WM_DESTROY posts the quit message.
#include "state/dos_palette.h"
#include "window/dos_display.h"
#include "window/window_internal.h"

#include <algorithm>
#include <cstdint>

// Outer size for a client area of `client` plus `frame`, kept in int range.
static int outer_size(int client, int64_t frame) {
    int64_t size = static_cast<int64_t>(client) + frame;
    return static_cast<int>(std::clamp<int64_t>(size, INT32_MIN, INT32_MAX));
}

static void append_menu_items(HWND hwnd) {
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    AppendMenuA(menu, MF_SEPARATOR, 0, NULL);
    AppendMenuA(menu, MF_STRING, 4, "Save image as...");
    AppendMenuA(menu, MF_STRING, 1, "Print 2\" wide...");
    AppendMenuA(menu, MF_STRING, 2, "Print 4.5\" wide...");
    AppendMenuA(menu, MF_STRING, 3, "Print 7\" wide...");
    AppendMenuA(menu, MF_SEPARATOR, 0, NULL);
}

// Creates the four pages, in memory the screen can show in place where it
// has such memory; false (last error set) when one cannot be made.
static bool create_pages(WindowData* data, HDC window_dc) {
    for (int page = 0; page < 4; ++page) {
        HDC dc = CreateCompatibleDC(window_dc);
        if (dc == NULL) return false;
        data->page_dc[page] = dc;
        if (data->width < 0 || data->height < 0) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
        HBITMAP bitmap = TwCreatePageBitmap(data->hwnd, data->width, data->height);
        if (bitmap == NULL) return false;
        data->page_bitmap[page] = static_cast<HBITMAP>(SelectObject(dc, bitmap));
        if (data->page_bitmap[page] == NULL) {
            DeleteObject(bitmap);
            return false;
        }
    }
    return true;
}

// Undoes a creation that failed after the window existed. Shows the error
// first, while the last error still holds the cause.
static DWORD fail_creation(WindowData* data, HDC window_dc, bool locked) {
    showerrorbox(NULL);
    BGI__ReleasePages(data);
    data->closed = true; // nothing draws on the pages that are gone
    if (locked) data->dc_mutex.unlock();
    if (window_dc != NULL) ReleaseDC(data->hwnd, window_dc);
    BGI__DetachWindowData(data->hwnd);
    DestroyWindow(data->hwnd);
    data->hwnd = NULL;
    return 0;
}

DWORD WINAPI BGI__ThreadInitWindow(LPVOID param) {
    WindowData* data = static_cast<WindowData*>(param);
    const bool titled = !data->title.empty();
    const int caption = titled ? GetSystemMetrics(SM_CYCAPTION) : 0;
    const int64_t frame_x = GetSystemMetrics(SM_CXDLGFRAME);
    const int64_t frame_y = GetSystemMetrics(SM_CYDLGFRAME);
    const int width = outer_size(data->width, 2 * frame_x);
    const int height = outer_size(data->height, caption + 2 * frame_y);
    const DWORD style = titled ? (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX)
                               : static_cast<DWORD>(WS_POPUP | WS_DLGFRAME);

    HWND hwnd = CreateWindowExA(0, "BGILibrary", data->title.c_str(), style, data->init_left,
                                data->init_top, width, height, NULL, NULL, BGI__hInstance, NULL);
    if (hwnd == NULL) {
        showerrorbox(NULL);
        return 0;
    }
    if (titled) append_menu_items(hwnd);
    data->hwnd = hwnd;
    data->update_watch = TwWatchUpdate(hwnd);
    SetWindowLongPtrA(hwnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(data));
    data->visual_page = 0;
    data->active_page = 0;
    for (int kind = 0; kind < BGI__MOUSE_KINDS; ++kind) {
        data->click_handlers[kind] = nullptr;
        data->click_queue_all[kind] = false;
    }

    HDC window_dc = GetDC(hwnd);
    if (window_dc == NULL || !data->dc_mutex.lock_for(BGI__LockTimeoutMs.load()))
        return fail_creation(data, window_dc, false);
    if (!create_pages(data, window_dc)) return fail_creation(data, window_dc, true);
    data->pages = TwAttachPages(hwnd, data->page_dc, 4);
    if (data->pages == NULL) return fail_creation(data, window_dc, true);
    BGI__TakePageViews(data);
    BGI__ShowPages(data);
    if (dos_display()) BGI__DosPaletteGive(data);
    data->dc_mutex.unlock();
    ReleaseDC(hwnd, window_dc);

    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    SetEvent(data->ready_event);

    MSG msg;
    while (GetMessageA(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    BGI__DetachWindowData(hwnd);
    BGI__ReleaseWindowData(data);
    return static_cast<DWORD>(msg.wParam);
}
