// CreateThread and thread identity.
#include "kernel/thread_exit.h"
#include "kernel/thread_object.h"

#include "tw/kernel.h"

#include <atomic>
#include <new>
#include <system_error>
#include <thread>

namespace tw::kernel {

namespace {

std::atomic<DWORD> next_id{1};
// Initial-exec: read by every drawing call, and the library is loaded with
// the program, never opened later.
#if defined(__ELF__)
__attribute__((tls_model("initial-exec")))
#endif
thread_local DWORD this_id = 0;
std::atomic<void (*)()> exit_hook{nullptr};

DWORD new_id() {
    DWORD id = next_id.fetch_add(1, std::memory_order_relaxed);
    if (id == 0) id = next_id.fetch_add(1, std::memory_order_relaxed);
    return id;
}

// Thrown by ExitThread, caught by the thread's entry.
struct ThreadExit {
    DWORD code;
};

} // namespace

DWORD current_thread_id() {
    if (this_id == 0) this_id = new_id();
    return this_id;
}

void set_thread_exit_hook(void (*hook)()) {
    exit_hook.store(hook);
}

} // namespace tw::kernel

using namespace tw;

HANDLE WINAPI tw::CreateThread(LPSECURITY_ATTRIBUTES, size_t, LPTHREAD_START_ROUTINE start,
                               LPVOID param, DWORD flags, LPDWORD thread_id) {
    if (!start) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (flags & CREATE_SUSPENDED) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    DWORD id = kernel::new_id();
    auto* obj = new kernel::ThreadObject(id);
    obj->add_ref(); // the running thread's reference
    HANDLE h = kernel::insert_waitable(obj);
    if (!h) {
        // insert_waitable deleted the object on failure
        return nullptr;
    }
    try {
        std::thread([obj, start, param, id] {
            kernel::this_id = id;
            DWORD code = 0;
            try {
                code = start(param);
            } catch (const kernel::ThreadExit& e) {
                code = e.code;
            }
            if (auto hook = kernel::exit_hook.load()) hook();
            obj->finish(code);
            obj->release();
        }).detach();
    } catch (const std::system_error&) {
        obj->release();
        kernel::close_waitable(h);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    if (thread_id) *thread_id = id;
    return h;
}

BOOL WINAPI tw::GetExitCodeThread(HANDLE h, LPDWORD code) {
    auto* t = handle_get<kernel::ThreadObject>(h, ObjKind::Thread);
    if (!t) return FALSE;
    if (!code) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *code = t->ended() ? t->exit_code() : STILL_ACTIVE;
    return TRUE;
}

DWORD WINAPI tw::GetCurrentThreadId(void) {
    return kernel::current_thread_id();
}

void WINAPI tw::ExitThread(DWORD code) {
    throw kernel::ThreadExit{code};
}
