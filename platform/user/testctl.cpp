// Where the test controls (libtarnwick-test) meet the window service: the
// calls and observers of BGI__GetWindowTestHooks.
#include "user/testctl.h"

#include "user/invalidation_observer.h"
#include "user/message_box.h"
#include "user/window.h"

#include "user/backend_choice.h"

#include "raster/vector_paths.h"
#include "tw/test_hooks.h"
#include "tw/kernel.h"
#include "tw/user.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace {

using tw::user::Window;

std::atomic<HWND (*)(int)> resolver{nullptr};

HWND hwnd_of(int window) {
    // Loaded once, so the null check and the call use the same function even if another is
    // installed in between.
    auto r = resolver.load();
    return r ? r(window) : nullptr;
}

Window* window_of(int window) {
    HWND h = hwnd_of(window);
    return h ? tw::handle_get<Window>(h, tw::ObjKind::Window) : nullptr;
}

struct Screen {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels; // rows top down
};

// The window's screen between paints, never halfway through one: its size,
// and its pixels when `with_pixels`. A paint that does not end within 5 s
// is not waited for any longer.
bool copy_screen(int window, bool with_pixels, Screen& out) {
    Window* w = window_of(window);
    if (!w) return false;
    // Held until the copy is finished: BeginPaint needs this mutex to raise `paints`, so no new
    // paint gets past that point while rows are being copied.
    std::unique_lock lock(w->paint_mutex);
    w->paint_done.wait_for(lock, std::chrono::seconds(5), [w] { return w->paints == 0; });
    tw::raster::Surface s = tw::user::window_surface(*w);
    out.width = s.width;
    out.height = s.height;
    // A window without pixels still succeeds, with its size set and `pixels` left empty.
    if (!with_pixels || !s.pixels) return true;
    out.pixels.resize(static_cast<size_t>(s.width) * static_cast<size_t>(s.height));
    // Copied row by row because the surface's rows may be spaced wider than its width, while the
    // copy is packed without gaps.
    for (int y = 0; y < s.height; ++y)
        std::memcpy(out.pixels.data() + static_cast<size_t>(y) * s.width, s.row(y),
                    static_cast<size_t>(s.width) * sizeof(uint32_t));
    return true;
}

tw::ObjKind kind_of(int kind) {
    using tw::ObjKind;
    switch (kind) {
    case TWTEST_PENS:
        return ObjKind::Pen;
    case TWTEST_BRUSHES:
        return ObjKind::Brush;
    case TWTEST_FONTS:
        return ObjKind::Font;
    case TWTEST_BITMAPS:
        return ObjKind::Bitmap;
    case TWTEST_REGIONS:
        return ObjKind::Region;
    case TWTEST_DCS:
        return ObjKind::Dc;
    case TWTEST_EVENTS:
        return ObjKind::Event;
    case TWTEST_MUTEXES:
        return ObjKind::Mutex;
    case TWTEST_THREADS:
        return ObjKind::Thread;
    case TWTEST_WINDOWS:
        return ObjKind::Window;
    case TWTEST_MENUS:
        return ObjKind::Menu;
    case TWTEST_PALETTES:
        return ObjKind::Palette;
    case TWTEST_MEMORY:
        return ObjKind::Memory;
    default:
        // Count stands for an unknown kind here, and twtest_live_objects reports it as -1.
        return ObjKind::Count;
    }
}

} // namespace

namespace tw::user {

std::atomic<InvalidationObserver> invalidation_observer{nullptr};

void observe_invalidation_slow(HWND hwnd, const RECT& r) {
    if (InvalidationObserver o = invalidation_observer.load(std::memory_order_acquire))
        o(hwnd, r.left, r.top, r.right, r.bottom);
}

} // namespace tw::user

