// The window object behind an HWND.
#pragma once

#include "backend/backend.h"
#include "kernel/object.h"
#include "user/page_set.h"
#include "user/spin_lock.h"
#include "user/thread_queue.h"
#include "tw/types.h"
#include "tw/user.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tw::user {

// A copy of a window's pending update rectangle that other threads read
// without its lock (a sequence lock): a rectangle already inside it needs no
// change, so the hot InvalidateRect of a drawing call takes no lock. Written
// under update_lock only; empty while the window is clean.
class UpdateSnapshot {
  public:
    // Release stores and acquire loads order the fields against the
    // sequence number without fences.
    void store(const RECT& r) {
        const uint32_t s = seq_.load(std::memory_order_relaxed);
        seq_.store(s + 1, std::memory_order_relaxed);
        left_.store(r.left, std::memory_order_release);
        top_.store(r.top, std::memory_order_release);
        right_.store(r.right, std::memory_order_release);
        bottom_.store(r.bottom, std::memory_order_release);
        seq_.store(s + 2, std::memory_order_release);
    }
    void clear() { store(RECT{0, 0, 0, 0}); }
    // True when `r` lies inside the rectangle as it stood at one moment.
    bool contains(const RECT& r) const {
        const uint32_t before = seq_.load(std::memory_order_acquire);
        if (before & 1) return false;
        const bool inside = r.left >= left_.load(std::memory_order_acquire) &&
                            r.top >= top_.load(std::memory_order_acquire) &&
                            r.right <= right_.load(std::memory_order_acquire) &&
                            r.bottom <= bottom_.load(std::memory_order_acquire);
        return inside && seq_.load(std::memory_order_relaxed) == before;
    }

  private:
    std::atomic<uint32_t> seq_{0};
    std::atomic<LONG> left_{0}, top_{0}, right_{0}, bottom_{0};
};

} // namespace tw::user

// A window's snapshot with references of its own, the window's and each
// watcher's (TwWatchUpdate).
struct tw::TwUpdateWatch {
    user::UpdateSnapshot seen;
    std::atomic<int> references{1};
};

namespace tw::user {

// Lets a reference to `watch` go; the last frees it.
void release_update_watch(TwUpdateWatch* watch);

struct Window final : Object {
    Window() : Object(ObjKind::Window) {}
    ~Window() override { release_update_watch(update_watch); }

    HWND self = nullptr;
    std::atomic<WNDPROC> proc{nullptr};
    UINT class_style = 0;
    HCURSOR class_cursor = nullptr;
    HINSTANCE instance = nullptr;
    DWORD style = 0, ex_style = 0;
    LONG_PTR id = 0;
    std::atomic<LONG_PTR> user_data{0};

    // Geometry: outer corner on the screen, frame and caption, client size.
    std::mutex geometry_mutex;
    int x = 0, y = 0;
    int frame_x = 0, frame_y = 0, caption = 0;
    int client_w = 0, client_h = 0;
    std::string title;

    std::shared_ptr<ThreadQueue> owner;
    std::unique_ptr<backend::Window> screen;
    HMENU system_menu = nullptr;
    std::atomic<bool> visible{false};
    std::atomic<bool> destroying{false};

    // Update region: a rectangle union, guarded by update_lock, and its copy
    // for lock-free containment checks (empty while not dirty), which
    // watches of the window share.
    SpinLock update_lock;
    bool dirty = false;
    bool erase = false;
    RECT update{0, 0, 0, 0};
    TwUpdateWatch* update_watch = new TwUpdateWatch;
    UpdateSnapshot& update_seen = update_watch->seen;

    // Paints in progress (BeginPaint to EndPaint): pictures of the screen
    // wait for them, so that none shows a paint half done.
    std::mutex paint_mutex;
    std::condition_variable paint_done;
    int paints = 0;
    // The context whose pixels the screen shows in place, null for none;
    // changed under paint_mutex, as is `screen` against its release, and
    // read without it as a hint (present.cpp).
    std::atomic<HDC> in_place{nullptr};
    // The pages the window shows by itself (TwAttachPages), null for none.
    std::unique_ptr<TwPages> pages;

    // Contexts handed out by GetDC, destroyed with the window at the latest.
    std::mutex dcs_mutex;
    std::vector<HDC> dcs;

    // When the last WM_PAINT was handed out, and when and how long the last
    // BeginPaint..EndPaint ran (window thread only): the next paint comes
    // once a multiple of that time has passed (see get_message.cpp).
    std::chrono::steady_clock::time_point last_paint{};
    std::chrono::steady_clock::time_point paint_begun{};
    std::chrono::steady_clock::time_point paint_ended{};
    std::chrono::steady_clock::duration paint_cost{};
    std::atomic<int> full_paint_spacing{1};
    std::atomic<int> partial_paint_spacing{16};

    // Double-click synthesis (window thread only).
    int last_button = -1;
    DWORD last_down_time = 0;
    int last_down_x = 0, last_down_y = 0;

    RECT client_rect() const { return RECT{0, 0, client_w, client_h}; }
    // Screen position of the client area's top-left corner.
    POINT client_origin() const { return POINT{x + frame_x, y + frame_y + caption}; }
};

// The window named by `h`, or null with ERROR_INVALID_WINDOW_HANDLE.
Window* window_from(HWND h);

// Calls the window procedure on the calling thread.
LRESULT call_proc(Window& w, UINT message, WPARAM wparam, LPARAM lparam);

// Removes a window without sending it messages (its thread ended, or the
// last step of DestroyWindow). Call on the owner thread.
void discard_window(HWND h);

// Screen pixels of a window (empty surface when it has none).
raster::Surface window_surface(Window& w);

// WM_PAINT's default for a window with pages: shows the shown page.
void paint_pages(Window& w);
// The screen is drawn on by other means than the window's pages (GetDC): a
// paint copies all it paints from then on, until a whole one.
void screen_drawn_on(Window& w);

// Opens the system menu popup through the backend (window thread).
void open_system_menu(Window& w);

} // namespace tw::user
