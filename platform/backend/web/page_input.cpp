// The page's input: the page's thread calls these exported functions with
// the events of a window's canvas; they queue them for the window's thread.
#include "backend/web/browser_keys.h"
#include "backend/web/input_queue.h"
#include "backend/web/web_window.h"

#include <emscripten/emscripten.h>

#include <map>
#include <mutex>

namespace tw::web {

namespace {

// Sharing ownership keeps the queue alive for as long as a window is registered, even if its
// connection has already gone.
struct Target {
    HWND hwnd = nullptr;
    std::shared_ptr<InputQueue> input;
};

struct Registry {
    std::mutex m;
    std::map<int, Target> windows;
};

// Never deleted, because the page's thread may still call in while the program's static objects
// are being destroyed.
Registry& registry() {
    static auto* r = new Registry;
    return *r;
}

// The registry stays locked through the push, so once unregister_window returns, no further event
// can be queued for that window. Events for an unknown id, such as those arriving after a close,
// are dropped. The registry's lock is taken before the queue's; code that holds a queue's lock
// must not call in here.
void deliver(int id, InputEvent e) {
    Registry& r = registry();
    std::lock_guard lock(r.m);
    auto it = r.windows.find(id);
    if (it == r.windows.end()) return;
    e.hwnd = it->second.hwnd;
    it->second.input->push(e);
}

// The window handle is left null, as deliver fills it in from the id.
InputEvent mouse(InputEvent::Kind kind, int x, int y, int keys) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.keys = static_cast<WPARAM>(keys);
    return e;
}

} // namespace

// Registering an id a second time replaces its window and queue.
void register_window(int id, HWND hwnd, std::shared_ptr<InputQueue> input) {
    Registry& r = registry();
    std::lock_guard lock(r.m);
    r.windows[id] = Target{hwnd, std::move(input)};
}

// Events already queued stay there and still carry the old window handle.
void unregister_window(int id) {
    Registry& r = registry();
    std::lock_guard lock(r.m);
    r.windows.erase(id);
}

} // namespace tw::web

using namespace tw::web;

extern "C" {

// Null strings are read as empty ones, which lead to no virtual key, so such an event ends at the
// message test.
EMSCRIPTEN_KEEPALIVE void tw_web_key(int id, int down, int repeat, const char* code,
                                     const char* key, int modifiers) {
    const KeyMessage k = key_message(code ? code : "", key ? key : "",
                                     static_cast<unsigned>(modifiers), down != 0, repeat != 0);
    if (k.message == 0) return;
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.message = k.message;
    e.vk = k.vk;
    e.lparam = k.lparam;
    e.ch = k.ch;
    deliver(id, e);
}

EMSCRIPTEN_KEEPALIVE void tw_web_mouse_move(int id, int x, int y, int keys) {
    deliver(id, mouse(InputEvent::Kind::Move, x, y, keys));
}

// `button`: 0 left, 1 right, 2 middle.
EMSCRIPTEN_KEEPALIVE void tw_web_mouse_button(int id, int button, int down, int x, int y,
                                              int keys) {
    // Checked before the cast, so that no value outside the enum is queued. The numbering is not
    // that of the browser's MouseEvent.button, where 1 is the middle button and 2 the right.
    if (button < 0 || button > 2) return;
    InputEvent e = mouse(InputEvent::Kind::Button, x, y, keys);
    e.button = static_cast<tw::backend::Button>(button);
    e.down = down != 0;
    deliver(id, e);
}

EMSCRIPTEN_KEEPALIVE void tw_web_mouse_wheel(int id, int delta, int x, int y, int keys) {
    InputEvent e = mouse(InputEvent::Kind::Wheel, x, y, keys);
    e.delta = delta;
    deliver(id, e);
}

EMSCRIPTEN_KEEPALIVE void tw_web_close(int id) {
    InputEvent e;
    e.kind = InputEvent::Kind::Close;
    deliver(id, e);
}

EMSCRIPTEN_KEEPALIVE void tw_web_moved(int id, int x, int y) {
    InputEvent e;
    e.kind = InputEvent::Kind::Moved;
    e.x = x;
    e.y = y;
    deliver(id, e);
}

EMSCRIPTEN_KEEPALIVE void tw_web_command(int id, int command) {
    InputEvent e;
    e.kind = InputEvent::Kind::Command;
    e.command = static_cast<UINT_PTR>(command);
    deliver(id, e);
}

} // extern "C"
