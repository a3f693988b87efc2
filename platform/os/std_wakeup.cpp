// Wakeups with the standard library alone, for systems without descriptors
// to poll: a flag under a mutex and a condition variable.
#include "os/wakeup.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tw::os {

struct Wakeup::State {
    std::mutex m;
    std::condition_variable cv;
    bool woken = false;
};

Wakeup::Wakeup() : state_(std::make_unique<State>()) {}

Wakeup::~Wakeup() = default;

void Wakeup::wake() {
    {
        std::lock_guard lock(state_->m);
        state_->woken = true;
    }
    state_->cv.notify_one();
}

void Wakeup::wait(int timeout_ms) {
    State& s = *state_;
    std::unique_lock lock(s.m);
    const auto woken = [&] { return s.woken; };
    if (timeout_ms < 0)
        s.cv.wait(lock, woken);
    else
        s.cv.wait_for(lock, std::chrono::milliseconds(timeout_ms), woken);
    s.woken = false;
}

} // namespace tw::os
