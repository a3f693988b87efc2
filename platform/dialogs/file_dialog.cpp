// GetOpenFileNameA and GetSaveFileNameA: answered by the test controls, or
// the desktop's own dialog, or cancelled.
#include "dialogs/desktop_dialog.h"
#include "dialogs/own_dialog.h"
#include "dialogs/system_dialog.h"
#include "dialogs/dialog_observer.h"
#include "dialogs/extended_error.h"
#include "dialogs/filter_list.h"

#include "tw/dialogs.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::dialogs {

namespace {

// Patterns *.txt and *.md joined by a space give "*.[tT][xX][tT] *.[mM][dD]", so a case-sensitive
// glob takes either case.
std::string join_globs(const Filter& f, const char* separator) {
    std::string s;
    for (const std::string& p : f.patterns) {
        if (!s.empty()) s += separator;
        s += caseless_glob(p);
    }
    return s;
}

// Filters in the order shown: the one of nFilterIndex (1-based) first.
std::vector<Filter> shown_order(std::vector<Filter> filters, DWORD index) {
    // For A, B, C, index 3 gives C, A, B. Indexes 0 and 1 and those past the end keep the order.
    // The filter is copied out before the erase, which would otherwise destroy it.
    if (index >= 2 && index <= filters.size()) {
        Filter first = filters[index - 1];
        filters.erase(filters.begin() + (index - 1));
        filters.insert(filters.begin(), first);
    }
    return filters;
}

// Each option is a single argv element and no shell parses it, so spaces in titles, descriptions
// and paths need no quoting.
std::vector<std::string> zenity_args(bool save, const OPENFILENAMEA& ofn,
                                     const std::vector<Filter>& filters,
                                     const std::string& initial) {
    std::vector<std::string> a = {"zenity", "--file-selection"};
    a.push_back(std::string("--title=") + (ofn.lpstrTitle ? ofn.lpstrTitle
                                           : save         ? "Save As"
                                                          : "Open"));
    if (save) a.push_back("--save");
    if (save && (ofn.Flags & OFN_OVERWRITEPROMPT)) a.push_back("--confirm-overwrite");
    for (const Filter& f : filters)
        a.push_back("--file-filter=" + f.description + " | " + join_globs(f, " "));
    if (!initial.empty()) a.push_back("--filename=" + initial);
    return a;
}

std::vector<std::string> kdialog_args(bool save, const OPENFILENAMEA& ofn,
                                      const std::vector<Filter>& filters,
                                      const std::string& initial) {
    std::vector<std::string> a = {"kdialog", "--title",
                                  ofn.lpstrTitle ? ofn.lpstrTitle
                                  : save         ? "Save As"
                                                 : "Open"};
    a.push_back(save ? "--getsavefilename" : "--getopenfilename");
    // The start path and the filter list are positional, so "." holds the first place when there
    // is no initial name; without it the filter list would be read as the path.
    a.push_back(initial.empty() ? "." : initial);
    std::string list;
    for (const Filter& f : filters) {
        if (!list.empty()) list += '\n';
        // One line per filter, patterns before description, the reverse of zenity's order.
        list += join_globs(f, " ") + "|" + f.description;
    }
    if (!list.empty()) a.push_back(list);
    return a;
}

// The files of the folder `initial` names (its own, or the current one)
// that the first filter takes, sorted, named as the dialog returns them.
std::vector<std::string> folder_files(const std::string& initial,
                                      const std::vector<Filter>& filters) {
    // "docs/a.txt" gives the folder "docs/". A name without a slash gives an empty folder, so the
    // current folder is read but the results carry no "./" prefix.
    const size_t slash = initial.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : initial.substr(0, slash + 1);
    std::vector<std::string> names;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == NULL) return names;
    while (const dirent* e = readdir(dir)) {
        // Skips hidden files and, with them, the "." and ".." entries.
        if (e->d_name[0] == '.') continue;
        // Without filters each name is taken. Otherwise only the front filter counts, which
        // shown_order has already made the selected one.
        bool taken = filters.empty();
        for (const std::string& p :
             filters.empty() ? std::vector<std::string>{} : filters.front().patterns)
            taken = taken || pattern_matches(p, e->d_name);
        if (taken) names.push_back(folder + e->d_name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

// Where the dialog opens: the name already in the buffer, else the folder.
std::string initial_name(const OPENFILENAMEA& ofn) {
    // The length is bounded by nMaxFile, so a buffer without a terminator is not read past its
    // end.
    std::string name(ofn.lpstrFile, strnlen(ofn.lpstrFile, ofn.nMaxFile));
    if (!name.empty()) return name;
    // The added slash marks the whole text as a folder; folder_files would otherwise cut off its
    // last part as a file name.
    if (ofn.lpstrInitialDir && *ofn.lpstrInitialDir) return std::string(ofn.lpstrInitialDir) + "/";
    return name;
}

// The program's dialog as the system's dialog takes it.
SystemFileQuestion system_question(bool save, const OPENFILENAMEA& ofn) {
    SystemFileQuestion q;
    q.save = save;
    if (ofn.lpstrTitle) q.title = ofn.lpstrTitle;
    q.initial = std::string(ofn.lpstrFile, strnlen(ofn.lpstrFile, ofn.nMaxFile));
    if (q.initial.empty() && ofn.lpstrInitialDir) q.initial = ofn.lpstrInitialDir;
    if (const char* f = ofn.lpstrFilter) {
        // Steps from string to string until it meets the empty one that closes the list. For
        // "A\0*.a\0\0" `end` stops at offset 6, and the seven characters copied include both
        // closing zeros.
        const char* end = f;
        while (*end)
            end += std::strlen(end) + 1;
        q.filters.assign(f, end + 1);
    }
    q.filter_index = ofn.nFilterIndex;
    if (ofn.lpstrDefExt) q.default_extension = ofn.lpstrDefExt;
    q.flags = ofn.Flags;
    return q;
}

// Gets a name from the observer's answer or from the dialog in use; nullopt means cancelled. An
// answer given here still passes the extension, flag and size checks in file_dialog.
std::optional<std::string> ask(bool save, const OPENFILENAMEA& ofn,
                               const std::vector<Filter>& filters,
                               const std::optional<Answer>& answer) {
    if (answer) {
        if (answer->cancel) return std::nullopt;
        return answer->text;
    }
    const std::vector<Filter> shown = shown_order(filters, ofn.nFilterIndex);
    switch (desktop_tool()) {
    case Tool::Zenity:
        return run_dialog(zenity_args(save, ofn, shown, initial_name(ofn)));
    case Tool::Kdialog:
        return run_dialog(kdialog_args(save, ofn, shown, initial_name(ofn)));
    case Tool::Own:
        return run_own_dialog(ofn.lpstrTitle ? ofn.lpstrTitle
                              : save         ? "Save As"
                                             : "Open",
                              initial_name(ofn), folder_files(initial_name(ofn), shown));
    case Tool::System:
        return ask_system_file(system_question(save, ofn));
    case Tool::None:
        break;
    }
    return std::nullopt;
}

// "docs/a.txt" gives 5. A path that ends in a separator gives its own length, which acceptable()
// uses to recognise a folder.
size_t name_offset(const std::string& path) {
#ifdef _WIN32
    const size_t slash = path.find_last_of("/\\:"); // C:\folder\name, C:name
#else
    const size_t slash = path.rfind('/');
#endif
    return slash == std::string::npos ? 0 : slash + 1;
}

// Offset of the extension after the dot, 0 when the name has none.
size_t extension_offset(const std::string& path) {
    // The dot must lie in the last component and have text after it: "docs/a.txt" gives 7, while
    // "a.b/file" and "file." give 0.
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot < name_offset(path) || dot + 1 == path.size()) return 0;
    return dot + 1;
}

bool is_directory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The checks the flags ask for; false when the name is not acceptable.
bool acceptable(const std::string& path, DWORD flags) {
    const size_t off = name_offset(path);
    if (off == path.size()) return false; // a folder, not a file
    // The trailing separator is kept, so "/a" is checked against "/" and not against an empty
    // path.
    const std::string dir = off == 0 ? "." : path.substr(0, off);
    if ((flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !is_directory(dir)) return false;
    if ((flags & OFN_FILEMUSTEXIST) && (!exists(path) || is_directory(path))) return false;
    if (flags & OFN_NOREADONLYRETURN) {
        // An existing file must itself be writable; for a new one its folder must be. A missing
        // folder passes here, since only the two MUSTEXIST flags reject it.
        if (exists(path) ? access(path.c_str(), W_OK) != 0
                         : is_directory(dir) && access(dir.c_str(), W_OK) != 0)
            return false;
    }
    return true;
}

// The caller has checked that the path and its terminator fit in nMaxFile, because this copy has
// no bound of its own.
void store(OPENFILENAMEA& ofn, const std::string& path) {
    std::memcpy(ofn.lpstrFile, path.c_str(), path.size() + 1);
    const size_t off = name_offset(path), ext = extension_offset(path);
    ofn.nFileOffset = static_cast<WORD>(off < 0xFFFF ? off : 0xFFFF);
    // Without an extension the offset is that of the terminator, so it leads to an empty string.
    // Offsets too large for the 16-bit field become 0.
    ofn.nFileExtension = static_cast<WORD>(ext == 0 ? (path.size() < 0xFFFF ? path.size() : 0)
                                                    : (ext < 0xFFFF ? ext : 0));
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
        const std::string title = path.substr(off);
        // A title that is too long is cut to leave room for the terminator, and the call still
        // succeeds.
        const size_t n = std::min<size_t>(title.size(), ofn.nMaxFileTitle - 1);
        std::memcpy(ofn.lpstrFileTitle, title.data(), n);
        ofn.lpstrFileTitle[n] = 0;
    }
}

// Validates the structure, gets a name, completes and checks it, then writes it back. The order
// matters: the flag and size checks must see the name with its default extension.
BOOL file_dialog(LPOPENFILENAMEA ofn, bool save) {
    if (!ofn || (ofn->lStructSize != OPENFILENAME_SIZE_CLASSIC &&
                 ofn->lStructSize != sizeof(OPENFILENAMEA))) {
        set_error(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (!ofn->lpstrFile || ofn->nMaxFile == 0) {
        set_error(CDERR_INITIALIZATION);
        return FALSE;
    }
    const std::vector<Filter> filters = parse_filters(ofn->lpstrFilter);
    const std::optional<Answer> answer =
        dialog_asked(save ? Kind::Save : Kind::Open, ofn->Flags, filter_text(filters), "");
    std::optional<std::string> chosen = ask(save, *ofn, filters, answer);
    // Clears the code of an earlier call, so a cancelled dialog returns FALSE with code 0 and can
    // be told from a failure.
    set_error(0);
    if (!chosen || chosen->empty()) return FALSE;
    std::string path = *chosen;
    // With default extension "txt", "report" becomes "report.txt" and "report.md" stays as it is.
    if (ofn->lpstrDefExt && *ofn->lpstrDefExt && extension_offset(path) == 0)
        path += std::string(".") + ofn->lpstrDefExt;
    if (!acceptable(path, ofn->Flags)) {
        set_error(FNERR_INVALIDFILENAME);
        return FALSE;
    }
    if (path.size() + 1 > ofn->nMaxFile) {
        // The size needed goes in the buffer's first two bytes.
        if (ofn->nMaxFile >= 2) {
            // A path of 300 characters stores 301, terminator included; larger needs are capped at
            // 65535 to fit the WORD.
            const WORD need = static_cast<WORD>(std::min<size_t>(path.size() + 1, 0xFFFF));
            std::memcpy(ofn->lpstrFile, &need, sizeof need);
        }
        set_error(FNERR_BUFFERTOOSMALL);
        return FALSE;
    }
    store(*ofn, path);
    return TRUE;
}

} // namespace

} // namespace tw::dialogs

BOOL WINAPI tw::GetOpenFileNameA(LPOPENFILENAMEA ofn) {
    return tw::dialogs::file_dialog(ofn, false);
}

BOOL WINAPI tw::GetSaveFileNameA(LPOPENFILENAMEA ofn) {
    return tw::dialogs::file_dialog(ofn, true);
}
