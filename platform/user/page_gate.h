// The lock of one of a window's pages (TwLockPage): held by the program
// while it draws on the page and by a paint while it shows the page. Built
// on an atomic word so that it is no lock held across the section for
// lock-order checkers: the program's own locks may be taken either side of
// it (the BGI layer draws its defaults under its window table lock, a
// program may look windows up while it holds its page). Every drawing call
// takes it: untaken, a take and a release are one atomic operation each, and
// only a contended take sleeps.
// The sleep is a condition variable's, not std::atomic::wait: where the
// system has no futex, libstdc++ 12 checks the word before it takes the
// lock its wait sleeps under while a notify takes no lock, so a release
// between the two was lost and the taker slept for good.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

class PageGate {
  public:
    void lock() {
        int s = kFree;
        if (!state_.compare_exchange_strong(s, kHeld, std::memory_order_acquire)) wait();
    }
    bool try_lock() {
        int s = kFree;
        return state_.compare_exchange_strong(s, kHeld, std::memory_order_acquire);
    }
    void unlock() {
        if (state_.exchange(kFree, std::memory_order_release) == kWaited) wake();
    }

  private:
    // Contended: mark that a thread sleeps, so that the release wakes it.
    // The mark is made under sleep_lock_, which the release takes before it
    // wakes: a release cannot fall between the mark and the sleep.
    [[gnu::noinline]] void wait() {
        std::unique_lock hold(sleep_lock_);
        while (state_.exchange(kWaited, std::memory_order_acquire) != kFree)
            woken_.wait(hold);
    }
    // Released before the wake: a sleeper woken early finds the gate free.
    [[gnu::noinline]] void wake() {
        std::lock_guard hold(sleep_lock_);
        woken_.notify_one();
    }

    static constexpr int kFree = 0, kHeld = 1, kWaited = 2; // held, maybe with sleepers
    std::atomic<int> state_{kFree};
    std::mutex sleep_lock_;
    std::condition_variable woken_;
};
