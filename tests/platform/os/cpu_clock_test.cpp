#include "os/cpu_clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(CpuClock, CountsTheThreadsOwnWork) {
    std::optional<tw::os::CpuClock> clock = tw::os::this_thread_cpu_clock();
    ASSERT_TRUE(clock);
    const int64_t before = tw::os::cpu_clock_ns(*clock);
    ASSERT_GE(before, 0);
    // Work until the clock has counted 5 ms; a loaded machine may give the thread little of the
    // wall time, so only a clock that never counts the work runs into the limit.
    volatile uint64_t x = 0;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (tw::os::cpu_clock_ns(*clock) <= before + 5'000'000 &&
           std::chrono::steady_clock::now() < limit)
        for (int i = 0; i < 100000; ++i)
            x = x + 1;
    EXPECT_GT(tw::os::cpu_clock_ns(*clock), before + 5'000'000);
}

} // namespace
