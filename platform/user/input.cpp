// Input from backends and the test controls, posted to the window's thread.
// Mouse buttons stay raw until the window's thread retrieves them (hit test
// and double clicks are decided there).
#include "user/key_state.h"
#include "user/metrics.h"
#include "user/window.h"

#include "user/backend_choice.h"

#include "tw/kernel.h"
#include "tw/user.h"

namespace tw::backend {

namespace {

using user::QueuedMessage;

// Stamps window and time on the message, so the helpers below leave both unset. Returns false if
// the window is gone.
bool post(HWND hwnd, QueuedMessage qm) {
    user::Window* w = user::window_from(hwnd);
    if (!w) return false;
    qm.msg.hwnd = hwnd;
    qm.msg.time = GetTickCount();
    return user::post_to(*w->owner, qm);
}

// Client point as a message carries it (16-bit signed halves).
LPARAM point_param(int x, int y) {
    // Keeps the low 16 bits of each coordinate: -5 becomes 0xFFFB and reads back as -5, while
    // 70000 wraps to 4464.
    return MAKELPARAM(static_cast<SHORT>(x), static_cast<SHORT>(y));
}

POINT screen_point(HWND hwnd, int x, int y) {
    POINT p{x, y};
    ClientToScreen(hwnd, &p);
    return p;
}

QueuedMessage mouse(HWND hwnd, UINT message, WPARAM keys, int x, int y) {
    QueuedMessage qm;
    qm.msg.message = message;
    qm.msg.wParam = keys;
    qm.msg.lParam = point_param(x, y);
    qm.msg.pt = screen_point(hwnd, x, y);
    return qm;
}

void key(HWND hwnd, UINT message, UINT vk, LPARAM lparam, int ch) {
    QueuedMessage qm;
    qm.msg.message = message;
    qm.msg.wParam = vk;
    qm.msg.lParam = lparam;
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    // Only key presses carry a character, and only one from 0 to 255; -1 stands for none.
    qm.ch = down && ch >= 0 && ch <= 255 ? ch : -1;
    // Updated on delivery, before the message is queued, so the asynchronous key state can run
    // ahead of what the window's thread has retrieved.
    if (down || message == WM_KEYUP || message == WM_SYSKEYUP) user::key_state_update(vk, down);
    post(hwnd, qm);
}

void mouse_move(HWND hwnd, int x, int y, WPARAM keys) {
    user::cursor_update(screen_point(hwnd, x, y));
    post(hwnd, mouse(hwnd, WM_MOUSEMOVE, keys, x, y));
}

void mouse_button(HWND hwnd, Button b, bool down, int x, int y, WPARAM keys) {
    // The left button's messages stand in for all three buttons; the raw kind and the button set
    // below let the retrieving thread pick the final message.
    QueuedMessage qm = mouse(hwnd, down ? WM_LBUTTONDOWN : WM_LBUTTONUP, keys, x, y);
    qm.raw = down ? user::Raw::ButtonDown : user::Raw::ButtonUp;
    // Indexed by the button's numeric value, so the order must follow the enumeration.
    static const UINT button_keys[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
    user::key_state_update(button_keys[static_cast<int>(b)], down);
    user::cursor_update(qm.msg.pt);
    qm.button = b;
    post(hwnd, qm);
}

void mouse_wheel(HWND hwnd, int delta, int x, int y, WPARAM keys) {
    POINT p = screen_point(hwnd, x, y);
    QueuedMessage qm;
    qm.msg.message = WM_MOUSEWHEEL;
    // Clamped to fit the signed upper half of wParam: 40000 would otherwise wrap to -25536 and
    // scroll the other way.
    const int d = delta < -32768 ? -32768 : delta > 32767 ? 32767 : delta;
    qm.msg.wParam = static_cast<WPARAM>(MAKELONG(static_cast<WORD>(keys), static_cast<WORD>(d)));
    // Unlike the other mouse messages, the wheel carries its point in screen coordinates.
    qm.msg.lParam = point_param(p.x, p.y);
    qm.msg.pt = p;
    post(hwnd, qm);
}

void expose(HWND hwnd, const RECT& r) {
    // Posts no message itself; the rectangle joins the window's update region, without a request
    // to erase.
    InvalidateRect(hwnd, &r, FALSE);
}

void syscommand(HWND hwnd, UINT_PTR id) {
    QueuedMessage qm;
    qm.msg.message = WM_SYSCOMMAND;
    qm.msg.wParam = id;
    post(hwnd, qm);
}

void close_request(HWND hwnd) {
    // Takes the system menu's route: default handling turns SC_CLOSE into WM_CLOSE.
    syscommand(hwnd, SC_CLOSE);
}

void moved(HWND hwnd, int x, int y) {
    user::Window* w = user::window_from(hwnd);
    if (!w) return;
    // Hit testing reads the position under this same lock, so it never pairs a new x with an old
    // y.
    std::lock_guard lock(w->geometry_mutex);
    w->x = user::clamp_position(x);
    w->y = user::clamp_position(y);
}

} // namespace

const InputSink& window_input() {
    // Filled by position: the order must match the sink's members.
    static const InputSink sink{key,    mouse_move,    mouse_button, mouse_wheel,
                                expose, close_request, syscommand,   moved};
    return sink;
}

} // namespace tw::backend
