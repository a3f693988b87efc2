// A window's drawing lock (dc_mutex): re-entrant, owned by one thread, taken
// with a time limit. Every drawing call takes it, so the untaken take and
// the release are one atomic operation each on the owner word, with the
// calling thread known from a thread-local number; only a contended take
// sleeps, on a condition variable, until the owner lets go or the time runs
// out. Built on an atomic word, it is no lock held across the section for
// lock-order checkers.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "twplatform.h"

// The calling thread's number for drawing locks (never 0), made at its first
// take; numbers are not reused.
#if defined(__ELF__)
__attribute__((tls_model("initial-exec")))
#endif
extern thread_local constinit uint32_t BGI__DrawingThread;
uint32_t BGI__NewDrawingThread();
inline uint32_t BGI__DrawingThreadNumber() {
    const uint32_t n = BGI__DrawingThread;
    return n != 0 ? n : BGI__NewDrawingThread();
}

class DrawLock {
  public:
    // Takes the lock, waiting at most `ms` milliseconds (INFINITE: for good);
    // true when the calling thread holds it, one take more when it already
    // did.
    bool lock_for(DWORD ms) {
        const uint32_t me = BGI__DrawingThreadNumber();
        if (owner_.load(std::memory_order_relaxed) == me) {
            ++depth_;
            return true;
        }
        uint32_t none = 0;
        if (owner_.compare_exchange_strong(none, me, std::memory_order_acquire,
                                           std::memory_order_relaxed)) {
            depth_ = 1;
            return true;
        }
        return ms != 0 && lock_slow(me, ms);
    }
    // One take less; false, changing nothing, for a thread that does not
    // hold the lock (a caller whose wait ran out).
    bool unlock() {
        if (!held_by_caller()) return false;
        if (--depth_ == 0) {
            owner_.store(0, std::memory_order_seq_cst);
            if (sleepers_.load(std::memory_order_seq_cst) > 0) wake();
        }
        return true;
    }
    bool held_by_caller() const {
        return owner_.load(std::memory_order_relaxed) == BGI__DrawingThreadNumber();
    }

  private:
    bool lock_slow(uint32_t me, DWORD ms) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        std::unique_lock hold(sleep_lock_);
        sleepers_.fetch_add(1, std::memory_order_seq_cst);
        bool taken = false;
        for (;;) {
            uint32_t none = 0;
            taken = owner_.compare_exchange_strong(none, me, std::memory_order_seq_cst,
                                                   std::memory_order_relaxed);
            if (taken) break;
            // A release between the attempt and the sleep wakes under
            // sleep_lock_, which the sleep holds until it waits.
            if (ms == INFINITE)
                woken_.wait(hold);
            else if (woken_.wait_until(hold, deadline) == std::cv_status::timeout) {
                none = 0;
                taken = owner_.compare_exchange_strong(none, me, std::memory_order_seq_cst,
                                                       std::memory_order_relaxed);
                break;
            }
        }
        sleepers_.fetch_sub(1, std::memory_order_seq_cst);
        if (taken) depth_ = 1;
        return taken;
    }
    void wake() {
        std::lock_guard hold(sleep_lock_);
        woken_.notify_all();
    }

    std::atomic<uint32_t> owner_{0}; // drawing-thread number, 0 for none
    uint64_t depth_ = 0;             // the owner's takes (touched by the owner only)
    std::atomic<int> sleepers_{0};
    std::mutex sleep_lock_;
    std::condition_variable woken_;
};
