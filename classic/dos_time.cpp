// dos.h: the local time of day and date, as the DOS clock gave them.
#include <sys/time.h>
#include <time.h>

#include "dos.h"

namespace {

// The local time now, with its hundredths of a second.
struct tm local_now(int* hundredths) {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    struct tm t = {};
    const time_t seconds = tv.tv_sec;
    localtime_r(&seconds, &t);
    if (hundredths) *hundredths = static_cast<int>(tv.tv_usec / 10000);
    return t;
}

} // namespace

extern "C" void gettime(struct time* timep) {
    if (!timep) return;
    int hund = 0;
    const struct tm t = local_now(&hund);
    timep->ti_hour = static_cast<unsigned char>(t.tm_hour);
    timep->ti_min = static_cast<unsigned char>(t.tm_min);
    timep->ti_sec = static_cast<unsigned char>(t.tm_sec);
    timep->ti_hund = static_cast<unsigned char>(hund);
}

extern "C" void getdate(struct date* datep) {
    if (!datep) return;
    const struct tm t = local_now(nullptr);
    datep->da_year = t.tm_year + 1900;
    datep->da_mon = static_cast<char>(t.tm_mon + 1);
    datep->da_day = static_cast<char>(t.tm_mday);
}
