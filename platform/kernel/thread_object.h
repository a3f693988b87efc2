// A thread's handle object: signalled once the thread has ended.
#pragma once

#include "kernel/waitable.h"

namespace tw::kernel {

class ThreadObject final : public Waitable {
  public:
    explicit ThreadObject(DWORD id) : Waitable(ObjKind::Thread), id_(id) {}

    // Looks without consuming anything, so one ended thread satisfies any number of waits and
    // undo_acquire has nothing to give back.
    bool try_acquire(DWORD) override { return ended_.load(std::memory_order_acquire); }
    void undo_acquire(DWORD, Waiter*) override {}

    void finish(DWORD code) {
        // The code is stored before the flag, so whoever sees ended() true reads the final code.
        // The flag must precede the wake-up, or a woken thread could find nothing to take.
        exit_code_.store(code, std::memory_order_relaxed);
        ended_.store(true, std::memory_order_seq_cst);
        wake_waiters();
    }
    bool ended() const { return ended_.load(std::memory_order_acquire); }
    DWORD exit_code() const { return exit_code_.load(std::memory_order_relaxed); }
    DWORD id() const { return id_; }

  private:
    const DWORD id_;
    std::atomic<bool> ended_{false};
    std::atomic<DWORD> exit_code_{0};
};

} // namespace tw::kernel
