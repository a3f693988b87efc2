// A modal message box on its own server connection: the text, an OK
// button, the caption as its title.
#pragma once

namespace tw::x11 {

// Shows the box until OK, Enter, Escape, Space or the close box dismisses
// it. False when no display can be opened.
bool run_message_dialog(const char* text, const char* caption);

} // namespace tw::x11
