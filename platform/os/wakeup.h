// The sleep of a window thread and the wake that ends it: the thread waits
// on its own Wakeup (together with its display connection's events, where
// the connection's wait adds them) and any thread may wake it.
#pragma once

#include <memory>

namespace tw::os {

class Wakeup {
  public:
    Wakeup();
    ~Wakeup();
    Wakeup(const Wakeup&) = delete;
    Wakeup& operator=(const Wakeup&) = delete;

    // Ends the current wait, or the next one when none is in progress. Any
    // thread.
    void wake();
    // Waits until woken or `timeout_ms` passes (-1: no limit); a wake given
    // before the wait ends it at once. Every wake given so far is consumed.
    void wait(int timeout_ms);

    struct State; // the system's form
    State& state() { return *state_; }

  private:
    std::unique_ptr<State> state_;
};

} // namespace tw::os
