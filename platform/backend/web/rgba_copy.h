// Screen pixels (0x00RRGGBB) as the bytes a canvas takes (R, G, B, 255).
#pragma once

#include "raster/raster.h"

#include <cstdint>

namespace tw::web {

// Copies rectangle `r` (clipped to both) of `from` to the same place of
// `to`, rows of `width` pixels.
void copy_as_rgba(const raster::Surface& from, uint32_t* to, int width, int height,
                  const raster::IRect& r);

} // namespace tw::web
