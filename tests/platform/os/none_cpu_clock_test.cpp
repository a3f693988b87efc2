// The form of systems without thread CPU clocks.
#include "os/cpu_clock.h"

#include <gtest/gtest.h>

namespace {

TEST(NoneCpuClock, NoClockIsRead) {
    EXPECT_FALSE(tw::os::this_thread_cpu_clock());
    EXPECT_EQ(tw::os::cpu_clock_ns(tw::os::CpuClock{}), -1);
}

} // namespace
