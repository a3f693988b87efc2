// Re-entrant mutex with an owner: the lock behind every drawing call, so the
// uncontended take and release are a few atomic operations.
#pragma once

#include "kernel/waitable.h"

namespace tw::kernel {

class Mutex final : public Waitable {
  public:
    Mutex() : Waitable(ObjKind::Mutex) {}

    bool try_acquire(DWORD tid) override {
        if (owner_.load(std::memory_order_relaxed) == tid) {
            ++count_;
            return true;
        }
        DWORD expected = 0;
        if (owner_.compare_exchange_strong(expected, tid, std::memory_order_acquire,
                                           std::memory_order_relaxed)) {
            count_ = 1;
            return true;
        }
        return false;
    }
    void undo_acquire(DWORD tid, Waiter* self) override { release_by(tid, self); }

    // False when `tid` does not own the mutex.
    bool release_by(DWORD tid, Waiter* except = nullptr) {
        if (owner_.load(std::memory_order_relaxed) != tid) return false;
        if (--count_ == 0) {
            owner_.exchange(0, std::memory_order_seq_cst);
            wake_waiters(except);
        }
        return true;
    }

  private:
    std::atomic<DWORD> owner_{0};
    uint64_t count_ = 0; // touched by the owner only
};

} // namespace tw::kernel
