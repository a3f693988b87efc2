// Events: manual reset (stays signalled) or auto reset (one waiter takes it).
#pragma once

#include "kernel/waitable.h"

namespace tw::kernel {

class Event final : public Waitable {
  public:
    Event(bool manual, bool initial) : Waitable(ObjKind::Event), manual_(manual), state_(initial) {}

    // A manual event is only read and stays signalled. For auto reset, the exchange from true to
    // false lets just one of several competing waiters succeed.
    bool try_acquire(DWORD) override {
        if (manual_) return state_.load(std::memory_order_acquire);
        bool expected = true;
        return state_.compare_exchange_strong(expected, false, std::memory_order_acq_rel);
    }
    // Gives back the signal an auto-reset event lost in try_acquire; a manual one lost nothing.
    void undo_acquire(DWORD, Waiter* self) override {
        if (!manual_) set(self);
    }

    void set(Waiter* except = nullptr) {
        // Stored before waking, so that a woken waiter finds the event signalled.
        state_.store(true, std::memory_order_seq_cst);
        wake_waiters(except);
    }
    void reset() { state_.store(false, std::memory_order_seq_cst); }

  private:
    const bool manual_;
    std::atomic<bool> state_;
};

} // namespace tw::kernel
