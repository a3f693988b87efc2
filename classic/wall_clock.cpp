// clock() as DOS and Windows programs time themselves with it: the time
// since the program started, not the processor time it used.
#include "tw/export.h"

#include <time.h>

namespace {

struct timespec start = {0, 0};

__attribute__((constructor(101))) void record_start() {
    clock_gettime(CLOCK_MONOTONIC, &start);
}

} // namespace

// glibc declares its C functions noexcept for C++, other C libraries not.
#ifdef __GLIBC__
#define TW_AS_DECLARED noexcept
#else
#define TW_AS_DECLARED
#endif

// Exported: it takes the C library's place for the program.
extern "C" TW_API clock_t clock(void) TW_AS_DECLARED {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long us =
        (now.tv_sec - start.tv_sec) * 1000000LL + (now.tv_nsec - start.tv_nsec) / 1000;
    return static_cast<clock_t>(us * (CLOCKS_PER_SEC / 1000000.0));
}
