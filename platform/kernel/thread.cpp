// CreateThread and thread identity.
#include "kernel/thread_exit.h"
#include "kernel/thread_object.h"
#include "os/fork.h"

#include "tw/kernel.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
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

// Skips 0 when the counter wraps, because 0 means "no id yet" in this_id and "no owner" in Mutex.
DWORD new_id() {
    DWORD id = next_id.fetch_add(1, std::memory_order_relaxed);
    if (id == 0) id = next_id.fetch_add(1, std::memory_order_relaxed);
    return id;
}

// Thrown by ExitThread, caught by the thread's entry.
struct ThreadExit {
    DWORD code;
};

// A thread of CreateThread: its std::thread (given by the creator) and its
// exit code (given by the thread as its start routine returns), in either
// order.
struct Ending {
    std::mutex m;
    std::thread thread;
    bool have_thread = false;
    bool returned = false;
    DWORD code = 0;
    ThreadObject* obj = nullptr;
    // Only the end of the process cuts the reaper's join short (emscripten
    // ends its threads by unwinding them through their clean-ups): the
    // thread is then left to it, not a std::terminate.
    ~Ending() {
        if (thread.joinable()) thread.detach();
    }
};

// Joins ended threads and only then signals their handles, as Windows does:
// a handle is signalled once its thread is gone, thread_local destructors
// and the thread library's own clean-up included. A program that exits as
// soon as the handle is signalled never meets a thread still ending (under
// MinGW's threads, a thread running its key destructors while exit deletes a
// key deadlocked the two).
class Reaper {
  public:
    static Reaper& get();
    void give(std::shared_ptr<Ending> e) {
        std::lock_guard lock(m_);
        ended_.push_back(std::move(e));
        cv_.notify_one();
    }

  private:
    void run() {
        for (;;) {
            std::shared_ptr<Ending> e;
            {
                std::unique_lock lock(m_);
                cv_.wait(lock, [&] { return !ended_.empty(); });
                e = std::move(ended_.front());
                ended_.pop_front();
            }
            e->thread.join();
            e->obj->finish(e->code);
            e->obj->release();
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::shared_ptr<Ending>> ended_;
};

// Made at the first CreateThread and kept to the end, its thread too; a
// forked child, which has none of its parent's threads, makes its own.
std::atomic<Reaper*> reaper{nullptr};

Reaper& Reaper::get() {
    if (Reaper* r = reaper.load(std::memory_order_acquire)) return *r;
    static const bool forks_handled = [] {
        os::on_fork_child([] { reaper.store(nullptr); });
        return true;
    }();
    (void)forks_handled;
    auto fresh = std::make_unique<Reaper>();
    std::thread([r = fresh.get()] { r->run(); }).detach(); // throws when no thread can start
    Reaper* none = nullptr;
    // Two first threads at once: the loser's reaper waits, idle, for good.
    if (!reaper.compare_exchange_strong(none, fresh.get())) {
        (void)fresh.release();
        return *none;
    }
    return *fresh.release();
}

} // namespace

// Threads not started by CreateThread get their id on the first call here.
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
        kernel::Reaper* reaper = &kernel::Reaper::get();
        auto ending = std::make_shared<kernel::Ending>();
        ending->obj = obj;
        std::thread thread([ending, reaper, start, param, id] {
            kernel::this_id = id;
            DWORD code = 0;
            try {
                code = start(param);
            } catch (const kernel::ThreadExit& e) {
                code = e.code;
            }
            if (auto hook = kernel::exit_hook.load()) hook();
            std::lock_guard lock(ending->m);
            ending->code = code;
            ending->returned = true;
            if (ending->have_thread) reaper->give(ending);
        });
        std::lock_guard lock(ending->m);
        ending->thread = std::move(thread);
        ending->have_thread = true;
        if (ending->returned) reaper->give(ending);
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
