// Keys, mouse and close requests, delivered as the display delivers them:
// the key messages' lParam and the buttons held are made here.
#include "hooks.h"

#include "tw/user_codes.h"

#include <atomic>

namespace {

using tw::testctl::window_hooks;

// The buttons held, over all windows, as a mouse holds them.
std::atomic<uintptr_t> mouse_keys{0};

// Key lParam: repeat count 1, no scan code, the Alt and previous-state bits.
intptr_t key_param(bool alt, bool previously_down, bool up) {
    intptr_t lp = 1;
    if (alt) lp |= intptr_t{1} << 29;
    if (previously_down) lp |= intptr_t{1} << 30;
    if (up) lp |= intptr_t{1} << 31;
    return lp;
}

uintptr_t button_flag(int button) {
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

} // namespace

extern "C" {

int twtest_key_down(int window, int vk, int ch, int repeat) {
    return window_hooks().key(window, WM_KEYDOWN, static_cast<unsigned>(vk),
                              key_param(false, repeat != 0, false), ch);
}

int twtest_key_up(int window, int vk) {
    return window_hooks().key(window, WM_KEYUP, static_cast<unsigned>(vk),
                              key_param(false, true, true), -1);
}

int twtest_syskey_down(int window, int vk, int ch) {
    return window_hooks().key(window, WM_SYSKEYDOWN, static_cast<unsigned>(vk),
                              key_param(true, false, false), ch);
}

int twtest_key_press(int window, int vk, int ch) {
    return twtest_key_down(window, vk, ch, 0) && twtest_key_up(window, vk);
}

int twtest_mouse_move(int window, int x, int y) {
    return window_hooks().mouse_move(window, x, y, mouse_keys.load());
}

int twtest_mouse_button(int window, int button, int down, int x, int y) {
    const uintptr_t flag = button_flag(button);
    if (!flag || !window_hooks().window(window)) return 0;
    const uintptr_t keys =
        down ? (mouse_keys.fetch_or(flag) | flag) : (mouse_keys.fetch_and(~flag) & ~flag);
    return window_hooks().mouse_button(window, button, down, x, y, keys);
}

int twtest_click(int window, int button, int x, int y) {
    return twtest_mouse_button(window, button, 1, x, y) &&
           twtest_mouse_button(window, button, 0, x, y);
}

int twtest_mouse_wheel(int window, int delta, int x, int y) {
    return window_hooks().mouse_wheel(window, delta, x, y, mouse_keys.load());
}

int twtest_close(int window) {
    return window_hooks().close(window);
}

} // extern "C"
