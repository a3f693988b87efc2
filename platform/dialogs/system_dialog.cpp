// Windows' file dialogs (GetOpenFileNameA, GetSaveFileNameA of comdlg32).
#include "dialogs/system_dialog.h"

#include <windows.h>

#include <commdlg.h>

#include <vector>

namespace tw::dialogs {

bool system_file_dialogs() {
    return true;
}

std::optional<std::string> ask_system_file(const SystemFileQuestion& q) {
    // The buffer is both input and output. It starts as zeros and the copy leaves out the last
    // byte, so even a cut-off initial name stays terminated.
    std::vector<char> name(32768, 0);
    q.initial.copy(name.data(), name.size() - 1);
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = GetActiveWindow();
    // c_str() keeps the zeros inside the list, which separate its entries.
    ofn.lpstrFilter = q.filters.empty() ? nullptr : q.filters.c_str();
    ofn.nFilterIndex = q.filter_index;
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrTitle = q.title.empty() ? nullptr : q.title.c_str();
    ofn.lpstrDefExt = q.default_extension.empty() ? nullptr : q.default_extension.c_str();
    // The checks the program asked for; one name, the explorer's look.
    const DWORD kept = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                       OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_CREATEPROMPT |
                       OFN_NOREADONLYRETURN;
    // Flags outside the mask are dropped, multiple selection among them: the result is read as one
    // zero-terminated name.
    ofn.Flags = (static_cast<DWORD>(q.flags) & kept) | OFN_EXPLORER;
    const BOOL ok = q.save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
    // A failed call and a cancelled dialog look the same to the caller.
    if (!ok) return std::nullopt;
    return std::string(name.data());
}

} // namespace tw::dialogs
