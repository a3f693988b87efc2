// CreateEventA, SetEvent, ResetEvent, CreateMutexA, ReleaseMutex.
#include "kernel/event.h"
#include "kernel/mutex.h"

#include "tw/kernel.h"

using namespace tw;

// The name is ignored: two calls with the same name make two separate events.
HANDLE WINAPI tw::CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manual, BOOL initial, LPCSTR) {
    return kernel::insert_waitable(new kernel::Event(manual != FALSE, initial != FALSE));
}

BOOL WINAPI tw::SetEvent(HANDLE h) {
    auto* e = handle_get<kernel::Event>(h, ObjKind::Event);
    if (!e) return FALSE;
    e->set();
    return TRUE;
}

BOOL WINAPI tw::ResetEvent(HANDLE h) {
    auto* e = handle_get<kernel::Event>(h, ObjKind::Event);
    if (!e) return FALSE;
    e->reset();
    return TRUE;
}

HANDLE WINAPI tw::CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL initial_owner, LPCSTR) {
    auto* m = new kernel::Mutex;
    // Taken before the handle exists, so no other thread can get the mutex first.
    if (initial_owner) m->try_acquire(kernel::current_thread_id());
    return kernel::insert_waitable(m);
}

BOOL WINAPI tw::ReleaseMutex(HANDLE h) {
    auto* m = handle_get<kernel::Mutex>(h, ObjKind::Mutex);
    if (!m) return FALSE;
    // Fails when the caller is not the owner; the mutex then stays as it was and the caller gets
    // ERROR_NOT_OWNER.
    if (!m->release_by(kernel::current_thread_id())) {
        SetLastError(ERROR_NOT_OWNER);
        return FALSE;
    }
    return TRUE;
}
