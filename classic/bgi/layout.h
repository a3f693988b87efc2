// Where the headers and libraries are: beside the build tree the command
// was built in, or under the prefix it is installed in.
#pragma once

#include <string>
#include <vector>

namespace bgi {

struct Layout {
    std::vector<std::string> include_dirs; // classic headers first
    std::string classic_dir;               // conio.h, windows.h, ...
    std::string graphics_h;
    std::vector<std::string> lib_dirs;
    std::vector<std::string> flags; // for every compile and link
    // What the library's browser build gives bgi web (web_site.h).
    std::string web_build;
};

Layout find_layout();

} // namespace bgi
