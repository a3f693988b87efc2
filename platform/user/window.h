// The window object behind an HWND.
#pragma once

#include "backend/backend.h"
#include "kernel/object.h"
#include "user/spin_lock.h"
#include "user/thread_queue.h"
#include "tw/types.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tw::user {

struct Window final : Object {
    Window() : Object(ObjKind::Window) {}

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

    // Update region: a rectangle union, guarded by update_lock.
    SpinLock update_lock;
    bool dirty = false;
    bool erase = false;
    RECT update{0, 0, 0, 0};

    // Contexts handed out by GetDC, destroyed with the window at the latest.
    std::mutex dcs_mutex;
    std::vector<HDC> dcs;

    // When the last WM_PAINT was handed out (window thread only): paints are
    // paced so that a stream of small invalidations costs one copy per
    // interval instead of one per drawing call.
    std::chrono::steady_clock::time_point last_paint{};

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

// Opens the system menu popup through the backend (window thread).
void open_system_menu(Window& w);

} // namespace tw::user
