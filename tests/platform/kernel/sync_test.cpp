/*
 * Tests mutexes, events and the two wait calls, with short-lived threads acting as other owners
 * and waiters. A successful wait also changes the object: it takes a mutex or resets an auto-reset
 * event, so the order of waits and signals in each test decides the later results. Waits expected
 * to succeed mostly have generous limits, and those expected to time out have short ones.
 */
#include "twplatform.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time cannot disturb a measured wait.
long elapsed_ms(Clock::time_point since) {
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since).count());
}

TEST(Mutex, IsReentrantForItsOwnerAndReleasedOncePerTake) {
    HANDLE m = CreateMutexA(nullptr, FALSE, nullptr);
    ASSERT_EQ(WaitForSingleObject(m, 5000), WAIT_OBJECT_0);
    ASSERT_EQ(WaitForSingleObject(m, 5000), WAIT_OBJECT_0);
    // Two takes need two releases; this one lowers the count from two to one.
    EXPECT_TRUE(ReleaseMutex(m));
    // Still held once: another thread cannot take it.
    DWORD other = 0;
    std::thread([&] { other = WaitForSingleObject(m, 0); }).join();
    EXPECT_EQ(other, WAIT_TIMEOUT);
    EXPECT_TRUE(ReleaseMutex(m));
    // The thread that takes the mutex also releases it, since ownership belongs to the thread. The
    // main thread's next release then has to fail.
    std::thread([&] {
        other = WaitForSingleObject(m, 0);
        ReleaseMutex(m);
    }).join();
    EXPECT_EQ(other, WAIT_OBJECT_0);
    // Not held any more.
    SetLastError(0);
    EXPECT_FALSE(ReleaseMutex(m));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
    CloseHandle(m);
}

TEST(Mutex, ReleaseByNonOwnerFailsAndKeepsItHeld) {
    HANDLE m = CreateMutexA(nullptr, TRUE, nullptr); // owned by this thread
    BOOL released = TRUE;
    DWORD error = 0;
    std::thread([&] {
        released = ReleaseMutex(m);
        // Read inside the thread that made the call, because the last error is kept per thread.
        error = GetLastError();
    }).join();
    EXPECT_FALSE(released);
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_NOT_OWNER));
    EXPECT_TRUE(ReleaseMutex(m));
    CloseHandle(m);
}

TEST(Mutex, TimedWaitRunsOutThenSucceedsAfterRelease) {
    HANDLE m = CreateMutexA(nullptr, FALSE, nullptr);
    HANDLE taken = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE let_go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::thread holder([&] {
        WaitForSingleObject(m, INFINITE);
        SetEvent(taken);
        WaitForSingleObject(let_go, 5000);
        ReleaseMutex(m);
    });
    // Without this the main thread could reach the mutex before the holder does, and the timed
    // wait would succeed.
    ASSERT_EQ(WaitForSingleObject(taken, 5000), WAIT_OBJECT_0);
    auto t0 = Clock::now();
    EXPECT_EQ(WaitForSingleObject(m, 60), WAIT_TIMEOUT);
    // Allows 5 ms below the requested 60 for differences in timer rounding.
    EXPECT_GE(elapsed_ms(t0), 55);
    SetEvent(let_go);
    EXPECT_EQ(WaitForSingleObject(m, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(ReleaseMutex(m));
    holder.join();
    for (HANDLE h : {m, taken, let_go})
        CloseHandle(h);
}

TEST(Mutex, ExcludesAcrossThreads) {
    HANDLE m = CreateMutexA(nullptr, FALSE, nullptr);
    // A plain int on purpose: if two threads were ever inside together, increments could be lost
    // and the total would fall short of 3 * 20000.
    int counter = 0; // guarded by m only
    auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            WaitForSingleObject(m, 5000);
            // Taking the mutex twice per round also tests the nested count under contention; it
            // must not become free after the first release.
            WaitForSingleObject(m, 5000);
            ++counter;
            ReleaseMutex(m);
            ReleaseMutex(m);
        }
    };
    std::thread a(work), b(work), c(work);
    a.join();
    b.join();
    c.join();
    EXPECT_EQ(counter, 60000);
    CloseHandle(m);
}

TEST(Event, AutoResetReleasesOneWaiterPerSignal) {
    HANDLE e = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    std::atomic<int> woken{0};
    std::thread a([&] { woken += WaitForSingleObject(e, 300) == WAIT_OBJECT_0; });
    std::thread b([&] { woken += WaitForSingleObject(e, 300) == WAIT_OBJECT_0; });
    // The signal stays set until a wait consumes it, so one thread succeeds whether it was already
    // waiting or had not yet started. The other runs into its 300 ms limit.
    SetEvent(e);
    a.join();
    b.join();
    EXPECT_EQ(woken.load(), 1);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT); // consumed

    SetEvent(e);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);
    SetEvent(e);
    // Resetting drops a signal that no wait has consumed.
    ResetEvent(e);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);
    CloseHandle(e);
}

TEST(Event, ManualResetStaysSignalledForEveryone) {
    HANDLE e = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::atomic<int> woken{0};
    std::thread a([&] { woken += WaitForSingleObject(e, 300) == WAIT_OBJECT_0; });
    std::thread b([&] { woken += WaitForSingleObject(e, 300) == WAIT_OBJECT_0; });
    SetEvent(e);
    // The event must stay set until both threads are done, since a reset before this point could
    // make a late thread time out.
    a.join();
    b.join();
    EXPECT_EQ(woken.load(), 2);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_OBJECT_0);
    ResetEvent(e);
    EXPECT_EQ(WaitForSingleObject(e, 0), WAIT_TIMEOUT);
    CloseHandle(e);
}

