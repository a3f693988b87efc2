// The POSIX form of a thread's wakeup, for backends that wait on a file
// descriptor of their own as well (the X11 connection).
#pragma once

#include "os/wakeup.h"

namespace tw::os {

// As Wakeup::wait, also ending when `fd` is readable (fd < 0: not watched).
void wait_with_fd(Wakeup& w, int timeout_ms, int fd);

} // namespace tw::os
