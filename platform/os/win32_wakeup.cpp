// Wakeups on Windows: an auto-reset event, waited on together with the
// thread's message queue through MsgWaitForMultipleObjectsEx.
#include "os/win32_wakeup.h"

#include <windows.h>

namespace tw::os {

struct Wakeup::State {
    HANDLE event = nullptr;
};

Wakeup::Wakeup() : state_(std::make_unique<State>()) {
    state_->event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
}

Wakeup::~Wakeup() {
    if (state_->event) CloseHandle(state_->event);
}

void Wakeup::wake() {
    SetEvent(state_->event);
}

void Wakeup::wait(int timeout_ms) {
    wait_with_messages(*this, timeout_ms, false);
}

void wait_with_messages(Wakeup& w, int timeout_ms, bool messages) {
    HANDLE event = w.state().event;
    const DWORD limit = timeout_ms < 0 ? INFINITE : static_cast<DWORD>(timeout_ms);
    if (messages) {
        // Input already in the queue counts too, not only what arrives
        // after the last look at it.
        if (MsgWaitForMultipleObjectsEx(1, &event, limit, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
            WAIT_OBJECT_0)
            return;
        // Ended by a message: a wake given meanwhile is consumed as well.
        WaitForSingleObject(event, 0);
        return;
    }
    WaitForSingleObject(event, limit);
}

} // namespace tw::os
