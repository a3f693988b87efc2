// The font list without a font service: the table of known files
// (os/font_table.h), looked for in the folders the build names
// (TW_FONT_DIRS, separated by |).
#include "os/font_lookup.h"
#include "os/font_table.h"

#include <sstream>

namespace tw::os {

namespace {

const std::vector<std::string>& dirs() {
    static const std::vector<std::string> out = [] {
        std::vector<std::string> d;
        std::stringstream list(TW_FONT_DIRS);
        for (std::string dir; std::getline(list, dir, '|');)
            if (!dir.empty()) d.push_back(dir);
        return d;
    }();
    return out;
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
