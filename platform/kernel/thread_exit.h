// Clean-up that runs on a thread started by CreateThread after its start
// routine returns and before its handle becomes signalled (the window
// service destroys the thread's windows there).
#pragma once

namespace tw::kernel {

void set_thread_exit_hook(void (*hook)());

} // namespace tw::kernel
