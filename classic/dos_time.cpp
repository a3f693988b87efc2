// dos.h: the local time of day and date, as the DOS clock gave them, and
// their conversions to and from seconds since 1970.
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

extern "C" long dostounix(struct date* d, struct time* t) {
    if (!d || !t) return -1;
    struct tm local = {};
    local.tm_year = d->da_year - 1900;
    local.tm_mon = d->da_mon - 1;
    local.tm_mday = d->da_day;
    local.tm_hour = t->ti_hour;
    local.tm_min = t->ti_min;
    local.tm_sec = t->ti_sec;
    local.tm_isdst = -1;
    return static_cast<long>(mktime(&local));
}

extern "C" void unixtodos(long seconds, struct date* d, struct time* t) {
    const time_t at = seconds;
    struct tm local = {};
    localtime_r(&at, &local);
    if (d) {
        d->da_year = local.tm_year + 1900;
        d->da_mon = static_cast<char>(local.tm_mon + 1);
        d->da_day = static_cast<char>(local.tm_mday);
    }
    if (t) {
        t->ti_hour = static_cast<unsigned char>(local.tm_hour);
        t->ti_min = static_cast<unsigned char>(local.tm_min);
        t->ti_sec = static_cast<unsigned char>(local.tm_sec);
        t->ti_hund = 0;
    }
}

extern "C" void _dos_gettime(struct dostime_t* t) {
    if (!t) return;
    int hund = 0;
    const struct tm now = local_now(&hund);
    t->hour = static_cast<unsigned char>(now.tm_hour);
    t->minute = static_cast<unsigned char>(now.tm_min);
    t->second = static_cast<unsigned char>(now.tm_sec);
    t->hsecond = static_cast<unsigned char>(hund);
}

extern "C" void _dos_getdate(struct dosdate_t* d) {
    if (!d) return;
    const struct tm now = local_now(nullptr);
    d->day = static_cast<unsigned char>(now.tm_mday);
    d->month = static_cast<unsigned char>(now.tm_mon + 1);
    d->year = static_cast<unsigned>(now.tm_year + 1900);
    d->dayofweek = static_cast<unsigned char>(now.tm_wday);
}
