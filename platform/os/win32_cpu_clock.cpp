// Thread CPU clocks through GetThreadTimes. The clock names the thread by
// its id, opened for each reading, so no handle is kept open.
#include "os/cpu_clock.h"

#include <windows.h>

namespace tw::os {

std::optional<CpuClock> this_thread_cpu_clock() {
    return CpuClock{static_cast<int64_t>(GetCurrentThreadId())};
}

int64_t cpu_clock_ns(CpuClock clock) {
    HANDLE t = OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(clock.id));
    if (!t) return -1;
    FILETIME created, exited, kernel, user;
    DWORD code = 0;
    const bool ok = GetExitCodeThread(t, &code) && code == STILL_ACTIVE &&
                    GetThreadTimes(t, &created, &exited, &kernel, &user);
    CloseHandle(t);
    if (!ok) return -1;
    auto ticks = [](const FILETIME& f) {
        return static_cast<int64_t>((static_cast<uint64_t>(f.dwHighDateTime) << 32) |
                                    f.dwLowDateTime);
    };
    // FILETIME counts 100 ns.
    return (ticks(kernel) + ticks(user)) * 100;
}

} // namespace tw::os
