// dos.h's sleep, which shows what the program wrote before it waits, as
// delay does.
#include <errno.h>
#include <stdio.h>
#include <time.h>

#include "dos.h"

extern "C" unsigned int BGI__sleep(unsigned int seconds) {
    fflush(stdout);
    struct timespec left = {static_cast<time_t>(seconds), 0};
    while (nanosleep(&left, &left) != 0) {
        if (errno != EINTR) return 0;
    }
    return 0;
}
