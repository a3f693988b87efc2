// The Win32 display backend: a window of the system per library window,
// made, pumped and drawn on the library window's own thread.
#pragma once

#include "backend/backend.h"

#include <memory>
#include <string>

namespace tw::backend {

// Null with the reason in `why` when the desktop cannot show windows.
std::unique_ptr<Backend> win32_try_open(std::string& why);

} // namespace tw::backend
