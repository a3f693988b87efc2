/*
 * Checks a wait that can end on a wakeup or, if asked, on a message in the calling thread's queue.
 * The tests empty that queue first, since a leftover message would end a later wait early.
 */
#include "os/win32_wakeup.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

int waited_ms(tw::os::Wakeup& w, int timeout_ms, bool messages) {
    const auto start = Clock::now();
    tw::os::wait_with_messages(w, timeout_ms, messages);
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

void drain_queue() {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
}

TEST(Win32Wakeup, AMessageFromAnotherThreadEndsTheWait) {
    tw::os::Wakeup w;
    drain_queue();
    const DWORD me = GetCurrentThreadId();
    std::thread t([me] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        PostThreadMessageW(me, WM_USER, 0, 0);
    });
    EXPECT_LT(waited_ms(w, 10000, true), 5000);
    t.join();
    drain_queue();
}

TEST(Win32Wakeup, AMessageAlreadyQueuedEndsTheWaitAtOnce) {
    tw::os::Wakeup w;
    drain_queue();
    PostThreadMessageW(GetCurrentThreadId(), WM_USER, 0, 0);
    // Seen by an earlier look at the queue but not removed.
    MSG m;
    // PM_NOREMOVE leaves the message queued but marks it as seen, and a plain
    // MsgWaitForMultipleObjects wakes only for new input.
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_LT(waited_ms(w, 5000, true), 1000);
    drain_queue();
}

TEST(Win32Wakeup, MessagesAreNotWatchedUnlessAsked) {
    tw::os::Wakeup w;
    drain_queue();
    PostThreadMessageW(GetCurrentThreadId(), WM_USER, 0, 0);
    EXPECT_GE(waited_ms(w, 40, false), 35);
    // A wake given before a wait on messages is consumed by it.
    w.wake();
    EXPECT_LT(waited_ms(w, 5000, true), 1000);
    // Removes the message posted above, so only a wake left unconsumed could cut the last wait
    // short.
    drain_queue();
    EXPECT_GE(waited_ms(w, 40, true), 35);
}

} // namespace
