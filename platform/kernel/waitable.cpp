/*
 * Tracks the threads blocked on an object and the references that keep it alive, and ties
 * waitables to the handle table. A waiter registers before it tests the object again, so a later
 * signal finds it in the list and wake_slow rouses it. Closing a handle detaches it from the table
 * and drops one reference; the last release deletes the object.
 */
#include "kernel/waitable.h"

#include "tw/kernel.h"

#include <algorithm>

namespace tw::kernel {

void Waitable::release() {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void Waitable::add_waiter(Waiter* w) {
    // Counted before being listed and uncounted after being unlisted, so the count is never zero
    // while the list holds an entry.
    nwaiters_.fetch_add(1, std::memory_order_seq_cst);
    std::lock_guard lock(list_mutex_);
    waiters_.push_back(w);
}

void Waitable::remove_waiter(Waiter* w) {
    {
        std::lock_guard lock(list_mutex_);
        auto it = std::find(waiters_.begin(), waiters_.end(), w);
        if (it != waiters_.end()) waiters_.erase(it);
    }
    nwaiters_.fetch_sub(1, std::memory_order_seq_cst);
}

void Waitable::wake_slow(Waiter* except) {
    std::lock_guard lock(list_mutex_);
    for (Waiter* w : waiters_) {
        if (w == except) continue;
        // Setting the flag under w->m keeps it from falling between the sleeper's check and its
        // sleep.
        std::lock_guard wl(w->m);
        w->signalled = true;
        w->cv.notify_one();
    }
}

Waitable* waitable_from(const void* h) {
    Object* obj = handle_lookup(h, ObjKind::None);
    if (obj && (obj->kind == ObjKind::Thread || obj->kind == ObjKind::Event ||
                obj->kind == ObjKind::Mutex))
        return static_cast<Waitable*>(obj);
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

HANDLE insert_waitable(Waitable* w) {
    return handle_insert(w);
}

bool close_waitable(HANDLE h) {
    Object* obj = handle_detach(h);
    if (!obj) return false;
    static_cast<Waitable*>(obj)->release();
    return true;
}

} // namespace tw::kernel
