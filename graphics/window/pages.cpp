// Pages, the drawing-context lock and refresh.
#include "state/int_range.h"
#include "window/window_internal.h"

#include <algorithm>
#include <cstdint>

std::atomic<DWORD> BGI__LockTimeoutMs{5000};

static bool is_page(int page) {
    return page >= 0 && page < 4;
}

void BGI__UnlockChanged(WindowData* data, const RECT* changed) {
    // A caller whose wait ran out holds nothing and releases nothing.
    if (!data->dc_mutex.held_by_caller()) return;
    RECT& all = data->lock_changed;
    if (changed == NULL) {
        all = {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};
    } else if (changed->left < changed->right && changed->top < changed->bottom) {
        all = all.left < all.right
                  ? RECT{std::min(all.left, changed->left), std::min(all.top, changed->top),
                         std::max(all.right, changed->right), std::max(all.bottom, changed->bottom)}
                  : *changed;
    }
    if (--data->lock_depth == 0) {
        TwUnlockPage(data->pages, data->locked_page, &all);
        all = {0, 0, 0, 0};
        data->locked_page = -1;
    }
    data->dc_mutex.unlock();
}

void BGI__UnlockPages(WindowData* data) {
    if (data != NULL) BGI__UnlockChanged(data, NULL);
}

void BGI__TakePageViews(WindowData* data) {
    for (int page = 0; page < 4; ++page) {
        HDC dc = data->page_dc[page];
        if (dc == NULL || !TwGetPixelView(dc, &data->page_view[page])) data->page_view[page] = {};
    }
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

// `rect` (logical coordinates of the active page) in window coordinates, as
// LPtoDP on the active page, whose origin the record keeps.
static RECT to_window(const WindowData* data, const RECT& rect) {
    const POINT o = data->page_origin;
    return {SaturateToInt(int64_t{rect.left} + o.x), SaturateToInt(int64_t{rect.top} + o.y),
            SaturateToInt(int64_t{rect.right} + o.x), SaturateToInt(int64_t{rect.bottom} + o.y)};
}

// The one refresh path, for the holder of the lock: turns `rect` into window
// coordinates, releases the lock, and marks the rectangle (NULL: the whole
// window) when the active page is the one shown and, for a rectangle that
// follows automatic refreshing, that is on. A rectangle inside what is to be
// painted already needs no mark.
static void convert_unlock_mark(WindowData* data, RECT* rect, bool follows_refreshing) {
    if (rect != NULL) *rect = to_window(data, *rect);
    const bool wanted = (rect == NULL || !follows_refreshing || data->refreshing) &&
                        shows_active_page(data);
    const bool pending = wanted && rect != NULL && TwUpdatePending(data->update_watch, rect);
    BGI__UnlockChanged(data, rect);
    if (wanted && !pending) InvalidateRect(data->hwnd, rect, FALSE);
}

// The rectangle of a drawing operation is its own: when nothing will be
// marked (a hidden page, automatic refreshing off) it is not converted.
void BGI__RefreshAndUnlock(WindowData* data, RECT* rect) {
    if (rect != NULL && !(data->refreshing && shows_active_page(data))) {
        const RECT changed = to_window(data, *rect);
        BGI__UnlockChanged(data, &changed);
        return;
    }
    convert_unlock_mark(data, rect, true);
}

void BGI__RefreshAllAndUnlock(WindowData* data, const RECT& changed) {
    const RECT in_window = to_window(data, changed);
    BGI__UnlockChanged(data, &in_window);
    if (shows_active_page(data)) InvalidateRect(data->hwnd, NULL, FALSE);
}

void BGI__ShowPages(WindowData* data, UINT flags) {
    TwShowPage(data->pages, data->visual_page.load(), data->active_page.load(), flags);
}

void RefreshWindow(RECT* rect) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    if (rect == NULL) {
        if (shows_active_page(data)) InvalidateRect(data->hwnd, NULL, FALSE);
        return;
    }
    // Without the lock the rectangle cannot be converted; a drawing whose own
    // wait ran out has drawn nothing, so nothing is marked either.
    if (BGI__LockPages(data) != NULL) convert_unlock_mark(data, rect, true);
}

int getactivepage(void) {
    return BGI__GetWindowDataPtr(NULL)->active_page;
}
int getvisualpage(void) {
    return BGI__GetWindowDataPtr(NULL)->visual_page;
}

void setactivepage(int page) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    if (!is_page(page)) return;
    data->active_page = page;
    BGI__ShowPages(data);
}

void setvisualpage(int page) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    if (!is_page(page)) return;
    data->visual_page = page;
    BGI__ShowPages(data);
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
    BGI__ShowPages(data);
    InvalidateRect(data->hwnd, NULL, FALSE);
}

void refreshbgi(int left, int top, int right, int bottom) {
    WindowData* data = BGI__GetWindowDataPtr(NULL);
    RECT rect = {std::min(left, right), std::min(top, bottom), std::max(left, right),
                 std::max(top, bottom)};
    if (BGI__LockPages(data) != NULL) convert_unlock_mark(data, &rect, false);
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
