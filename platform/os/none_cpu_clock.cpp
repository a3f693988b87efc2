// Systems without per-thread CPU clocks.
#include "os/cpu_clock.h"

namespace tw::os {

std::optional<CpuClock> this_thread_cpu_clock() {
    return std::nullopt;
}

int64_t cpu_clock_ns(CpuClock) {
    return -1;
}

} // namespace tw::os
