// The window service's side of the test controls (tarnwick_test.h, in
// libtarnwick-test): the calls behind BGI__GetWindowTestHooks.
#include "user/testctl.h"

#include "user/invalidation_log.h"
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
std::atomic<WPARAM> mouse_keys{0};

HWND hwnd_of(int window) {
    auto r = resolver.load();
    return r ? r(window) : nullptr;
}

Window* window_of(int window) {
    HWND h = hwnd_of(window);
    return h ? tw::handle_get<Window>(h, tw::ObjKind::Window) : nullptr;
}

// Key lParam: repeat count 1, no scan code, the Alt and previous-state bits.
LPARAM key_param(bool alt, bool previously_down, bool up) {
    LPARAM lp = 1;
    if (alt) lp |= LPARAM{1} << 29;
    if (previously_down) lp |= LPARAM{1} << 30;
    if (up) lp |= LPARAM{1} << 31;
    return lp;
}

WPARAM button_flag(int button) {
    switch (button) {
    case TWTEST_LEFT:
        return MK_LBUTTON;
    case TWTEST_RIGHT:
        return MK_RBUTTON;
    case TWTEST_MIDDLE:
        return MK_MBUTTON;
    default:
        return 0;
    }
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
    std::unique_lock lock(w->paint_mutex);
    w->paint_done.wait_for(lock, std::chrono::seconds(5), [w] { return w->paints == 0; });
    tw::raster::Surface s = tw::user::window_surface(*w);
    out.width = s.width;
    out.height = s.height;
    if (!with_pixels || !s.pixels) return true;
    out.pixels.resize(static_cast<size_t>(s.width) * static_cast<size_t>(s.height));
    for (int y = 0; y < s.height; ++y)
        std::memcpy(out.pixels.data() + static_cast<size_t>(y) * s.width, s.row(y),
                    static_cast<size_t>(s.width) * sizeof(uint32_t));
    return true;
}

int window_number(HWND h) {
    // Window numbers count up from 0 and are not reused; closed windows
    // leave gaps.
    for (int i = 0; i < 4096; ++i)
        if (hwnd_of(i) == h) return i;
    return -1;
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
        return ObjKind::Count;
    }
}

} // namespace

void tw::testctl::set_resolver(HWND (*r)(int)) {
    resolver.store(r);
}

namespace tw::testctl {

int use_headless(void) {
    return tw::backend::force_headless() ? 1 : 0;
}

void force_generic_paths(int on) {
    tw::raster::force_generic_paths(on != 0);
}

int key_down(int window, int vk, int ch, int repeat) {
    HWND h = hwnd_of(window);
    if (!h || !window_of(window)) return 0;
    tw::backend::input_key(h, WM_KEYDOWN, static_cast<UINT>(vk), key_param(false, repeat, false),
                           ch);
    return 1;
}

int key_up(int window, int vk) {
    HWND h = hwnd_of(window);
    if (!h || !window_of(window)) return 0;
    tw::backend::input_key(h, WM_KEYUP, static_cast<UINT>(vk), key_param(false, true, true), -1);
    return 1;
}

int syskey_down(int window, int vk, int ch) {
    HWND h = hwnd_of(window);
    if (!h || !window_of(window)) return 0;
    tw::backend::input_key(h, WM_SYSKEYDOWN, static_cast<UINT>(vk), key_param(true, false, false),
                           ch);
    return 1;
}

int mouse_move(int window, int x, int y) {
    HWND h = hwnd_of(window);
    if (!h || !window_of(window)) return 0;
    tw::backend::input_mouse_move(h, x, y, mouse_keys.load());
    return 1;
}

int mouse_button(int window, int button, int down, int x, int y) {
    HWND h = hwnd_of(window);
    if (!h || !window_of(window) || !button_flag(button)) return 0;
    const WPARAM flag = button_flag(button);
    const WPARAM keys =
        down ? (mouse_keys.fetch_or(flag) | flag) : (mouse_keys.fetch_and(~flag) & ~flag);
    tw::backend::input_mouse_button(h, static_cast<tw::backend::Button>(button), down != 0, x, y,
                                    keys);
    return 1;
}

int mouse_wheel(int window, int delta, int x, int y) {
    HWND h = hwnd_of(window);
    if (!h || !window_of(window)) return 0;
    tw::backend::input_mouse_wheel(h, delta, x, y, mouse_keys.load());
    return 1;
}

int close(int window) {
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

void invalidation_log_start(size_t capacity) {
    tw::user::invalidation_log_start(capacity);
}
void invalidation_log_stop(void) {
    tw::user::invalidation_log_stop();
}
size_t invalidation_log_count(void) {
    return tw::user::invalidation_log_count();
}

int invalidation_log_get(size_t index, twtest_rect* out) {
    tw::user::LoggedRect e;
    if (!out || !tw::user::invalidation_log_get(index, e)) return 0;
    out->window = window_number(e.hwnd);
    out->left = e.rect.left;
    out->top = e.rect.top;
    out->right = e.rect.right;
    out->bottom = e.rect.bottom;
    return 1;
}

long live_objects(int kind) {
    tw::ObjKind k = kind_of(kind);
    return k == tw::ObjKind::Count ? -1 : tw::handle_live_count(k);
}

int message_box_count(void) {
    return tw::user::message_box_log().count;
}

const char* message_box_last_caption(void) {
    thread_local std::string caption;
    caption = tw::user::message_box_log().caption;
    return caption.c_str();
}

const char* message_box_last_text(void) {
    thread_local std::string text;
    text = tw::user::message_box_log().text;
    return text.c_str();
}

void answer_next_message_box(int answer) {
    tw::user::answer_next_message_box(answer);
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

} // namespace tw::testctl

extern "C" const BGI__WindowTestHooks* BGI__GetWindowTestHooks(void) {
#define BGI__TEST_HOOK_ENTRY(name) tw::testctl::name,
    static const BGI__WindowTestHooks hooks = {BGI__WINDOW_TEST_CALLS(BGI__TEST_HOOK_ENTRY)};
#undef BGI__TEST_HOOK_ENTRY
    return &hooks;
}
