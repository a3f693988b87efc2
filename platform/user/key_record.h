// The character that the last key message a thread retrieved produces, for
// TranslateMessage.
#pragma once

#include "tw/types.h"

namespace tw::user {

struct KeyRecord {
    MSG msg{};
    int ch = -1;
    bool valid = false;
};

KeyRecord& last_key();

} // namespace tw::user
