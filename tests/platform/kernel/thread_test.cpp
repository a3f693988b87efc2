/*
 * Checks Win32 thread calls from creation to exit code, and the clock against Sleep. In the first
 * two tests a Job on the test's stack is shared with the worker, which blocks on the `go` event
 * until the test sets it, so the running state can be observed before the end is allowed. The job
 * must outlive the worker's last access, so the tests wait for the end or poll `finished` first.
 */
#include "kernel/object.h"
#include "twplatform.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

struct Job {
    HANDLE go;
    std::atomic<bool> finished{false};
    DWORD id_inside = 0;
};

DWORD WINAPI run_job(LPVOID p) {
    auto* job = static_cast<Job*>(p);
    job->id_inside = GetCurrentThreadId();
    WaitForSingleObject(job->go, 5000);
    job->finished = true;
    return 42;
}

TEST(Thread, HandleIsSignalledWhenTheThreadEnds) {
    Job job;
    job.go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    // Taken before CreateThread, so the count after CloseHandle shows whether the ended thread's
    // object was freed.
    const long threads_before = tw::handle_live_count(tw::ObjKind::Thread);
    DWORD id = 0;
    HANDLE t = CreateThread(nullptr, 0, run_job, &job, 0, &id);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(id, 0u);
    EXPECT_NE(id, GetCurrentThreadId());
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(t, 20), WAIT_TIMEOUT);
    SetEvent(job.go);
    ASSERT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
    EXPECT_TRUE(job.finished);
    EXPECT_EQ(job.id_inside, id);
    EXPECT_TRUE(GetExitCodeThread(t, &code));
    EXPECT_EQ(code, 42u);
    EXPECT_EQ(WaitForSingleObject(t, 0), WAIT_OBJECT_0); // stays signalled
    EXPECT_TRUE(CloseHandle(t));
    EXPECT_EQ(tw::handle_live_count(tw::ObjKind::Thread), threads_before);
    CloseHandle(job.go);
}

TEST(Thread, ClosingTheHandleDoesNotStopTheThread) {
    Job job;
    job.go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE t = CreateThread(nullptr, 0, run_job, &job, 0, nullptr);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(CloseHandle(t));
    SetEvent(job.go);
    // With the handle closed there is nothing to wait on, so the flag is polled for at least 500 x
    // 2 ms = 1 second.
    for (int i = 0; i < 500 && !job.finished; ++i)
        Sleep(2);
    EXPECT_TRUE(job.finished);
    CloseHandle(job.go);
}

DWORD WINAPI exit_early(LPVOID) {
    ExitThread(7);
    return 0;
}

TEST(Thread, ExitThreadSetsTheExitCode) {
    HANDLE t = CreateThread(nullptr, 0, exit_early, nullptr, 0, nullptr);
    ASSERT_EQ(WaitForSingleObject(t, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeThread(t, &code);
    EXPECT_EQ(code, 7u);
    CloseHandle(t);
}

TEST(Thread, NullStartRoutineFails) {
    SetLastError(0);
    EXPECT_EQ(CreateThread(nullptr, 0, nullptr, nullptr, 0, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(Time, SleepAndTickCountAgree) {
    DWORD t0 = GetTickCount();
    Sleep(30);
    // Unsigned subtraction stays right even if the tick counter wraps between the two readings.
    DWORD dt = GetTickCount() - t0;
    EXPECT_GE(dt, 29u);
    EXPECT_LT(dt, 2000u);
}

} // namespace
