// Outlines made of straight segments (polygon edges, pie radii) as row
// spans, so they can be combined with fills and curves and every pixel is
// painted once.
#pragma once

#include "raster/curve_spans.h"
#include "raster/raster.h"

#include <cstdint>

namespace tw::raster::curve {

// A polyline through n points. Width <= 1: one-pixel segments, each without
// its end point except the last of an open polyline. Wider: each segment is a
// rectangle of the pen width, joined by bevels, with square caps at the ends
// of an open polyline.
void stroke(const Point64* pts, int64_t n, bool closed, int64_t width, int64_t row_lo,
            int64_t row_hi, RowSet& out);

} // namespace tw::raster::curve
