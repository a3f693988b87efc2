#include "user/thread_queue.h"

#include "kernel/thread_exit.h"
#include "kernel/waitable.h"
#include "user/window.h"

#include <unordered_map>

namespace tw::user {

namespace {

struct Registry {
    std::mutex m;
    std::unordered_map<DWORD, std::shared_ptr<ThreadQueue>> queues;
};

Registry& registry() {
    // Allocated once and never freed, so a thread that ends during static destruction still finds
    // a live mutex and map.
    static Registry* r = new Registry;
    return *r;
}

// Ends the thread's queue when a thread that is not a CreateThread thread
// (main, std::thread) exits.
struct Holder {
    std::shared_ptr<ThreadQueue> queue;
    ~Holder() {
        // exit() called from inside a window procedure: the process ends, and
        // the windows on this stack must not be torn down under it.
        if (queue && queue->dispatch_depth == 0) end_thread();
    }
};

thread_local Holder holder;

} // namespace

ThreadQueue::ThreadQueue() : tid(kernel::current_thread_id()) {}

ThreadQueue::~ThreadQueue() = default;

void ThreadQueue::sleep(int timeout_ms, bool with_backend) {
    if (connection)
        connection->wait(wakeup_, timeout_ms, with_backend);
    else
        wakeup_.wait(timeout_ms);
    std::lock_guard lock(m);
    sleeping = false;
}

std::shared_ptr<ThreadQueue> this_queue_ptr() {
    if (!holder.queue) {
        static const bool hooked = [] {
            kernel::set_thread_exit_hook(&end_thread);
            return true;
        }();
        (void)hooked;
        holder.queue = std::make_shared<ThreadQueue>();
        Registry& r = registry();
        std::lock_guard lock(r.m);
        r.queues[holder.queue->tid] = holder.queue;
    }
    return holder.queue;
}

ThreadQueue& this_queue() {
    if (holder.queue) return *holder.queue;
    return *this_queue_ptr();
}

std::shared_ptr<ThreadQueue> queue_of(DWORD tid) {
    Registry& r = registry();
    std::lock_guard lock(r.m);
    auto it = r.queues.find(tid);
    return it == r.queues.end() ? nullptr : it->second;
}

bool post_to(ThreadQueue& q, const QueuedMessage& qm, bool front) {
    bool wake;
    {
        std::lock_guard lock(q.m);
        if (!q.alive) return false;
        if (front)
            q.posted.push_front(qm);
        else
            q.posted.push_back(qm);
        wake = q.needs_wake();
    }
    if (wake) q.wake();
    return true;
}

void handle_sent_messages(ThreadQueue& q) {
    for (;;) {
        SentMessage* sm;
        {
            std::lock_guard lock(q.m);
            if (q.sent.empty()) return;
            sm = q.sent.front();
            // Taken off the queue and unlocked before the procedure runs: the procedure may post
            // to this same queue or process sent messages again, and must neither block on the
            // mutex nor meet this message twice.
            q.sent.pop_front();
        }
        LRESULT result = 0;
        if (Window* w = window_from(sm->hwnd))
            result = call_proc(*w, sm->message, sm->wparam, sm->lparam);
        ThreadQueue& sender = *sm->sender;
        bool wake;
        {
            // Once done is set and the mutex released, the sender may go on and its record may
            // vanish, so sm is not used after this block.
            std::lock_guard lock(sender.m);
            sm->result = result;
            sm->done = true;
            wake = sender.needs_wake();
        }
        if (wake) sender.wake();
    }
}

void end_thread() {
    std::shared_ptr<ThreadQueue> q = holder.queue;
    if (!q) return;
    // Windows go first, without messages; then the backend connection.
    while (!q->windows.empty())
        discard_window(q->windows.back());
    q->connection.reset();
    std::deque<SentMessage*> pending;
    {
        std::lock_guard lock(q->m);
        q->alive = false;
        // The unanswered sends are moved out here and answered below, so no two queue mutexes are
        // held at once. Their result stays 0.
        pending.swap(q->sent);
        q->posted.clear();
        q->idle_cv.notify_all();
    }
    for (SentMessage* sm : pending) {
        ThreadQueue& sender = *sm->sender;
        bool wake;
        {
            std::lock_guard lock(sender.m);
            sm->done = true;
            wake = sender.needs_wake();
        }
        if (wake) sender.wake();
    }
    {
        Registry& r = registry();
        std::lock_guard lock(r.m);
        r.queues.erase(q->tid);
    }
    // Comes last because discard_window() asks for this_queue(), which would create a new queue if
    // the holder were already empty. A second call then returns at once.
    holder.queue.reset();
}

} // namespace tw::user
