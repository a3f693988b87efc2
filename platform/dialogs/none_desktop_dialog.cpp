// Builds without the desktop's dialog programs (TW_WITH_DESKTOP_DIALOGS=OFF):
// the system's own file dialogs where it has them (Windows) and a screen
// shows them, else file and print dialogs are cancelled.
#include "dialogs/desktop_dialog.h"
#include "dialogs/own_dialog.h"
#include "dialogs/system_dialog.h"
#include "user/backend_choice.h"

#include <cstdio>
#include <cstring>
#include <mutex>

namespace tw::dialogs {

Tool desktop_tool() {
    if (own_dialogs_wanted()) return Tool::Own;
    if (system_file_dialogs() && std::strcmp(backend::current().name(), "headless") != 0)
        return Tool::System;
    static std::once_flag once;
    std::call_once(once, [] {
        std::fprintf(stderr, "tarnwick: this build has no desktop dialogs; file and print "
                             "dialogs are cancelled\n");
    });
    return Tool::None;
}

std::optional<std::string> run_dialog(const std::vector<std::string>&) {
    return std::nullopt;
}

} // namespace tw::dialogs
