// Builds without desktop dialogs (TW_WITH_DESKTOP_DIALOGS=OFF): file and
// print dialogs are cancelled.
#include "dialogs/desktop_dialog.h"
#include "dialogs/own_dialog.h"

#include <cstdio>
#include <mutex>

namespace tw::dialogs {

Tool desktop_tool() {
    if (own_dialogs_wanted()) return Tool::Own;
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
