// The take and release of a window's pages that every drawing call runs,
// inline (declared in window_data.h).
#pragma once

#include "window/window_data.h"

// A wait that runs out leaves the lock untaken and answers -1: the caller
// draws nothing and its release changes nothing (not the owner). So does a
// destroyed window, whose pages are gone.
inline int BGI__LockActivePage(WindowData* data) {
    if (data == NULL) return -1; // a window without its record
    if (!data->dc_mutex.lock_for(BGI__LockTimeoutMs.load(std::memory_order_relaxed))) return -1;
    if (data->closed.load(std::memory_order_relaxed)) {
        data->dc_mutex.unlock();
        return -1;
    }
    const int page = data->active_page.load(std::memory_order_relaxed);
    if (data->lock_depth == 0) {
        // Waits while a paint shows this page.
        if (!TwLockPage(data->pages, page)) {
            data->dc_mutex.unlock();
            return -1;
        }
        data->locked_page = page;
    }
    ++data->lock_depth;
    return page;
}

// For a call that only reads the active page: dc_mutex alone, so that the
// page stays as it is while a paint may show it meanwhile. The number of the
// active page, -1 when nothing is held; BGI__UnlockReading releases.
inline int BGI__LockForReading(WindowData* data) {
    if (data == NULL) return -1;
    if (!data->dc_mutex.lock_for(BGI__LockTimeoutMs.load(std::memory_order_relaxed))) return -1;
    if (data->closed.load(std::memory_order_relaxed)) {
        data->dc_mutex.unlock();
        return -1;
    }
    return data->active_page.load(std::memory_order_relaxed);
}

inline void BGI__UnlockReading(WindowData* data) {
    data->dc_mutex.unlock();
}

inline HDC BGI__LockPages(WindowData* data) {
    const int page = BGI__LockActivePage(data);
    return page < 0 ? NULL : data->page_dc[page];
}

// For the holder that changed the pixel at window coordinates (x, y) of its
// page: BGI__UnlockChanged with that pixel, the last release of a single
// take inline.
inline void BGI__UnlockPixel(WindowData* data, int x, int y) {
    const RECT pixel = {x, y, x + 1, y + 1};
    if (data->lock_depth != 1 || data->lock_changed.left < data->lock_changed.right) {
        BGI__UnlockChanged(data, &pixel);
        return;
    }
    data->lock_depth = 0;
    TwUnlockPage(data->pages, data->locked_page, &pixel);
    data->locked_page = -1;
    data->dc_mutex.unlock();
}

inline void BGI__MarkPixelAndUnlock(WindowData* data, int x, int y) {
    if (data->refreshing.load(std::memory_order_relaxed) &&
        data->active_page.load(std::memory_order_relaxed) ==
            data->visual_page.load(std::memory_order_relaxed)) {
        const RECT rect = {x, y, x + 1, y + 1};
        const bool pending = TwUpdatePending(data->update_watch, &rect);
        BGI__UnlockPixel(data, x, y);
        if (!pending) InvalidateRect(data->hwnd, &rect, FALSE);
        return;
    }
    BGI__UnlockPixel(data, x, y);
}
