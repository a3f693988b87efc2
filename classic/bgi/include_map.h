// Includes of DOS programs that name a header in another case ("GRAPHICS.H",
// "Data.h") or under another library's name: a folder of small wrappers,
// each at the name as written, including the file meant.
#pragma once

#include <string>
#include <vector>

namespace bgi {

struct IncludeSearch {
    std::vector<std::string> user_dirs;   // -I options of the command line
    std::vector<std::string> our_dirs;    // classic headers, graphics.h
    std::vector<std::string> system_dirs; // the compiler's own places
    std::string graphics_h;               // path of graphics.h
};

// Scans `sources` and the program's own headers they include; writes the
// wrappers needed into `folder` (created when needed) and tells on stderr
// when graphics.h stands in for a header not found. True when `folder`
// holds any wrapper.
bool map_includes(const std::vector<std::string>& sources, const IncludeSearch& search,
                  const std::string& folder);

} // namespace bgi
