// Backend input, passed on to the sink the window service registered.
#include "backend/backend.h"

#include <atomic>

namespace tw::backend {

namespace {

// Holds only the address; the atomic store also makes a table filled in beforehand visible to
// window threads that load it.
std::atomic<const InputSink*> registered{nullptr};

} // namespace

void set_input_sink(const InputSink* sink) {
    registered.store(sink);
}

// The pointer is loaded once, so the null test and the call use the same table even if another is
// registered in between. The entries themselves are not tested, so a sink must fill in each of
// them.
void input_key(HWND hwnd, UINT message, UINT vk, LPARAM lparam, int ch) {
    if (const InputSink* s = registered.load()) s->key(hwnd, message, vk, lparam, ch);
}
void input_mouse_move(HWND hwnd, int x, int y, WPARAM keys) {
    if (const InputSink* s = registered.load()) s->mouse_move(hwnd, x, y, keys);
}
void input_mouse_button(HWND hwnd, Button b, bool down, int x, int y, WPARAM keys) {
    if (const InputSink* s = registered.load()) s->mouse_button(hwnd, b, down, x, y, keys);
}
void input_mouse_wheel(HWND hwnd, int delta, int x, int y, WPARAM keys) {
    if (const InputSink* s = registered.load()) s->mouse_wheel(hwnd, delta, x, y, keys);
}
// The sink runs before this returns, so `r` needs to live only for the call.
void input_expose(HWND hwnd, const RECT& r) {
    if (const InputSink* s = registered.load()) s->expose(hwnd, r);
}
void input_close(HWND hwnd) {
    if (const InputSink* s = registered.load()) s->close(hwnd);
}
void input_syscommand(HWND hwnd, UINT_PTR id) {
    if (const InputSink* s = registered.load()) s->syscommand(hwnd, id);
}
void input_moved(HWND hwnd, int x, int y) {
    if (const InputSink* s = registered.load()) s->moved(hwnd, x, y);
}

} // namespace tw::backend
