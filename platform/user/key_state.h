// The state of every key and mouse button as input reaches the program's
// windows, for GetAsyncKeyState and GetKeyState.
#pragma once

#include "tw/types.h"

namespace tw::user {

// A key or mouse button (VK_...) went down or up in any window.
void key_state_update(UINT vk, bool down);
// The pointer moved to `screen` (screen coordinates) over a window.
void cursor_update(POINT screen);

} // namespace tw::user
