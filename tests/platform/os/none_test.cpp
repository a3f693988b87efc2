// The forms that stand in where a system lacks a service.
#include "os/cpu_clock.h"
#include "os/spawn.h"

#include <gtest/gtest.h>

namespace {

TEST(NoneForms, NoChildStartsAndNoClockIsRead) {
    EXPECT_FALSE(tw::os::Child::start({"sh", "-c", "true"}));
    EXPECT_FALSE(tw::os::on_path("sh"));
    EXPECT_FALSE(tw::os::this_thread_cpu_clock());
    EXPECT_EQ(tw::os::cpu_clock_ns(tw::os::CpuClock{}), -1);
}

} // namespace
