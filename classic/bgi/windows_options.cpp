/*
 * Recognises linker options of Windows builds: two flags by exact match, and -l names looked up in
 * a fixed list without regard to case.
 */
#include "windows_options.h"

#include <algorithm>
#include <cctype>

namespace bgi {

bool provided_here(const std::string& option) {
    static const char* const libraries[] = {"bgi",      "gdi32",   "comdlg32", "uuid",  "oleaut32",
                                            "ole32",    "user32",  "kernel32", "winmm", "msimg32",
                                            "comctl32", "shell32", "advapi32"};
    if (option == "-mwindows" || option == "-mconsole") return true;
    if (option.compare(0, 2, "-l") != 0) return false;
    // "-lGDI32" becomes "gdi32" and matches; the whole name is compared, so "-lgdi32x" does not.
    std::string name = option.substr(2);
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::any_of(std::begin(libraries), std::end(libraries),
                       [&](const char* l) { return name == l; });
}

} // namespace bgi
