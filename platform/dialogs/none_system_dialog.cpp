// Systems without file dialogs of their own.
#include "dialogs/system_dialog.h"

namespace tw::dialogs {

bool system_file_dialogs() {
    return false;
}

std::optional<std::string> ask_system_file(const SystemFileQuestion&) {
    return std::nullopt;
}

} // namespace tw::dialogs
