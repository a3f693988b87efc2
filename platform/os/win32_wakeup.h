// The Win32 form of a thread's wakeup, for backends whose events come as
// window messages to the waiting thread (the Win32 display).
#pragma once

#include "os/wakeup.h"

namespace tw::os {

// As Wakeup::wait, also ending when the calling thread's message queue holds
// input or messages (`messages` false: the wakeup alone).
void wait_with_messages(Wakeup& w, int timeout_ms, bool messages);

} // namespace tw::os
