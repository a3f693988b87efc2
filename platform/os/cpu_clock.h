// CPU time used by one thread, readable from other threads while it runs.
#pragma once

#include <cstdint>
#include <optional>

namespace tw::os {

// Names the CPU clock of a thread; the value means something only to the
// system's form.
struct CpuClock {
    int64_t id = 0;
};

// The calling thread's CPU clock; none where the system has no such clock.
std::optional<CpuClock> this_thread_cpu_clock();

// Nanoseconds of CPU time the clock's thread has used; -1 when it cannot be
// read (the thread has ended, or the system has no such clock).
int64_t cpu_clock_ns(CpuClock clock);

} // namespace tw::os
