// biostime: the timer ticks since local midnight, and a count set by the
// program going on from its value.
#include <gtest/gtest.h>

#include <time.h>

#include "bios.h"

namespace {

constexpr long ticks_a_day = 0x1800B0;

long seconds_since_midnight() {
    const time_t now = time(nullptr);
    struct tm t = {};
    localtime_r(&now, &t);
    return t.tm_hour * 3600L + t.tm_min * 60L + t.tm_sec;
}

TEST(BiosTime, CountsTicksSinceMidnightAndGoesOnFromASetCount) {
    const long seconds = seconds_since_midnight();
    const long ticks = biostime(0, 0);
    ASSERT_GE(ticks, 0);
    ASSERT_LT(ticks, ticks_a_day);
    // 18.2 ticks a second; a second either way for the clock's edges.
    const long expected = static_cast<long>(seconds * 1193180.0 / 65536.0);
    EXPECT_NEAR(static_cast<double>(ticks), static_cast<double>(expected), 19.0);

    for (const long set : {1000L, 0L, ticks_a_day - 1}) {
        EXPECT_EQ(biostime(1, set), set);
        const long later = (biostime(0, 0) - set + ticks_a_day) % ticks_a_day;
        EXPECT_LE(later, 18) << set; // went on from it, within a second
    }
    // Counts outside a day fold into it.
    EXPECT_EQ(biostime(1, ticks_a_day + 5), 5);
    EXPECT_EQ(biostime(1, -1), ticks_a_day - 1);
    biostime(1, ticks);
}

} // namespace
