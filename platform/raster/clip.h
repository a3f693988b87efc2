// Coordinate limits shared by the line and rectangle rasterizers.
#pragma once

#include "raster/raster.h"

#include <algorithm>
#include <cstdint>

namespace tw::raster {

// Coordinates saturate at this magnitude before any arithmetic: far beyond
// what int arguments plus an origin produce, and small enough that products
// of differences fit 128-bit integers and long double keeps sub-pixel
// precision.
constexpr int64_t kLineCoordLimit = int64_t{1} << 40;

inline int64_t saturate_coord(int64_t v) {
    return std::clamp(v, -kLineCoordLimit, kLineCoordLimit);
}

inline Point64 saturate_point(Point64 p) {
    return {saturate_coord(p.x), saturate_coord(p.y)};
}

} // namespace tw::raster
