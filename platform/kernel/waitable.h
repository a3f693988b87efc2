// Objects a thread can wait on (threads, events, mutexes) and the wait
// engine behind WaitForSingleObject / WaitForMultipleObjects.
//
// A waitable's lifetime is shared: the handle holds one reference, each
// wait in progress and a running thread hold another, so closing a handle
// during a wait is safe.
#pragma once

#include "kernel/object.h"
#include "tw/types.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace tw::kernel {

// Identifier of the calling thread (never 0).
DWORD current_thread_id();

// One per thread: what a blocked thread sleeps on.
struct Waiter {
    std::mutex m;
    std::condition_variable cv;
    bool signalled = false;
};

class Waitable : public Object {
  public:
    using Object::Object;

    // Takes the object for thread `tid` when it is signalled (consumes an
    // auto-reset event, acquires a mutex). Must not block.
    virtual bool try_acquire(DWORD tid) = 0;
    // Gives back what try_acquire took (a wait for all that failed), waking
    // other waiters but not `self`.
    virtual void undo_acquire(DWORD tid, Waiter* self) = 0;

    void add_ref() { refs_.fetch_add(1, std::memory_order_relaxed); }
    void release();

    // Call after the object became signalled; `except` stays asleep.
    void wake_waiters(Waiter* except = nullptr) {
        if (nwaiters_.load(std::memory_order_seq_cst) > 0) wake_slow(except);
    }

    void add_waiter(Waiter* w);
    void remove_waiter(Waiter* w);

  private:
    void wake_slow(Waiter* except);
    std::atomic<int> refs_{1};
    std::atomic<int> nwaiters_{0};
    std::mutex list_mutex_;
    std::vector<Waiter*> waiters_;
};

// The waitable named by `h` (thread, event or mutex); null with
// ERROR_INVALID_HANDLE otherwise.
Waitable* waitable_from(const void* h);

// Waits for any (or all) of `objs`; WAIT_OBJECT_0 + index, WAIT_TIMEOUT.
DWORD wait_on(Waitable* const* objs, DWORD n, bool all, DWORD ms);

// Enters a waitable in the handle table.
HANDLE insert_waitable(Waitable* w);
// Closes a waitable's handle (drops the table's reference).
bool close_waitable(HANDLE h);

} // namespace tw::kernel
