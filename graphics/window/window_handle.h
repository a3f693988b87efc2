// The current window's handle under a name of the library's own, for its
// callers in other modules (the classic GetActiveWindow).
#pragma once

#include "graphics.h"

// NULL while no window is current.
extern "C" HWND BGI__CurrentWindowHandle(void);
