// windows.h's high-resolution clock: a steady clock in ticks of 100 ns, as
// Windows' counter commonly runs at 10 MHz.
#include "windows.h"

#include <chrono>

extern "C" {

BOOL QueryPerformanceCounter(LARGE_INTEGER* lpPerformanceCount) {
    if (!lpPerformanceCount) return FALSE;
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    lpPerformanceCount->QuadPart =
        std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* lpFrequency) {
    if (!lpFrequency) return FALSE;
    lpFrequency->QuadPart = 10000000;
    return TRUE;
}

} // extern "C"
