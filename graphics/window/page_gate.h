// The lock of one page: held by a drawing operation from its outermost take
// of dc_mutex to its last release, and by a paint while it copies the page.
// Built on an atomic word so that, like dc_mutex, it is no lock held across
// the section for lock-order checkers: the window table lock may be taken
// either side of it (initwindow draws its defaults under the table lock, a
// program may look windows up while it holds its page). Every drawing call
// takes it: untaken, a take and a release are one atomic operation each, and
// only a contended take sleeps.
#pragma once

#include <atomic>

class PageGate {
  public:
    void lock() {
        int s = kFree;
        if (state_.compare_exchange_strong(s, kHeld, std::memory_order_acquire)) return;
        // Contended: mark that a thread sleeps, so that the release wakes it.
        if (s != kWaited) s = state_.exchange(kWaited, std::memory_order_acquire);
        while (s != kFree) {
            state_.wait(kWaited, std::memory_order_relaxed);
            s = state_.exchange(kWaited, std::memory_order_acquire);
        }
    }
    bool try_lock() {
        int s = kFree;
        return state_.compare_exchange_strong(s, kHeld, std::memory_order_acquire);
    }
    void unlock() {
        if (state_.exchange(kFree, std::memory_order_release) == kWaited) state_.notify_one();
    }

  private:
    static constexpr int kFree = 0, kHeld = 1, kWaited = 2; // held, maybe with sleepers
    std::atomic<int> state_{kFree};
};
