#include "os/cpu_clock.h"
#include "os/spawn.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

std::string output_of(tw::os::Child& c) {
    std::string out;
    while (c.read(out, 1000)) {
    }
    return out;
}

TEST(Spawn, ReadsTheChildsOutputAndItsStatus) {
    std::unique_ptr<tw::os::Child> c =
        tw::os::Child::start({"sh", "-c", "printf 'a b\\n'; echo x >&2"});
    ASSERT_TRUE(c);
    EXPECT_EQ(output_of(*c), "a b\n");
    EXPECT_TRUE(c->finish());
    EXPECT_TRUE(c->finish()); // asked again, the same answer

    c = tw::os::Child::start({"sh", "-c", "read line; exit 3"});
    ASSERT_TRUE(c);
    EXPECT_EQ(output_of(*c), ""); // standard input is empty
    EXPECT_FALSE(c->finish());
}

TEST(Spawn, AProgramThatIsNotThereDoesNotStart) {
    EXPECT_FALSE(tw::os::Child::start({"tarnwick-no-such-program"}));
    EXPECT_FALSE(tw::os::Child::start({}));
    EXPECT_TRUE(tw::os::on_path("sh"));
    EXPECT_FALSE(tw::os::on_path("tarnwick-no-such-program"));
}

TEST(Spawn, AChildLeftRunningIsWaitedFor) {
    // Closing its output ends a writer that never stops.
    std::unique_ptr<tw::os::Child> c = tw::os::Child::start({"yes"});
    ASSERT_TRUE(c);
    std::string out;
    ASSERT_TRUE(c->read(out, 1000));
    EXPECT_EQ(out.substr(0, 2), "y\n");
    c.reset();
}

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
