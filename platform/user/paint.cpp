// InvalidateRect, ValidateRect, GetUpdateRect, BeginPaint, EndPaint, GetDC,
// ReleaseDC.
#include "user/invalidation_observer.h"
#include "user/window.h"

#include "gdi/dc.h"
#include "kernel/waitable.h"

#include "tw/kernel.h"
#include "tw/user.h"

#include <algorithm>
#include <chrono>

namespace tw::user {

namespace {

// `r` within the client area of `w` (whole client area for null).
RECT clip_to_client(const Window& w, const RECT* r) {
    RECT c = w.client_rect();
    if (!r) return c;
    // A rectangle wholly outside comes back inverted, which callers detect with is_empty. With a
    // client area of {0, 0, 100, 100}, {90, 90, 150, 150} gives {90, 90, 100, 100}, while {120, 0,
    // 150, 10} gives left 120 and right 100.
    return RECT{std::max(r->left, c.left), std::max(r->top, c.top), std::min(r->right, c.right),
                std::min(r->bottom, c.bottom)};
}

bool is_empty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

// Empties the update region; returns what it held.
RECT take_update(Window& w, bool* erase) {
    // Stays all zero when nothing is pending, and `erase` then keeps the value the caller gave it.
    RECT r{0, 0, 0, 0};
    std::lock_guard region(w.update_lock);
    if (w.dirty) {
        r = w.update;
        if (erase) *erase = w.erase;
        w.dirty = false;
        w.erase = false;
        w.update_seen.clear();
        // The region lock comes first and the queue's mutex second, as in InvalidateRect; the
        // opposite order could deadlock. The count moves only when `dirty` changes, so it counts
        // windows, not rectangles.
        std::lock_guard lock(w.owner->m);
        --w.owner->dirty_windows;
    }
    return r;
}

raster::IRect to_irect(const RECT& r) {
    return raster::IRect{r.left, r.top, r.right, r.bottom};
}

HDC dc_on_screen(Window& w) {
    return gdi::dc_create_for_surface(window_surface(w));
}

// Contexts of GetDC(NULL), so ReleaseDC(NULL, ...) frees nothing else.
struct ScreenDcs {
    std::mutex m;
    std::vector<HDC> dcs;
};
ScreenDcs& screen_dcs() {
    // Never deleted, so it stays usable while other static objects are destroyed at exit.
    static auto* s = new ScreenDcs;
    return *s;
}

} // namespace

} // namespace tw::user

using namespace tw;
using namespace tw::user;

BOOL WINAPI tw::InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    auto* w = handle_get<Window>(hwnd, ObjKind::Window);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const RECT r = clip_to_client(*w, rect);
    if (is_empty(r)) return TRUE;
    observe_invalidation(hwnd, r);
    // Already inside the pending update: nothing changes, no lock needed.
    if (!erase && w->update_seen.contains(r)) return TRUE;
    bool wake = false;
    {
        std::lock_guard region(w->update_lock);
        if (erase) w->erase = true;
        if (w->dirty) {
            RECT& u = w->update;
            u.left = std::min(u.left, r.left);
            u.top = std::min(u.top, r.top);
            u.right = std::max(u.right, r.right);
            u.bottom = std::max(u.bottom, r.bottom);
            w->update_seen.store(u);
            return TRUE;
        }
        // A window on its way out (looked up just before) stays clean, so
        // its thread's count of windows to paint stays right.
        if (w->destroying.load()) return TRUE;
        w->update = r;
        w->dirty = true;
        w->update_seen.store(r);
        std::lock_guard lock(w->owner->m);
        ++w->owner->dirty_windows;
        wake = w->owner->needs_wake();
    }
    if (wake) w->owner->wake();
    return TRUE;
}

BOOL WINAPI tw::ValidateRect(HWND hwnd, const RECT* rect) {
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    // The region is one rectangle: validating part of it keeps all of it
    // unless the part covers it.
    if (rect) {
        std::lock_guard region(w->update_lock);
        if (!w->dirty) return TRUE;
        const RECT& u = w->update;
        if (rect->left > u.left || rect->top > u.top || rect->right < u.right ||
            rect->bottom < u.bottom)
            return TRUE;
    }
    take_update(*w, nullptr);
    return TRUE;
}

