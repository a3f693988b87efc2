/*
 * Works out from the running command's own path where headers and libraries lie. In the build's
 * bin folder the paths fixed at compile time apply; elsewhere they are derived from the install
 * prefix. The include folders are then searched in order for graphics.h, and its path stays empty
 * when none has it, which callers have to check.
 */
#include "layout.h"

#include <filesystem>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace bgi {

namespace {

std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> parts;
    std::stringstream s(list);
    std::string part;
    while (std::getline(s, part, '|'))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

} // namespace

Layout find_layout() {
    std::error_code ec;
    const fs::path exe = fs::canonical("/proc/self/exe", ec);
    const fs::path bin = exe.parent_path();
    Layout layout;
    if (!ec && bin == fs::path(TW_BGI_BUILD_BIN_DIR)) {
        layout.include_dirs = split(TW_BGI_BUILD_INCLUDE_DIRS);
        layout.lib_dirs = split(TW_BGI_BUILD_LIB_DIRS);
        if (*TW_BGI_BUILD_FLAGS) layout.flags.push_back(TW_BGI_BUILD_FLAGS);
        layout.web_build = TW_BGI_WEB_BUILD;
    } else {
        // <prefix>/<bindir>/bgi
        fs::path prefix = bin;
        // One step up for each part of the install folder's name: with "bin", /usr/bin leads to
        // /usr; a two-part folder takes two steps.
        for (const auto& part : fs::path(TW_BGI_INSTALL_BINDIR))
            if (!part.empty()) prefix = prefix.parent_path();
        const fs::path include = prefix / TW_BGI_INSTALL_INCLUDEDIR;
        layout.include_dirs = {(include / "tarnwick-classic").string(), include.string()};
        layout.lib_dirs = {(prefix / TW_BGI_INSTALL_LIBDIR).string()};
        layout.web_build = (prefix / TW_BGI_INSTALL_LIBDIR / "tarnwick-web/bgi-web.txt").string();
    }
    layout.classic_dir = layout.include_dirs.front();
    for (const std::string& dir : layout.include_dirs)
        if (layout.graphics_h.empty() && fs::exists(fs::path(dir) / "graphics.h"))
            layout.graphics_h = (fs::path(dir) / "graphics.h").string();
    return layout;
}

} // namespace bgi
