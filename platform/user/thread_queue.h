// The message queue of one thread: posted messages and input, messages sent
// from other threads, the quit flag, and the wakeup the thread sleeps on
// together with its backend connection.
#pragma once

#include "backend/backend.h"
#include "os/wakeup.h"
#include "tw/types.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace tw::user {

// Raw input that becomes a message on the window's thread when retrieved
// (hit test and double-click synthesis happen there).
enum class Raw : uint8_t { None, ButtonDown, ButtonUp };

struct QueuedMessage {
    MSG msg{};
    int ch = -1; // character a key message produces (Windows-1252), -1 none
    Raw raw = Raw::None;
    backend::Button button = backend::Button::Left;
};

// A message sent from another thread; lives on the sender's stack.
struct SentMessage {
    HWND hwnd;
    UINT message;
    WPARAM wparam;
    LPARAM lparam;
    LRESULT result = 0;
    bool done = false; // guarded by the sender queue's mutex
    struct ThreadQueue* sender;
};

struct ThreadQueue {
    ThreadQueue();
    ~ThreadQueue();
    ThreadQueue(const ThreadQueue&) = delete;
    ThreadQueue& operator=(const ThreadQueue&) = delete;

    const DWORD tid;

    std::mutex m; // guards everything below it
    std::deque<QueuedMessage> posted;
    std::deque<SentMessage*> sent;
    bool quit = false;
    int quit_code = 0;
    bool alive = true;               // false once the thread has ended
    bool sleeping = false;           // the thread waits (or is about to) on its wakeup
    int dirty_windows = 0;           // windows of this thread with a non-empty update region
    std::condition_variable idle_cv; // notified when the thread goes to sleep

    // Owned by the thread itself.
    std::vector<HWND> windows;
    std::unique_ptr<backend::Connection> connection;
    int dispatch_depth = 0;

    // Waking a thread that may sleep: read needs_wake() with `m` held, then
    // call wake() after unlocking when it was true.
    bool needs_wake() const { return sleeping; }
    void wake() { wakeup_.wake(); }

    // Blocks until woken, the backend has events (`with_backend`), or
    // `timeout_ms` passes (-1 forever). Clears `sleeping` after the wait.
    void sleep(int timeout_ms, bool with_backend);

  private:
    // Lives as long as the queue, so a waker never reaches a connection
    // that is being closed.
    os::Wakeup wakeup_;
};

// The calling thread's queue, created on first use.
ThreadQueue& this_queue();
std::shared_ptr<ThreadQueue> this_queue_ptr();
// The queue of thread `tid`, or null.
std::shared_ptr<ThreadQueue> queue_of(DWORD tid);

// Posts `qm` to `q`; false when the thread has ended.
bool post_to(ThreadQueue& q, const QueuedMessage& qm, bool front = false);

// Processes messages sent to this thread from other threads.
void handle_sent_messages(ThreadQueue& q);

// Destroys the calling thread's windows (no messages) and closes its queue.
void end_thread();

} // namespace tw::user
