// The library's own dialog, for desktops without zenity or kdialog: a
// window of our window service, drawn as its message boxes are, with a
// name field and a list to choose from (a folder's files, the printers).
#pragma once

#include "tw/types.h"

#include <optional>
#include <string>
#include <vector>

namespace tw::dialogs {

// Shows the dialog on the calling thread until Enter (the name in the
// field) or Escape or its close box (nullopt). Typing edits the name, Up
// and Down choose a list entry into it. The thread's other windows keep
// their messages handled meanwhile.
std::optional<std::string> run_own_dialog(const std::string& title, const std::string& name,
                                          const std::vector<std::string>& list);

// The dialog's window while one is shown on any thread, NULL otherwise
// (for the tests, which answer it with key presses).
HWND own_dialog_window();

// Whether the own dialogs stand in for missing desktop ones on this screen
// (not on the headless one, which no one sees, unless the tests ask).
bool own_dialogs_wanted();
// The test controls' switch: with true, the own dialogs also on the
// headless screen and in place of the desktop's.
void use_own_dialogs(bool on);

} // namespace tw::dialogs
