/*
 * Joins one library window to one system window. Drawing goes down: present picks the pixels shown
 * at the moment, the window's own or those lent through show_in_place, and hands a rectangle of
 * them to the native shim, with source_m_ guarding the choice. Input comes up: messages reach
 * on_event as NativeEvents, and handle passes them on under the library's window handle. Positions
 * are outer corners on the library's side and client origins on the system's, so crossings add or
 * subtract client_dx and client_dy.
 */
#include "backend/win32/win32_window.h"

#include "kernel/cp1252.h"

#include <tw/user_codes.h>

#include <new>

namespace tw::win32 {

namespace {

// Screens larger than this (1 GiB of pixels) are refused, as the system
// would refuse their bitmaps.
constexpr uint64_t kMaxPixels = uint64_t{1} << 28;
// The system's coordinates are 16-bit in its messages.
constexpr int kMaxExtent = 32767;

WPARAM mouse_keys(uint32_t k) {
    WPARAM w = 0;
    if (k & kKeyLeft) w |= MK_LBUTTON;
    if (k & kKeyRight) w |= MK_RBUTTON;
    if (k & kKeyMiddle) w |= MK_MBUTTON;
    if (k & kKeyShift) w |= MK_SHIFT;
    if (k & kKeyControl) w |= MK_CONTROL;
    return w;
}

} // namespace

std::unique_ptr<Win32Window> Win32Window::create(const backend::WindowDesc& desc) {
    // Both limits matter: 32767 x 32767 passes the side check but is nearly 2^30 pixels, over the
    // 2^28 allowed, while 16384 x 16384 is exactly 2^28 and passes. A negative side wraps here,
    // and the sign checks refuse it.
    const uint64_t pixels =
        static_cast<uint64_t>(desc.client_width) * static_cast<uint64_t>(desc.client_height);
    if (desc.client_width < 0 || desc.client_height < 0 || desc.client_width > kMaxExtent ||
        desc.client_height > kMaxExtent || pixels > kMaxPixels)
        return nullptr;
    std::unique_ptr<Win32Window> w;
    try {
        w.reset(new Win32Window(desc));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    NativeSpec spec;
    spec.title = desc.title.c_str();
    // With x = 100, y = 50, frames of 3 and a caption of 18, the client starts at (103, 71).
    spec.client_x = desc.x + w->client_dx();
    spec.client_y = desc.y + w->client_dy();
    spec.width = desc.client_width;
    spec.height = desc.client_height;
    spec.decorated = desc.decorated;
    // The sink gets this raw pointer, so the object must stay at one address until native_destroy.
    spec.user = w.get();
    spec.sink = &Win32Window::on_event;
    w->native_ = native_create(spec);
    if (!w->native_) return nullptr;
    return w;
}

Win32Window::Win32Window(const backend::WindowDesc& desc)
    : desc_(desc),
      pixels_(static_cast<size_t>(desc.client_width) * static_cast<size_t>(desc.client_height)) {}

Win32Window::~Win32Window() {
    // The shim silences the sink before it destroys the window, so the teardown's own messages
    // never reach handle.
    native_destroy(native_);
}

int Win32Window::client_dx() const {
    return std::max(desc_.frame_x, 0);
}

int Win32Window::client_dy() const {
    return std::max(desc_.frame_y, 0) + (desc_.decorated ? std::max(desc_.caption, 0) : 0);
}

raster::Surface Win32Window::own_surface() {
    raster::Surface s;
    s.pixels = pixels_.empty() ? nullptr : pixels_.data();
    s.width = desc_.client_width;
    s.height = desc_.client_height;
    s.stride = desc_.client_width;
    return s;
}

raster::Surface Win32Window::surface() {
    std::lock_guard lock(source_m_);
    return in_place_.pixels ? in_place_ : own_surface();
}

// Only the pointer and layout are kept, so the lent pixels must stay valid until show_own or
// another switch. Rows may be padded, but the size must match exactly; nothing is drawn before the
// next present.
bool Win32Window::show_in_place(const raster::Surface& pixels) {
    if (!pixels.pixels || pixels.width != desc_.client_width ||
        pixels.height != desc_.client_height || pixels.stride < pixels.width)
        return false;
    std::lock_guard lock(source_m_);
    in_place_ = pixels;
    return true;
}

void Win32Window::show_own() {
    std::lock_guard lock(source_m_);
    if (!in_place_.pixels) return;
    // Copied before the lent surface is dropped, so the next paint shows the same picture.
    raster::copy_rect(own_surface(), 0, 0, in_place_, 0, 0, in_place_.width, in_place_.height);
    in_place_ = raster::Surface{};
}

void Win32Window::show(bool visible) {
    native_show(native_, visible);
}

void Win32Window::present(const raster::IRect& r) {
    // Held through the drawing, so a switch on another thread returns only once the old pixels are
    // no longer read.
    std::lock_guard lock(source_m_);
    const raster::Surface s = in_place_.pixels ? in_place_ : own_surface();
    native_present(native_, s.pixels, s.stride, r.left, r.top, r.right, r.bottom);
}

void Win32Window::move(int x, int y) {
    native_move(native_, x + client_dx(), y + client_dy());
}

void Win32Window::set_title(const std::string& title) {
    desc_.title = title;
    native_set_title(native_, title.c_str());
}

void Win32Window::minimize() {
    native_minimize(native_);
}

void Win32Window::restore() {
    native_restore(native_);
}

void Win32Window::begin_move(int, int) {
    native_begin_move(native_);
}

void Win32Window::popup_system_menu(const std::vector<backend::MenuItem>& items) {
    if (items.empty()) return;
    std::vector<NativeMenuItem> menu(items.size());
    for (size_t i = 0; i < items.size(); i++) {
        // The shim borrows these strings; items outlives the call, which returns once the menu has
        // closed.
        menu[i].text = items[i].text.c_str();
        menu[i].id = items[i].id;
        menu[i].separator = (items[i].flags & MF_SEPARATOR) != 0;
        menu[i].grayed = (items[i].flags & (MF_GRAYED | MF_DISABLED)) != 0;
        menu[i].checked = (items[i].flags & MF_CHECKED) != 0;
    }
    const uintptr_t chosen = native_popup_menu(native_, menu.data(), static_cast<int>(menu.size()));
    if (chosen) backend::input_syscommand(desc_.hwnd, chosen);
}

void Win32Window::on_event(void* user, const NativeEvent& e) {
    static_cast<Win32Window*>(user)->handle(e);
}

void Win32Window::handle(const NativeEvent& e) {
    const HWND hwnd = desc_.hwnd;
    switch (e.kind) {
    case NativeEvent::Key: {
        const UINT message =
            e.down ? (e.sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (e.sys ? WM_SYSKEYUP : WM_KEYUP);
        const int ch = e.ch >= 0 ? kernel::cp1252_from_unicode(static_cast<uint32_t>(e.ch)) : -1;
        backend::input_key(hwnd, message, e.vk, static_cast<LPARAM>(e.key_bits), ch);
        break;
    }
    case NativeEvent::MouseMove:
        backend::input_mouse_move(hwnd, e.x, e.y, mouse_keys(e.keys));
        break;
    case NativeEvent::MouseButton: {
        static const backend::Button buttons[] = {backend::Button::Left, backend::Button::Right,
                                                  backend::Button::Middle};
        backend::input_mouse_button(hwnd, buttons[e.button], e.down, e.x, e.y, mouse_keys(e.keys));
        break;
    }
    case NativeEvent::MouseWheel:
        backend::input_mouse_wheel(hwnd, e.delta, e.x, e.y, mouse_keys(e.keys));
        break;
    case NativeEvent::Paint:
        // The system keeps no pixels of its own: the screen's are drawn again.
        present(raster::IRect{e.left, e.top, e.right, e.bottom});
        break;
    case NativeEvent::Close:
        backend::input_close(hwnd);
        break;
    case NativeEvent::SysCommand:
        backend::input_syscommand(hwnd, e.command);
        break;
    case NativeEvent::Moved:
        // Undoes the shift made by create and move: with the sizes used there, a client origin of
        // (103, 71) is reported as (100, 50).
        backend::input_moved(hwnd, e.x - client_dx(), e.y - client_dy());
        break;
    }
}

} // namespace tw::win32
