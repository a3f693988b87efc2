// What the common dialogs were asked, the answers the test controls queued
// for them, and the calling thread's extended error code.
#pragma once

#include "tw/types.h"

#include <optional>
#include <string>

namespace tw::dialogs {

enum class Kind { Open = 1, Save = 2, Print = 3 };

// Logs one dialog (filter as "description|pattern|..."; printer: the printer
// preselected in a print dialog).
void log_dialog(Kind kind, DWORD flags, const std::string& filter, const std::string& printer);

// The answer queued for the next dialog of this family, nullopt when none is
// queued (the real dialog runs). File answers serve open and save dialogs.
struct Answer {
    bool cancel = false;
    std::string text;
};
std::optional<Answer> take_file_answer();
std::optional<Answer> take_print_answer();

// CommDlgExtendedError of the calling thread.
void set_error(DWORD code);

} // namespace tw::dialogs
