/*
 * Merges, bounds and hands over input under one mutex, which also guards the wakeup pointer, so a
 * cleared wakeup is not used by a later push.
 */
#include "backend/web/input_queue.h"

namespace tw::web {

bool InputQueue::push(const InputEvent& e) {
    std::lock_guard lock(m_);
    using Kind = InputEvent::Kind;
    if (e.kind == Kind::Move && !events_.empty()) {
        InputEvent& last = events_.back();
        // Differing keys prevent merging, so a drag's moves stay apart from plain ones.
        if (last.kind == Kind::Move && last.hwnd == e.hwnd && last.keys == e.keys) {
            last.x = e.x;
            last.y = e.y;
            return true;
        }
    }
    const bool must_keep =
        e.kind == Kind::Close || e.kind == Kind::Moved || e.kind == Kind::Command;
    // Ordinary events stop at 1024 waiting, must-keep ones at 1088.
    if (events_.size() >= kLimit + (must_keep ? kReserve : 0)) return false;
    events_.push_back(e);
    if (wakeup_) wakeup_->wake();
    return true;
}

std::deque<InputEvent> InputQueue::take() {
    std::lock_guard lock(m_);
    std::deque<InputEvent> out;
    out.swap(events_);
    return out;
}

void InputQueue::set_wakeup(os::Wakeup* wakeup) {
    std::lock_guard lock(m_);
    wakeup_ = wakeup;
    if (wakeup_ && !events_.empty()) wakeup_->wake();
}

} // namespace tw::web
