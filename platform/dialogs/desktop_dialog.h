// The desktop's own dialogs, run as a child process (zenity or kdialog).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tw::dialogs {

// Own: the library's own dialogs (own_dialog.h); System: the system's own
// file dialogs (system_dialog.h).
enum class Tool { None, Zenity, Kdialog, Own, System };

// The dialog program to use: none on the headless screen, the library's own
// dialogs when neither is installed (one line on stderr says either, once
// per process).
Tool desktop_tool();

// Runs `argv` (argv[0] found on PATH, no shell) and returns what it wrote on
// standard output without the final newline, or nullopt when it was
// cancelled (non-zero exit) or could not start. While it runs, the calling
// thread keeps painting its windows; their input waits in the queue.
std::optional<std::string> run_dialog(const std::vector<std::string>& argv);

} // namespace tw::dialogs