BOOL WINAPI tw::GetUpdateRect(HWND hwnd, LPRECT rect, BOOL) {
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    std::lock_guard region(w->update_lock);
    if (rect) *rect = w->dirty ? w->update : RECT{0, 0, 0, 0};
    return w->dirty ? TRUE : FALSE;
}

HDC WINAPI tw::BeginPaint(HWND hwnd, LPPAINTSTRUCT ps) {
    Window* w = window_from(hwnd);
    if (!w) return nullptr;
    if (!ps) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (w->owner->tid == kernel::current_thread_id())
        w->paint_begun = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(w->paint_mutex);
        ++w->paints;
    }
    bool erase = false;
    const RECT r = take_update(*w, &erase);
    *ps = PAINTSTRUCT{};
    ps->rcPaint = r;
    ps->fErase = erase ? TRUE : FALSE;
    ps->hdc = dc_on_screen(*w);
    if (gdi::Dc* dc = gdi::dc_from(ps->hdc)) gdi::dc_set_clip(*dc, &r);
    return ps->hdc;
}

BOOL WINAPI tw::EndPaint(HWND hwnd, const PAINTSTRUCT* ps) {
    Window* w = window_from(hwnd);
    if (!w || !ps) return FALSE;
    if (ps->hdc) gdi::dc_destroy(ps->hdc);
    const RECT r = clip_to_client(*w, &ps->rcPaint);
    if (!is_empty(r) && w->screen) w->screen->present(to_irect(r));
    {
        std::lock_guard lock(w->paint_mutex);
        if (w->paints > 0) --w->paints;
    }
    w->paint_done.notify_all();
    if (w->owner->tid == kernel::current_thread_id()) {
        w->paint_ended = std::chrono::steady_clock::now();
        w->paint_cost = w->paint_ended - w->paint_begun;
    }
    return TRUE;
}

HDC WINAPI tw::GetDC(HWND hwnd) {
    if (!hwnd) {
        HDC dc = gdi::dc_create_for_surface(raster::Surface{});
        if (dc) {
            // The screen's context measures the screen.
            gdi::dc_from(dc)->device_size =
                SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
            std::lock_guard lock(screen_dcs().m);
            screen_dcs().dcs.push_back(dc);
        }
        return dc;
    }
    Window* w = window_from(hwnd);
    if (!w) return nullptr;
    screen_drawn_on(*w);
    HDC dc = dc_on_screen(*w);
    if (dc) {
        std::lock_guard lock(w->dcs_mutex);
        w->dcs.push_back(dc);
    }
    return dc;
}

int WINAPI tw::ReleaseDC(HWND hwnd, HDC hdc) {
    if (!hwnd) {
        ScreenDcs& s = screen_dcs();
        {
            std::lock_guard lock(s.m);
            auto it = std::find(s.dcs.begin(), s.dcs.end(), hdc);
            if (it == s.dcs.end()) return 0;
            s.dcs.erase(it);
        }
        gdi::dc_destroy(hdc);
        return 1;
    }
    Window* w = window_from(hwnd);
    if (!w) return 0;
    {
        std::lock_guard lock(w->dcs_mutex);
        auto it = std::find(w->dcs.begin(), w->dcs.end(), hdc);
        if (it == w->dcs.end()) return 0;
        w->dcs.erase(it);
    }
    gdi::dc_destroy(hdc);
    screen_drawn_on(*w);
    // What was drawn through the context is on the screen now (backend
    // windows are driven by their own thread only); a window not shown yet
    // shows it when it is.
    RECT all = w->client_rect();
    if (!is_empty(all) && w->screen && w->visible.load() &&
        w->owner->tid == kernel::current_thread_id())
        w->screen->present(to_irect(all));
    return 1;
}
