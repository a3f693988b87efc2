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

// A local time as DOS gave it; either part may be left out.
void to_dos(const struct tm& t, int hundredths, struct date* d, struct time* clock) {
    if (d) {
        d->da_year = t.tm_year + 1900;
        d->da_mon = static_cast<char>(t.tm_mon + 1);
        d->da_day = static_cast<char>(t.tm_mday);
    }
    if (clock) {
        clock->ti_hour = static_cast<unsigned char>(t.tm_hour);
        clock->ti_min = static_cast<unsigned char>(t.tm_min);
        clock->ti_sec = static_cast<unsigned char>(t.tm_sec);
        clock->ti_hund = static_cast<unsigned char>(hundredths);
    }
}

} // namespace

extern "C" void gettime(struct time* timep) {
    int hund = 0;
    const struct tm t = local_now(&hund);
    to_dos(t, hund, nullptr, timep);
}

extern "C" void getdate(struct date* datep) {
    to_dos(local_now(nullptr), 0, datep, nullptr);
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
    to_dos(local, 0, d, t);
}

extern "C" void _dos_gettime(struct dostime_t* t) {
    if (!t) return;
    int hund = 0;
    struct time dos;
    to_dos(local_now(&hund), hund, nullptr, &dos);
    *t = {dos.ti_hour, dos.ti_min, dos.ti_sec, dos.ti_hund};
}

extern "C" void _dos_getdate(struct dosdate_t* d) {
    if (!d) return;
    const struct tm now = local_now(nullptr);
    struct date dos;
    to_dos(now, 0, &dos, nullptr);
    *d = {static_cast<unsigned char>(dos.da_day), static_cast<unsigned char>(dos.da_mon),
          static_cast<unsigned>(dos.da_year), static_cast<unsigned char>(now.tm_wday)};
}
