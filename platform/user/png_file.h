// Writing a surface as a PNG file (libpng).
#pragma once

#include "gdi/raster/raster.h"

namespace tw::user {

bool save_png(const raster::Surface& s, const char* path);

} // namespace tw::user
