#pragma once

#include "raster/raster.h"

#include <cstdint>
#include <vector>

namespace tw::raster {

// One-pixel polyline through n points (n >= 2); the dash pattern runs on
// across the segments. Every pixel changes once per call.
void polyline_thin(const Surface& s, const IRect& clip, const Point64* pts, int64_t n,
                   const std::vector<uint32_t>& dashes, const Paint& p);

} // namespace tw::raster
