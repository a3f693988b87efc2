// A process copied by fork(): the copy has only the thread that forked.
#pragma once

namespace tw::os {

// Calls `handler` in the child process of every later fork, on its one
// thread, before fork returns there.
void on_fork_child(void (*handler)());

} // namespace tw::os
