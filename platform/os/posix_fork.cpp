// fork's child handlers through pthread_atfork.
#include "os/fork.h"

#include <pthread.h>

namespace tw::os {

void on_fork_child(void (*handler)()) {
    pthread_atfork(nullptr, nullptr, handler);
}

} // namespace tw::os
