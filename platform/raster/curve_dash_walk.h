// A whole dashed one-pixel outline that lies inside the clip, drawn by
// walking it in order: the quarters one after the other, as OutlineOrder
// numbers them, one table look-up per pixel. Used when every outline pixel
// is visible, so the walk costs what the pixels cost.
#pragma once

#include "raster/conic.h"
#include "raster/raster.h"
#include "raster/stroke_dash.h"

#include <cstdint>

namespace tw::raster::curve {

// True when walk_dashed_outline can draw this figure: the box inside the
// clip, a solid paint and a dash period short enough for a table.
bool can_walk_outline(const Box& box, const IRect& clip, const DashPattern& dash, const Paint& p);

// Draws `count` pixels of the outline of `box` (normalized; `ring` its
// one-pixel ring over all of its rows; `size` pixels in all) from outline
// position `first` on, the pattern starting there.
void walk_dashed_outline(const Surface& s, const Box& box, const ConicRing& ring, int64_t first,
                         int64_t count, int64_t size, const DashPattern& dash, const Paint& p);

} // namespace tw::raster::curve
