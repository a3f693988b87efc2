// Systems without fork.
#include "os/fork.h"

namespace tw::os {

void on_fork_child(void (*)()) {}

} // namespace tw::os