namespace {

int use_headless(void) {
    return tw::backend::force_headless() ? 1 : 0;
}

void force_generic_paths(int on) {
    tw::raster::force_generic_paths(on != 0);
}

void* window(int window) {
    return window_of(window) ? hwnd_of(window) : nullptr;
}

int key(int window, unsigned message, unsigned vk, intptr_t lparam, int ch) {
    const bool key_message = message == WM_KEYDOWN || message == WM_KEYUP ||
                             message == WM_SYSKEYDOWN || message == WM_SYSKEYUP;
    HWND h = hwnd_of(window);
    if (!h || !window_of(window) || !key_message) return 0;
    tw::backend::input_key(h, message, vk, lparam, ch);
    return 1;
}

int mouse_move(int window, int x, int y, uintptr_t keys) {
    HWND h = hwnd_of(window);
    if (!h || !window_of(window)) return 0;
    tw::backend::input_mouse_move(h, x, y, keys);
    return 1;
}

int mouse_button(int window, int button, int down, int x, int y, uintptr_t keys) {
    HWND h = hwnd_of(window);
    if (!h || !window_of(window) || button < TWTEST_LEFT || button > TWTEST_MIDDLE) return 0;
    tw::backend::input_mouse_button(h, static_cast<tw::backend::Button>(button), down != 0, x, y,
                                    keys);
    return 1;
}

int mouse_wheel(int window, int delta, int x, int y, uintptr_t keys) {
    HWND h = hwnd_of(window);
    if (!h || !window_of(window)) return 0;
    tw::backend::input_mouse_wheel(h, delta, x, y, keys);
    return 1;
}

int request_close(int window) {
    HWND h = hwnd_of(window);
    if (!h || !window_of(window)) return 0;
    tw::backend::input_close(h);
    return 1;
}

int wait_idle(int window, int timeout_ms) {
    Window* w = window_of(window);
    if (!w) return 0;
    std::shared_ptr<tw::user::ThreadQueue> q = w->owner;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
    std::unique_lock lock(q->m);
    return q->idle_cv.wait_until(lock, deadline,
                                 [&] {
                                     return !q->alive || (q->sleeping && q->posted.empty() &&
                                                          q->sent.empty() && q->dirty_windows == 0);
                                 })
               ? 1
               : 0;
}

int screenshot(int window, uint32_t* pixels, size_t capacity, int* width, int* height) {
    Screen screen;
    if (!copy_screen(window, pixels != nullptr, screen)) return 0;
    if (width) *width = screen.width;
    if (height) *height = screen.height;
    if (!pixels) return 1;
    if (capacity < screen.pixels.size()) return 0;
    std::copy(screen.pixels.begin(), screen.pixels.end(), pixels);
    return 1;
}

long live_objects(int kind) {
    tw::ObjKind k = kind_of(kind);
    return k == tw::ObjKind::Count ? -1 : tw::handle_live_count(k);
}

int system_menu_count(int window) {
    Window* w = window_of(window);
    if (!w || !w->system_menu) return -1;
    return static_cast<int>(tw::backend::system_menu_items(w->self).size());
}

int system_menu_item(int window, int index, unsigned* flags, unsigned* id, char* text,
                     size_t text_size) {
    Window* w = window_of(window);
    if (!w || index < 0) return 0;
    std::vector<tw::backend::MenuItem> items = tw::backend::system_menu_items(w->self);
    if (static_cast<size_t>(index) >= items.size()) return 0;
    const tw::backend::MenuItem& item = items[index];
    if (flags) *flags = item.flags;
    if (id) *id = static_cast<unsigned>(item.id);
    if (text && text_size > 0) {
        size_t n = std::min(item.text.size(), text_size - 1);
        std::memcpy(text, item.text.data(), n);
        text[n] = '\0';
    }
    return 1;
}

void observe_invalidations(tw::user::InvalidationObserver o) {
    tw::user::invalidation_observer.store(o, std::memory_order_release);
}

void observe_message_boxes(tw::user::MessageBoxObserver o) {
    tw::user::set_message_box_observer(o);
}

} // namespace

void tw::testctl::set_resolver(HWND (*r)(int)) {
    resolver.store(r);
}

extern "C" const BGI__WindowTestHooks* BGI__GetWindowTestHooks(void) {
    static const BGI__WindowTestHooks hooks = {
        .use_headless = use_headless,
        .force_generic_paths = force_generic_paths,
        .window = window,
        .key = key,
        .mouse_move = mouse_move,
        .mouse_button = mouse_button,
        .mouse_wheel = mouse_wheel,
        .close = request_close,
        .wait_idle = wait_idle,
        .screenshot = screenshot,
        .live_objects = live_objects,
        .system_menu_count = system_menu_count,
        .system_menu_item = system_menu_item,
        .observe_invalidations = observe_invalidations,
        .observe_message_boxes = observe_message_boxes,
    };
    return &hooks;
}
