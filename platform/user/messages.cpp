// SendMessageA, PostMessageA, PostThreadMessageA, PostQuitMessage,
// DispatchMessageA.
#include "user/window.h"

#include "kernel/waitable.h"

#include "tw/kernel.h"
#include "tw/user.h"

using namespace tw;
using namespace tw::user;

namespace {

QueuedMessage make_message(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    QueuedMessage qm;
    qm.msg.hwnd = hwnd;
    qm.msg.message = message;
    qm.msg.wParam = wparam;
    qm.msg.lParam = lparam;
    qm.msg.time = GetTickCount();
    return qm;
}

} // namespace

LRESULT WINAPI tw::SendMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    Window* w = window_from(hwnd);
    if (!w) return 0;
    ThreadQueue& self = this_queue();
    ThreadQueue& target = *w->owner;
    // A thread calls its own window's procedure directly; nothing is queued and no reply is
    // awaited.
    if (&target == &self) return call_proc(*w, message, wparam, lparam);

    // This lives on the sender's stack while the target's queue holds a pointer to it, so once it
    // is queued the function must not return before `done` is set.
    SentMessage sm{hwnd, message, wparam, lparam, 0, false, &self};
    bool wake;
    {
        std::lock_guard lock(target.m);
        // Checked under the same lock as the push, so a message is not added to a queue already
        // marked dead, where the sender would wait for a reply.
        if (!target.alive) return 0;
        target.sent.push_back(&sm);
        wake = target.needs_wake();
    }
    // Woken after the lock is released, so the target does not wake only to block on it.
    if (wake) target.wake();
    // Wait for the reply, handling messages sent to this thread meanwhile
    // (two threads sending to each other must not deadlock).
    for (;;) {
        handle_sent_messages(self);
        {
            std::lock_guard lock(self.m);
            if (sm.done) return sm.result;
            // `done` and `sent` are checked and `sleeping` is set under one lock. A sender that
            // takes the lock afterwards finds the flag set, so its message is not missed between
            // the check and the sleep.
            if (!self.sent.empty()) continue;
            self.sleeping = true;
        }
        self.sleep(-1, false);
    }
}

BOOL WINAPI tw::PostMessageA(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (!hwnd) return PostThreadMessageA(GetCurrentThreadId(), message, wparam, lparam);
    Window* w = window_from(hwnd);
    if (!w) return FALSE;
    if (!post_to(*w->owner, make_message(hwnd, message, wparam, lparam))) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    return TRUE;
}

BOOL WINAPI tw::PostThreadMessageA(DWORD tid, UINT message, WPARAM wparam, LPARAM lparam) {
    // The shared pointer keeps the queue alive during the post, even if its thread ends meanwhile.
    std::shared_ptr<ThreadQueue> q = tid == GetCurrentThreadId() ? this_queue_ptr() : queue_of(tid);
    if (!q || !post_to(*q, make_message(nullptr, message, wparam, lparam))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;
}

void WINAPI tw::PostQuitMessage(int code) {
    ThreadQueue& q = this_queue();
    std::lock_guard lock(q.m);
    // A flag, not a queued message: retrieve() reports WM_QUIT only when no posted message passes
    // the filter. A second call before then just replaces the code. The queue is the caller's own,
    // so there is no sleeper to wake.
    q.quit = true;
    q.quit_code = code;
}

LRESULT WINAPI tw::DispatchMessageA(const MSG* msg) {
    // Messages posted to a thread carry no window, so no procedure can receive them; the program's
    // loop must handle them itself.
    if (!msg || !msg->hwnd) return 0;
    Window* w = window_from(msg->hwnd);
    if (!w) return 0;
    // A window procedure runs only on the thread that owns the window, so dispatching from another
    // thread is refused.
    if (w->owner->tid != GetCurrentThreadId()) {
        SetLastError(ERROR_WINDOW_OF_OTHER_THREAD);
        return 0;
    }
    return call_proc(*w, msg->message, msg->wParam, msg->lParam);
}
