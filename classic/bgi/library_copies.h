// Programs shipped with a copy of another library's graphics.h beside them
// ("graphics.h" then names that copy, not ours): a folder that mirrors the
// program's folder, its headers copied, the copies of graphics headers
// replaced by includes of ours.
#pragma once

#include <string>
#include <vector>

#include "source_scan.h"

namespace bgi {

// When `source_dir` holds a header that declares initgraph or initwindow
// (or a graphics-named header including one) and the source's quoted
// `includes` reach it, writes into `mirror` a
// wrapper including `graphics_h` at each such name and a copy of each other
// header there (with #line, so messages name the originals), and tells on
// stderr. False, writing nothing, when there is none.
bool mirror_library_copies(const std::string& source_dir, const std::vector<Include>& includes,
                           const std::string& graphics_h, const std::string& mirror);

} // namespace bgi
