/*
 * Measures what a window thread costs when it has nothing to do and what it leaves behind once
 * stopped. Hooks placed in the shared recorder run on the window thread, so a test can read that
 * thread's CPU clock or hold it busy from outside. Hooks are set and cleared under the recorder's
 * mutex.
 */
#include "window_fixture.h"

#include "tarnwick_test.h"

#include <gtest/gtest.h>

#include <ctime>
#include <sys/resource.h>

namespace {

using twt::recorder;

long process_cpu_us() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    // Adds user and kernel time: 1 s + 2 s and 250000 + 500000 us give 3750000.
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000000L + u.ru_utime.tv_usec +
           u.ru_stime.tv_usec;
}

long thread_cpu_us() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000000L + ts.tv_nsec / 1000;
}

TEST(Idle, AnIdleWindowThreadUsesNoCpu) {
    twt::WindowThread w;
    ASSERT_TRUE(twt::settle(w));
    {
        std::lock_guard lock(recorder().m);
        recorder().hook = [](HWND, UINT m, WPARAM, LPARAM, LRESULT& r) {
            if (m != WM_USER + 30) return false;
            r = thread_cpu_us();
            return true;
        };
    }
    // The send runs the hook on the window thread, so the thread clock read is that thread's and
    // not the test's.
    const LRESULT before = SendMessageA(w.hwnd(), WM_USER + 30, 0, 0);
    const long process_before = process_cpu_us();
    Sleep(300);
    const long process_after = process_cpu_us();
    const LRESULT after = SendMessageA(w.hwnd(), WM_USER + 30, 0, 0);
    // 5000 us of 300 ms is under 2 percent, which leaves room for the two sends but not for a
    // polling loop.
    EXPECT_LT(after - before, 5000) << "microseconds of the window thread over 300 ms idle";
    EXPECT_LT(process_after - process_before, 10000) << "microseconds of the process";
    std::lock_guard lock(recorder().m);
    recorder().hook = nullptr;
}

TEST(Idle, WaitIdleTimesOutWhileTheThreadIsBusy) {
    twt::WindowThread w;
    ASSERT_TRUE(twt::settle(w));
    // Manual reset: once set it stays signalled, so the hook passes even if it starts waiting
    // after SetEvent.
    HANDLE gate = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    {
        std::lock_guard lock(recorder().m);
        recorder().hook = [gate](HWND, UINT m, WPARAM, LPARAM, LRESULT&) {
            if (m == WM_USER + 31) WaitForSingleObject(gate, 5000);
            return false;
        };
    }
    // Posted, because a send would block this thread until the hook returned.
    PostMessageA(w.hwnd(), WM_USER + 31, 0, 0);
    EXPECT_EQ(twtest_wait_idle(0, 50), 0);
    SetEvent(gate);
    EXPECT_EQ(twtest_wait_idle(0, 5000), 1);
    {
        std::lock_guard lock(recorder().m);
        recorder().hook = nullptr;
    }
    CloseHandle(gate);
}

TEST(Idle, StoppedWindowsLeaveNoObjectsBehind) {
    // Registering first keeps anything it creates out of the differences below.
    twt::register_classes();
    const long windows = twtest_live_objects(TWTEST_WINDOWS);
    const long menus = twtest_live_objects(TWTEST_MENUS);
    const long threads = twtest_live_objects(TWTEST_THREADS);
    const long events = twtest_live_objects(TWTEST_EVENTS);
    for (int i = 0; i < 3; ++i) {
        twt::WindowThread w;
        twtest_click(0, TWTEST_LEFT, 3, 3);
        ASSERT_TRUE(twt::settle(w));
        EXPECT_TRUE(w.stop());
    }
    EXPECT_EQ(twtest_live_objects(TWTEST_WINDOWS), windows);
    EXPECT_EQ(twtest_live_objects(TWTEST_MENUS), menus);
    EXPECT_EQ(twtest_live_objects(TWTEST_THREADS), threads + 0);
    EXPECT_LE(twtest_live_objects(TWTEST_EVENTS), events + 3); // the fixtures' ready events
}

} // namespace
