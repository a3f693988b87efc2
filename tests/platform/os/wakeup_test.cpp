/*
 * Checks that a wake ends a wait, whether given before it or from another thread, and that
 * timeouts hold. Time bounds are loose, so a busy machine does not fail them.
 */
#include "os/wakeup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

int waited_ms(tw::os::Wakeup& w, int timeout_ms) {
    const auto start = Clock::now();
    w.wait(timeout_ms);
    return static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

TEST(Wakeup, AWakeGivenBeforeTheWaitEndsItAndIsConsumed) {
    tw::os::Wakeup w;
    w.wake();
    w.wake();
    EXPECT_LT(waited_ms(w, 5000), 1000);
    // Both wakes were consumed by the one wait: the next one times out.
    EXPECT_GE(waited_ms(w, 30), 25);
}

TEST(Wakeup, AnotherThreadEndsAWaitWithoutLimit) {
    tw::os::Wakeup w;
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        w.wake();
    });
    // A timeout of -1 sets no limit: a lost wake would hang here, so returning at all is the
    // check.
    w.wait(-1);
    t.join();
    SUCCEED();
}

TEST(Wakeup, ZeroTimeoutReturnsAtOnce) {
    tw::os::Wakeup w;
    EXPECT_LT(waited_ms(w, 0), 1000);
}

} // namespace
