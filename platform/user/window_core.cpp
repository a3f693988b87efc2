// Window lookup, procedure calls, destruction.
#include "user/window.h"

#include "gdi/dc.h"
#include "kernel/waitable.h"

#include "tw/kernel.h"
#include "tw/user.h"

#include <algorithm>
#include <deque>

namespace tw::user {

namespace {

// Destroyed windows are freed a while later, the last 64 of them kept: a
// thread that looked a handle up just before its window went away still
// reads valid memory.
void bury(Window* w) {
    static std::mutex m;
    static auto* graves = new std::deque<Window*>;
    Window* old = nullptr;
    {
        std::lock_guard lock(m);
        graves->push_back(w);
        if (graves->size() > 64) {
            old = graves->front();
            graves->pop_front();
        }
    }
    delete old;
}

} // namespace

Window* window_from(HWND h) {
    auto* w = handle_get<Window>(h, ObjKind::Window);
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

LRESULT call_proc(Window& w, UINT message, WPARAM wparam, LPARAM lparam) {
    WNDPROC proc = w.proc.load(std::memory_order_acquire);
    if (!proc) return 0;
    ThreadQueue& q = this_queue();
    ++q.dispatch_depth;
    LRESULT r = proc(w.self, message, wparam, lparam);
    --q.dispatch_depth;
    return r;
}

raster::Surface window_surface(Window& w) {
    return w.screen ? w.screen->surface() : raster::Surface{};
}

void discard_window(HWND h) {
    ThreadQueue& q = this_queue();
    q.windows.erase(std::remove(q.windows.begin(), q.windows.end(), h), q.windows.end());
    // Everything the window owns goes before the window leaves the handle
    // table, so a count of live windows never sees its leftovers.
    auto* w = handle_get<Window>(h, ObjKind::Window);
    if (!w) return;
    w->destroying.store(true);
    {
        std::lock_guard region(w->update_lock);
        std::lock_guard lock(w->owner->m);
        if (w->dirty) --w->owner->dirty_windows;
        w->dirty = false;
        w->update_seen.clear();
        auto& posted = w->owner->posted;
        posted.erase(std::remove_if(posted.begin(), posted.end(),
                                    [h](const QueuedMessage& m) { return m.msg.hwnd == h; }),
                     posted.end());
    }
    {
        std::lock_guard lock(w->dcs_mutex);
        for (HDC dc : w->dcs)
            gdi::dc_destroy(dc);
        w->dcs.clear();
    }
    if (w->system_menu) handle_erase(w->system_menu);
    w->system_menu = nullptr;
    {
        std::lock_guard lock(w->paint_mutex);
        w->in_place = nullptr;
        w->screen.reset();
    }
    handle_detach(h);
    bury(w);
}

} // namespace tw::user

using namespace tw;
using namespace tw::user;

BOOL WINAPI tw::DestroyWindow(HWND hwnd) {
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    if (w->owner->tid != kernel::current_thread_id()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (w->destroying.exchange(true)) return TRUE;
    if (w->screen && w->visible) w->screen->show(false);
    w->visible = false;
    call_proc(*w, WM_DESTROY, 0, 0);
    call_proc(*w, WM_NCDESTROY, 0, 0);
    discard_window(hwnd);
    return TRUE;
}

BOOL WINAPI tw::IsWindow(HWND hwnd) {
    auto* w = handle_get<Window>(hwnd, ObjKind::Window);
    return w && !w->destroying.load() ? TRUE : FALSE;
}
