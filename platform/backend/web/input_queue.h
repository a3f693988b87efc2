// Input the page gives the windows of one thread, kept in order until the
// thread's pump hands it to the window service. The page's thread pushes,
// the window thread takes. Bounded: a flood of keys or mouse events never
// grows memory without limit (moves in a row become one).
#pragma once

#include "backend/backend.h"
#include "os/wakeup.h"

#include <deque>
#include <mutex>

namespace tw::web {

struct InputEvent {
    enum class Kind { Key, Move, Button, Wheel, Close, Moved, Command };
    Kind kind = Kind::Key;
    HWND hwnd = nullptr;
    UINT message = 0, vk = 0; // Key
    LPARAM lparam = 0;
    int ch = -1;
    int x = 0, y = 0; // mouse: client point; Moved: outer corner
    WPARAM keys = 0;  // MK_ flags after the event
    backend::Button button = backend::Button::Left;
    bool down = false;
    int delta = 0;        // Wheel, in WHEEL_DELTA units
    UINT_PTR command = 0; // Command (a system-menu choice)
};

class InputQueue {
  public:
    // Events waiting at most; past it presses and moves are dropped, while
    // closes, moves of the window and menu choices still get room.
    static constexpr size_t kLimit = 1024;
    static constexpr size_t kReserve = 64;

    // Queues `e` and wakes the thread; false when it was dropped.
    bool push(const InputEvent& e);
    // Everything queued so far, oldest first.
    std::deque<InputEvent> take();
    // The thread's wakeup (null: none yet, or the thread is ending); woken
    // at once when events wait.
    void set_wakeup(os::Wakeup* wakeup);

  private:
    std::mutex m_;
    std::deque<InputEvent> events_;
    os::Wakeup* wakeup_ = nullptr;
};

} // namespace tw::web
