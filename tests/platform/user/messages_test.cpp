/*
 * Checks how messages travel between threads: sends that wait for their handler, nested sends
 * between two windows, and the order in which a queue hands out sent, posted, paint and quit
 * messages. Hooks in the shared recorder stand in for window code, and a gate event holds a window
 * thread still while messages pile up in its queue.
 */
#include "window_fixture.h"

#include "user/thread_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using twt::recorder;

class Messages : public ::testing::Test {
  protected:
    void SetUp() override {
        twt::register_classes();
        recorder().clear();
    }
    // Runs even when an ASSERT ends a test early, so a hook does not carry over into the next
    // test.
    void TearDown() override {
        std::lock_guard lock(recorder().m);
        recorder().hook = nullptr;
    }
    static void set_hook(std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> h) {
        std::lock_guard lock(recorder().m);
        recorder().hook = std::move(h);
    }
};

// True once `tid`'s queue holds a message sent from another thread.
bool wait_for_sent(DWORD tid) {
    // A thread inside SendMessage cannot report that its message is queued, so the queue is polled
    // under its own mutex, for up to 2500 x 2 ms = 5 s. A thread without a queue yet is simply
    // tried again.
    for (int i = 0; i < 2500; ++i) {
        if (auto q = tw::user::queue_of(tid)) {
            std::lock_guard lock(q->m);
            if (!q->sent.empty()) return true;
        }
        Sleep(2);
    }
    return false;
}

TEST_F(Messages, SendAcrossThreadsReturnsAfterTheHandlerRanOnTheWindowThread) {
    twt::WindowThread w;
    std::atomic<bool> handled{false};
    std::atomic<DWORD> ran_on{0};
    set_hook([&](HWND, UINT m, WPARAM wp, LPARAM, LRESULT& r) {
        if (m != WM_USER + 1) return false;
        // Long enough that a send returning early would find `handled` still false.
        Sleep(50);
        ran_on = GetCurrentThreadId();
        handled = true;
        r = static_cast<LRESULT>(wp * 2);
        return true;
    });
    EXPECT_EQ(SendMessageA(w.hwnd(), WM_USER + 1, 21, 0), 42);
    EXPECT_TRUE(handled);
    EXPECT_EQ(ran_on.load(), w.thread_id());
}

TEST_F(Messages, ThreadsSendingToEachOtherDoNotDeadlock) {
    twt::WindowThread a({}, 0), b({}, 1);
    const HWND ha = a.hwnd(), hb = b.hwnd();
    set_hook([=](HWND h, UINT m, WPARAM, LPARAM, LRESULT& r) {
        if (h == ha && m == WM_USER + 2) {
            r = SendMessageA(hb, WM_USER + 3, 0, 0) + 1;
            return true;
        }
        if (h == hb && m == WM_USER + 3) {
            r = SendMessageA(ha, WM_USER + 4, 0, 0) + 10; // a is waiting in its own send
            return true;
        }
        if (h == ha && m == WM_USER + 4) {
            r = 100;
            return true;
        }
        return false;
    });
    // The innermost handler returns 100, b adds 10 and a adds 1. If a did not serve incoming sends
    // while waiting for its own, this would hang.
    EXPECT_EQ(SendMessageA(ha, WM_USER + 2, 0, 0), 111);
}

TEST_F(Messages, SentComeBeforePostedAndPaintComesLast) {
    twt::WindowThread w;
    HANDLE gate = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    set_hook([&](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
        if (m == WM_USER + 10) WaitForSingleObject(gate, 5000); // keeps the thread busy
        return false;
    });
    ASSERT_TRUE(twt::settle(w));
    recorder().clear();
    PostMessageA(w.hwnd(), WM_USER + 10, 0, 0);
    // The thread is now held inside WM_USER + 10 while the rest arrives.
    for (int i = 0; i < 2500 && recorder().messages() != std::vector<UINT>{WM_USER + 10}; ++i)
        Sleep(2);
    // Arrival order is posted, invalid, sent; the expected order below differs, so it shows
    // priority and not mere arrival.
    PostMessageA(w.hwnd(), WM_USER + 11, 0, 0);
    RECT r{0, 0, 5, 5};
    InvalidateRect(w.hwnd(), &r, FALSE);
    // Needs its own thread: the send cannot return until the gate opens, and this thread opens it.
    std::thread sender([&] { SendMessageA(w.hwnd(), WM_USER + 12, 0, 0); });
    ASSERT_TRUE(wait_for_sent(w.thread_id()));
    // Drops WM_USER + 10, so that only what was waiting behind it remains.
    recorder().clear();
    SetEvent(gate);
    sender.join();
    ASSERT_TRUE(twt::settle(w));
    const std::vector<UINT> expected = {WM_USER + 12, WM_USER + 11, WM_PAINT};
    EXPECT_EQ(recorder().messages({WM_SETCURSOR, WM_NCHITTEST}), expected);
    CloseHandle(gate);
}

TEST(MessageQueue, QuitComesAfterPostedMessagesAndCarriesTheCode) {
    MSG m;
    // Empties the queue of whatever earlier tests left on this thread.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    }
    PostQuitMessage(3);
    EXPECT_TRUE(PostThreadMessageA(GetCurrentThreadId(), WM_USER + 5, 7, 0));
    ASSERT_TRUE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_USER + 5));
    EXPECT_EQ(m.wParam, 7u);
    // GetMessage returns zero for WM_QUIT. The quit was requested before the post above and still
    // comes after it.
    EXPECT_FALSE(GetMessageA(&m, nullptr, 0, 0));
    EXPECT_EQ(m.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(m.wParam, 3u);
    // The quit is delivered once; taking it leaves the queue empty.
    EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
}

} // namespace