TEST(WaitForMultiple, AnyReturnsTheFirstSignalledIndex) {
    // Events 0 and 2 need a manual reset and event 1 resets itself, so the results below show both
    // the index order and what a wait consumes.
    HANDLE h[3] = {CreateEventA(nullptr, TRUE, FALSE, nullptr),
                   CreateEventA(nullptr, FALSE, FALSE, nullptr),
                   CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    EXPECT_EQ(WaitForMultipleObjects(3, h, FALSE, 10), WAIT_TIMEOUT);
    SetEvent(h[2]);
    SetEvent(h[1]);
    EXPECT_EQ(WaitForMultipleObjects(3, h, FALSE, 0), WAIT_OBJECT_0 + 1); // auto event consumed
    // Event 1 was reset by the previous wait, which leaves the manual event 2 as the lowest
    // signalled index.
    EXPECT_EQ(WaitForMultipleObjects(3, h, FALSE, 0), WAIT_OBJECT_0 + 2);
    SetEvent(h[0]);
    // Event 2 is still signalled as well, so the lower index wins.
    EXPECT_EQ(WaitForMultipleObjects(3, h, FALSE, 0), WAIT_OBJECT_0);

    // Woken by a signal from another thread.
    ResetEvent(h[0]);
    // Both manual events must be cleared, or the next wait would return at once without needing
    // the other thread.
    ResetEvent(h[2]);
    std::thread t([&] {
        Sleep(20);
        SetEvent(h[2]);
    });
    EXPECT_EQ(WaitForMultipleObjects(3, h, FALSE, 5000), WAIT_OBJECT_0 + 2);
    t.join();
    for (HANDLE e : h)
        CloseHandle(e);
}

TEST(WaitForMultiple, AcquiresAMutexThroughTheWait) {
    HANDLE m = CreateMutexA(nullptr, FALSE, nullptr);
    HANDLE e = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HANDLE h[2] = {e, m};
    // The event is unsignalled and the mutex free, so index 1 is returned and this thread now owns
    // the mutex, as the failed take from another thread confirms.
    ASSERT_EQ(WaitForMultipleObjects(2, h, FALSE, 0), WAIT_OBJECT_0 + 1);
    DWORD other = 0;
    std::thread([&] { other = WaitForSingleObject(m, 0); }).join();
    EXPECT_EQ(other, WAIT_TIMEOUT);
    EXPECT_TRUE(ReleaseMutex(m));
    CloseHandle(m);
    CloseHandle(e);
}

TEST(WaitForMultiple, AllWaitsForEveryObject) {
    HANDLE h[2] = {CreateEventA(nullptr, FALSE, FALSE, nullptr),
                   CreateEventA(nullptr, FALSE, FALSE, nullptr)};
    SetEvent(h[0]);
    EXPECT_EQ(WaitForMultipleObjects(2, h, TRUE, 10), WAIT_TIMEOUT);
    // The first event was not consumed by the failed wait.
    SetEvent(h[1]);
    // Succeeds only if the timed-out wait left event 0 signalled. This wait then consumes it, as
    // the next check shows.
    EXPECT_EQ(WaitForMultipleObjects(2, h, TRUE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(h[0], 0), WAIT_TIMEOUT);
    for (HANDLE e : h)
        CloseHandle(e);
}

TEST(Wait, BadOrWrongKindHandlesFail) {
    HANDLE good = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, 4);
    HANDLE closed = CreateEventA(nullptr, TRUE, TRUE, nullptr);
    CloseHandle(closed);
    // Covers null, the invalid handle value, a live handle of a kind that cannot be waited on, and
    // a handle that has been closed.
    for (HANDLE bad : {HANDLE{nullptr}, INVALID_HANDLE_VALUE, HANDLE{memory}, closed}) {
        SetLastError(0);
        EXPECT_EQ(WaitForSingleObject(bad, 0), WAIT_FAILED);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        // The good event comes first and is already signalled, yet the call must fail: a bad
        // handle later in the array is not hidden by an earlier success.
        HANDLE pair[2] = {good, bad};
        SetLastError(0);
        EXPECT_EQ(WaitForMultipleObjects(2, pair, FALSE, 0), WAIT_FAILED);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
    EXPECT_EQ(WaitForMultipleObjects(0, &good, FALSE, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    // The count is one above the limit while &good points to a single handle, so the count has to
    // be rejected before the array is read.
    EXPECT_EQ(WaitForMultipleObjects(MAXIMUM_WAIT_OBJECTS + 1, &good, FALSE, 0), WAIT_FAILED);
    GlobalFree(memory);
    CloseHandle(good);
}

TEST(Wait, ClosingAHandleDuringAWaitIsSafe) {
    HANDLE e = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    DWORD result = 0;
    std::thread waiter([&] { result = WaitForSingleObject(e, 100); });
    // Gives the waiter time to enter its 100 ms wait, so that the close falls in the middle of it.
    Sleep(20);
    CloseHandle(e);
    waiter.join();
    // The wait runs to its normal timeout after the handle is gone; closing neither wakes it nor
    // turns it into a failure.
    EXPECT_EQ(result, WAIT_TIMEOUT);
}

} // namespace
