// Keys of the browser's keyboard events as key messages: the virtual-key
// codes and Windows-1252 characters the X11 backend gives for the same keys,
// and its scan codes (the Linux input codes the browser's key names stand
// for).
#pragma once

#include "tw/types.h"

#include <string_view>

namespace tw::web {

// Modifier bits of a keyboard event.
enum KeyModifiers : unsigned {
    kShift = 1,
    kControl = 2,
    kAlt = 4,
};

struct KeyMessage {
    UINT message = 0; // WM_KEYDOWN ... ; 0: a key without a code, dropped
    UINT vk = 0;
    LPARAM lparam = 0;
    int ch = -1; // Windows-1252 byte of a press, -1 for none
};

// `code` and `key` are KeyboardEvent.code and .key (UTF-8).
KeyMessage key_message(std::string_view code, std::string_view key, unsigned modifiers, bool down,
                       bool repeat);

} // namespace tw::web
