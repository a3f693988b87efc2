/*
 * Stands in where standard output cannot be piped: every call fails.
 */
#include "os/stdout_pipe.h"

namespace tw::os {

int stdout_to_pipe() {
    return -1;
}

bool stdout_is_pipe() {
    return false;
}

bool wait_for_pipe(int) {
    return false;
}

} // namespace tw::os
