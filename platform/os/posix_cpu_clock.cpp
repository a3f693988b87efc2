// Thread CPU clocks through pthread_getcpuclockid.
#include "os/cpu_clock.h"

#include <pthread.h>
#include <time.h>

namespace tw::os {

std::optional<CpuClock> this_thread_cpu_clock() {
    clockid_t clock{};
    if (pthread_getcpuclockid(pthread_self(), &clock) != 0) return std::nullopt;
    return CpuClock{static_cast<int64_t>(clock)};
}

int64_t cpu_clock_ns(CpuClock clock) {
    timespec t{};
    if (clock_gettime(static_cast<clockid_t>(clock.id), &t) != 0) return -1;
    // The cast comes before the product so that a narrow time_t cannot overflow it: 2 s and 5 ns
    // give 2000000005.
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace tw::os
