// A modal message box on its own server connection: the text, the buttons
// of its type, the caption as its title.
#pragma once

#include "tw/types.h"

namespace tw::x11 {

// Shows the box until a button is clicked, Enter or Space presses the
// default one, or Escape or the close box dismisses it where the type allows
// (message_box_dismissal). Returns the button's id; the default one's when
// no display can be opened.
int run_message_dialog(const char* text, const char* caption, UINT type);

} // namespace tw::x11
