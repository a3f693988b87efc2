// The system's own file dialogs (comdlg32's on Windows), reached through
// the types of this header only: the file that calls them sees the system's
// headers and none of the library's.
#pragma once

#include <optional>
#include <string>

namespace tw::dialogs {

struct SystemFileQuestion {
    bool save = false;
    std::string title;   // empty: the system's own
    std::string initial; // the name or folder the dialog opens at
    // The filter list as the program gave it ("text\0*.txt\0\0"), with its
    // final zeros; empty for none.
    std::string filters;
    unsigned filter_index = 0;
    std::string default_extension;
    unsigned long flags = 0; // OFN_ flags: the system's values
};

// True where the system has file dialogs (Windows).
bool system_file_dialogs();

// The name chosen in the system's dialog; nullopt when cancelled or where
// the system has none.
std::optional<std::string> ask_system_file(const SystemFileQuestion& q);

} // namespace tw::dialogs
