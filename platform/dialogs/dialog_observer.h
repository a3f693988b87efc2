// The test controls' observer of the common dialogs: it sees what each
// file or print dialog was asked and may answer it in the person's place.
#pragma once

#include "tw/test_hooks.h"
#include "tw/types.h"

#include <optional>
#include <string>

namespace tw::dialogs {

enum class Kind {
    Open = TWTEST_OPEN_DIALOG,
    Save = TWTEST_SAVE_DIALOG,
    Print = TWTEST_PRINT_DIALOG
};

// The answer in the person's place.
struct Answer {
    bool cancel = false;
    std::string text;
};

using DialogObserver = int (*)(const BGI__AskedDialog* dialog, BGI__TextSink answer, void* to);
void set_dialog_observer(DialogObserver observer);

// Shows the observer a dialog about to run (filter as
// "description|pattern|..."; printer: the one preselected in a print
// dialog); its answer, or nullopt for the dialog to run.
std::optional<Answer> dialog_asked(Kind kind, DWORD flags, const std::string& filter,
                                   const std::string& printer);

} // namespace tw::dialogs
