// windows.h's GetLocalTime and GetSystemTime, from the C library's clock.
#include "windows.h"

#include <time.h>

namespace {

// Splits a single reading of the real-time clock into calendar fields, as local time or UTC by the
// flag the two exported functions pass; a null pointer is ignored.
void fill(LPSYSTEMTIME out, bool local) {
    if (!out) return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm parts{};
    if (local)
        localtime_r(&now.tv_sec, &parts);
    else
        gmtime_r(&now.tv_sec, &parts);
    // The C library counts years from 1900 and months from 0: 124 becomes 2024.
    out->wYear = static_cast<WORD>(parts.tm_year + 1900);
    out->wMonth = static_cast<WORD>(parts.tm_mon + 1);
    out->wDayOfWeek = static_cast<WORD>(parts.tm_wday);
    out->wDay = static_cast<WORD>(parts.tm_mday);
    out->wHour = static_cast<WORD>(parts.tm_hour);
    out->wMinute = static_cast<WORD>(parts.tm_min);
    out->wSecond = static_cast<WORD>(parts.tm_sec);
    // Cut, not rounded, so it stays within 0..999.
    out->wMilliseconds = static_cast<WORD>(now.tv_nsec / 1000000);
}

} // namespace

extern "C" {

void GetLocalTime(LPSYSTEMTIME lpSystemTime) {
    fill(lpSystemTime, true);
}

void GetSystemTime(LPSYSTEMTIME lpSystemTime) {
    fill(lpSystemTime, false);
}

} // extern "C"
