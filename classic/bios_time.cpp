// bios.h: the PC timer's tick count since midnight.
#include <time.h>

#include <atomic>

#include "bios.h"

namespace {

// Ticks a day: the timer rolls over at 0x1800B0.
constexpr long ticks_a_day = 0x1800B0;
constexpr double ticks_a_second = 1193180.0 / 65536.0;

// Ticks added by biostime(1, ...), kept within a day.
std::atomic<long> offset{0};

long ticks_since_midnight() {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    struct tm local = {};
    localtime_r(&now.tv_sec, &local);
    const double seconds =
        local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
    const long ticks = static_cast<long>(seconds * ticks_a_second);
    return ticks < ticks_a_day ? ticks : ticks_a_day - 1;
}

long within_day(long ticks) {
    ticks %= ticks_a_day;
    return ticks < 0 ? ticks + ticks_a_day : ticks;
}

} // namespace

extern "C" long biostime(int cmd, long newtime) {
    if (cmd == 1) {
        offset = within_day(within_day(newtime) - ticks_since_midnight());
        return within_day(newtime);
    }
    return within_day(ticks_since_midnight() + offset);
}
