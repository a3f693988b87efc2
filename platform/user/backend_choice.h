// The window service's side of the display backend: which backend the
// process uses and what it shows of a window.
#pragma once

#include "backend/backend.h"

#include <vector>

namespace tw::backend {

// The process's backend: chosen on first use, then fixed. Registers the
// window service's input sink before the backend opens.
Backend& current();
// Forces the headless backend if no backend has been chosen yet; false when
// another backend is already in use.
bool force_headless();

// The menu model of a window's system menu (empty without WS_SYSMENU).
std::vector<MenuItem> system_menu_items(HWND hwnd);

// Where backend input arrives (platform/user/input.cpp).
const InputSink& window_input();

} // namespace tw::backend
