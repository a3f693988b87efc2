// The buttons a message box of a given type shows, and the answers that a
// key or the close box gives without a click.
#pragma once

#include "tw/types.h"

#include <vector>

namespace tw::backend {

struct MessageButton {
    const char* label;
    int id; // IDOK, IDCANCEL, IDYES ...
};

// Left to right, as the type's low four bits choose (an unknown set: OK).
std::vector<MessageButton> message_box_buttons(UINT type);

// The button Enter presses: MB_DEFBUTTON2 or 3 when the box has it, else the
// first. Its id is the answer of a box no person sees.
int message_box_default(UINT type);

// The answer of Escape or the close box: Cancel where the box has one, OK
// for a box of OK alone, else 0 (Yes/No and Abort/Retry/Ignore insist).
int message_box_dismissal(UINT type);

} // namespace tw::backend
