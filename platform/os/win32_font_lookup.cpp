// The font list on Windows: the table of known files (os/font_table.h),
// looked for in the fonts folder beside the program (the library's own
// fonts, shipped for text that looks as on Linux), in share\tarnwick\fonts
// of the folder above it (as installed), in the folders the build names
// (TW_FONT_DIRS), then in the system's Fonts folder, where Arial, Times New
// Roman and Courier New stand in for the Liberation families.
#include "os/font_lookup.h"
#include "os/font_table.h"

#include <sstream>

#include <windows.h>

namespace tw::os {

namespace {

std::string program_folder() {
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return {};
    std::string s(path, n);
    const size_t slash = s.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : s.substr(0, slash);
}

std::string system_fonts() {
    char path[MAX_PATH];
    const UINT n = GetWindowsDirectoryA(path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return {};
    return std::string(path, n) + "\\Fonts";
}

// Made again at each look-up (the text service keeps what it found): a
// fonts folder put beside the program later is seen.
std::vector<std::string> dirs() {
    std::vector<std::string> d;
    if (std::string program = program_folder(); !program.empty()) {
        d.push_back(program + "\\fonts");
        d.push_back(program + "\\..\\share\\tarnwick\\fonts");
    }
    std::stringstream list(TW_FONT_DIRS);
    for (std::string dir; std::getline(list, dir, '|');)
        if (!dir.empty()) d.push_back(dir);
    if (std::string fonts = system_fonts(); !fonts.empty()) d.push_back(fonts);
    return d;
}

} // namespace

bool font_list_started() {
    return font_table::started.load();
}

bool font_family_installed(const std::string& family) {
    return font_table::installed(dirs(), family);
}

std::optional<FontFile> font_match(const std::string& family, int weight, bool italic) {
    return font_table::match(dirs(), family, weight, italic);
}

} // namespace tw::os
