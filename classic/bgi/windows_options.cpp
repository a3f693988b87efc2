/*
 * Checks one option in two stages: exact flags and subsystem prefixes are accepted at once,
 * otherwise a library name is cut from the option, lower-cased and looked up whole in a fixed
 * list.
 */
#include "windows_options.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace bgi {

bool provided_here(const std::string& option) {
    static const char* const libraries[] = {"bgi",      "gdi32",   "comdlg32", "uuid",  "oleaut32",
                                            "ole32",    "user32",  "kernel32", "winmm", "msimg32",
                                            "comctl32", "shell32", "advapi32"};
    if (option == "-mwindows" || option == "-mconsole") return true;
    if (option.rfind("-Wl,--subsystem,", 0) == 0 || option.rfind("-Wl,-subsystem,", 0) == 0)
        return true;
    std::string name;
    // Only the last path component counts, so lib/libbgi.a is seen as libbgi.a and gives bgi; the
    // size check leaves at least one character between lib and .a.
    const std::string file = std::filesystem::path(option).filename().string();
    if (option.compare(0, 2, "-l") == 0)
        name = option.substr(2);
    else if (file.size() > 5 && file.compare(0, 3, "lib") == 0 &&
             file.compare(file.size() - 2, 2, ".a") == 0)
        name = file.substr(3, file.size() - 5);
    else
        return false;
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::any_of(std::begin(libraries), std::end(libraries),
                       [&](const char* l) { return name == l; });
}

} // namespace bgi
