// alloc.h: coreleft and farcoreleft, the memory a program may still take.
#include <limits.h>
#include <unistd.h>

#include "alloc.h"

extern "C" {

unsigned long farcoreleft(void) {
    const long pages = sysconf(_SC_AVPHYS_PAGES), size = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || size <= 0) return 0;
    return static_cast<unsigned long>(pages) * static_cast<unsigned long>(size);
}

unsigned coreleft(void) {
    const unsigned long left = farcoreleft();
    return left > UINT_MAX ? UINT_MAX : static_cast<unsigned>(left);
}

} // extern "C"
