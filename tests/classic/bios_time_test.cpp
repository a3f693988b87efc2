// biostime: the timer ticks since local midnight, and a count set by the
// program going on from its value; DOS dates and times to seconds and back.
#include <gtest/gtest.h>

#include <time.h>

#include "bios.h"
#include "dos.h"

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

namespace {

TEST(DosTime, DostounixAndUnixtodosRoundTrip) {
    struct date d = {1994, 28, 2};
    struct time t = {59, 23, 0, 59}; // 23:59:59
    const long at = dostounix(&d, &t);
    struct tm local = {};
    const time_t seconds = at;
    localtime_r(&seconds, &local);
    EXPECT_EQ(local.tm_year, 94);
    EXPECT_EQ(local.tm_mon, 1);
    EXPECT_EQ(local.tm_mday, 28);
    EXPECT_EQ(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec, 23 * 3600 + 59 * 60 + 59);
    struct date d2;
    struct time t2;
    unixtodos(at + 1, &d2, &t2); // into the next day
    EXPECT_EQ(d2.da_year, 1994);
    EXPECT_EQ(d2.da_mon, 3);
    EXPECT_EQ(d2.da_day, 1);
    EXPECT_EQ(t2.ti_hour + t2.ti_min + t2.ti_sec, 0);
}

} // namespace
