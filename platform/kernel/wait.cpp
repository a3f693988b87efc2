// WaitForSingleObject / WaitForMultipleObjects.
#include "kernel/mutex.h"
#include "kernel/waitable.h"

#include "tw/kernel.h"

#include <chrono>
#include <optional>

namespace tw::kernel {

namespace {

using Clock = std::chrono::steady_clock;

// One attempt: index of the object taken (any) or 0 when all were taken.
std::optional<DWORD> try_once(Waitable* const* objs, DWORD n, bool all, DWORD tid, Waiter* self) {
    if (!all) {
        for (DWORD i = 0; i < n; ++i)
            if (objs[i]->try_acquire(tid)) return i;
        return std::nullopt;
    }
    for (DWORD i = 0; i < n; ++i) {
        if (!objs[i]->try_acquire(tid)) {
            // Gives back only what was taken: if object 2 fails, objects 1 and 0 are undone, and 2
            // itself is not.
            while (i-- > 0)
                objs[i]->undo_acquire(tid, self);
            return std::nullopt;
        }
    }
    return 0;
}

Waiter& this_waiter() {
    thread_local Waiter w;
    return w;
}

} // namespace

DWORD wait_on(Waitable* const* objs, DWORD n, bool all, DWORD ms) {
    const DWORD tid = current_thread_id();
    Waiter& w = this_waiter();
    // A first try before registering, so a wait that succeeds at once, or has a zero timeout,
    // never touches the waiter lists.
    if (auto got = try_once(objs, n, all, tid, &w)) return WAIT_OBJECT_0 + *got;
    if (ms == 0) return WAIT_TIMEOUT;

    const bool forever = ms == INFINITE;
    // Fixed once, so wake-ups that win nothing do not restart the timeout. With INFINITE it is not
    // used.
    const auto deadline = Clock::now() + std::chrono::milliseconds(forever ? 0 : ms);
    for (DWORD i = 0; i < n; ++i) {
        // The reference keeps the object alive if its handle is closed during the wait.
        objs[i]->add_ref();
        objs[i]->add_waiter(&w);
    }
    DWORD result = WAIT_TIMEOUT;
    for (;;) {
        {
            // Cleared before the try, not after: a signal that comes between the try and the sleep
            // leaves the flag set, and the wait returns at once instead of missing it.
            std::lock_guard lock(w.m);
            w.signalled = false;
        }
        if (auto got = try_once(objs, n, all, tid, &w)) {
            result = WAIT_OBJECT_0 + *got;
            break;
        }
        std::unique_lock lock(w.m);
        if (forever) {
            w.cv.wait(lock, [&] { return w.signalled; });
        } else if (!w.cv.wait_until(lock, deadline, [&] { return w.signalled; }) ||
                   Clock::now() >= deadline) {
            // At the deadline, even if just woken, one last try decides between success and
            // WAIT_TIMEOUT. It runs without the waiter's lock, like the other tries.
            lock.unlock();
            if (auto got = try_once(objs, n, all, tid, &w)) result = WAIT_OBJECT_0 + *got;
            break;
        }
    }
    for (DWORD i = 0; i < n; ++i) {
        // Unregisters before dropping the reference, which may be the last one.
        objs[i]->remove_waiter(&w);
        objs[i]->release();
    }
    return result;
}

} // namespace tw::kernel

using namespace tw;

DWORD WINAPI tw::WaitForSingleObject(HANDLE h, DWORD ms) {
    Object* obj = handle_lookup(h, ObjKind::None);
    if (obj && obj->kind == ObjKind::Mutex) {
        // Fast path of the drawing lock: no reference counting, no waiter.
        auto* m = static_cast<kernel::Mutex*>(obj);
        const DWORD tid = kernel::current_thread_id();
        // On failure nothing is held, and the general path below tries again before it sleeps.
        if (m->try_acquire(tid)) return WAIT_OBJECT_0;
        // Contended: the waiter sleeps until the owner releases it.
    }
    kernel::Waitable* w = kernel::waitable_from(h);
    if (!w) return WAIT_FAILED;
    return kernel::wait_on(&w, 1, false, ms);
}

DWORD WINAPI tw::WaitForMultipleObjects(DWORD n, const HANDLE* handles, BOOL all, DWORD ms) {
    if (n == 0 || n > MAXIMUM_WAIT_OBJECTS || !handles) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return WAIT_FAILED;
    }
    kernel::Waitable* objs[MAXIMUM_WAIT_OBJECTS];
    for (DWORD i = 0; i < n; ++i) {
        objs[i] = kernel::waitable_from(handles[i]);
        if (!objs[i]) return WAIT_FAILED;
    }
    // A wait for all takes each entry in turn, so an auto-reset event listed twice would be
    // consumed by its first entry and fail its second every time. A wait for any accepts
    // duplicates.
    if (all) {
        for (DWORD i = 0; i < n; ++i)
            for (DWORD j = i + 1; j < n; ++j)
                if (objs[i] == objs[j]) {
                    SetLastError(ERROR_INVALID_PARAMETER);
                    return WAIT_FAILED;
                }
    }
    return kernel::wait_on(objs, n, all != FALSE, ms);
}
