// Pages, the drawing-context lock and refresh.
#include "window/window_internal.h"

#include <algorithm>

std::atomic<DWORD> BGI__LockTimeoutMs{5000};

static bool is_page(int page) {
    return page >= 0 && page < 4;
}

// A wait that runs out leaves the lock untaken and answers NULL: the caller
// draws nothing and its release is refused by the mutex (not the owner). So
// does a destroyed window, whose pages are gone.
HDC BGI__LockPages(WindowData* data) {
    if (data == NULL) return NULL; // a window without its record
    if (WaitForSingleObject(data->dc_mutex, BGI__LockTimeoutMs.load(std::memory_order_relaxed)) !=
        WAIT_OBJECT_0)
        return NULL;
    if (data->closed.load(std::memory_order_relaxed)) {
        ReleaseMutex(data->dc_mutex);
        return NULL;
    }
    return data->page_dc[data->active_page.load(std::memory_order_relaxed)];
}

void BGI__UnlockPages(WindowData* data) {
    if (data != NULL) ReleaseMutex(data->dc_mutex);
}

HDC BGI__GetTarnwickDC(HWND hwnd) {
    return BGI__LockPages(BGI__GetWindowDataPtr(hwnd));
}

void BGI__ReleaseTarnwickDC(HWND hwnd) {
    BGI__UnlockPages(BGI__GetWindowDataPtr(hwnd));
}

static bool shows_active_page(const WindowData* data) {
    return data->active_page.load(std::memory_order_relaxed) ==
           data->visual_page.load(std::memory_order_relaxed);
}

void BGI__RefreshAndUnlock(WindowData* data, HDC dc, RECT* rect) {
    const bool wanted = rect == NULL || data->refreshing;
    if (rect != NULL && wanted) LPtoDP(dc, reinterpret_cast<POINT*>(rect), 2);
    ReleaseMutex(data->dc_mutex);
    if (wanted && shows_active_page(data)) InvalidateRect(data->hwnd, rect, FALSE);
}

void RefreshWindow(RECT* rect) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    // Without the lock the rectangle cannot be converted; a drawing whose own
    // wait ran out has drawn nothing, so nothing is marked either.
    if (rect != NULL) {
        HDC dc = BGI__LockPages(data);
        if (dc == NULL) return;
        LPtoDP(dc, reinterpret_cast<POINT*>(rect), 2);
        ReleaseMutex(data->dc_mutex);
    }
    if ((rect == NULL || data->refreshing) && shows_active_page(data))
        InvalidateRect(data->hwnd, rect, FALSE);
}

int getactivepage(void) {
    return BGI__GetWindowDataPtr(NULL)->active_page;
}
int getvisualpage(void) {
    return BGI__GetWindowDataPtr(NULL)->visual_page;
}

void setactivepage(int page) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    if (is_page(page)) data->active_page = page;
}

void setvisualpage(int page) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    if (!is_page(page)) return;
    data->visual_page = page;
    InvalidateRect(data->hwnd, NULL, FALSE);
}

void swapbuffers(void) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    if (data->active_page != 0) {
        data->visual_page = 1;
        data->active_page = 0;
    } else {
        data->visual_page = 0;
        data->active_page = 1;
    }
    InvalidateRect(data->hwnd, NULL, FALSE);
}

void refreshbgi(int left, int top, int right, int bottom) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    RECT rect = {std::min(left, right), std::min(top, bottom), std::max(left, right),
                 std::max(top, bottom)};
    HDC dc = BGI__LockPages(data);
    if (dc == NULL) return;
    LPtoDP(dc, reinterpret_cast<POINT*>(&rect), 2);
    BGI__UnlockPages(data);
    if (data->active_page == data->visual_page) InvalidateRect(data->hwnd, &rect, FALSE);
}

void refreshallbgi(void) {
    RefreshWindow(NULL);
}

void setrefreshingbgi(bool value) {
    BGI__GetWindowDataPtr(NULL)->refreshing = value;
}
bool getrefreshingbgi(void) {
    return BGI__GetWindowDataPtr(NULL)->refreshing;
}
