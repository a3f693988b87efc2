// Wide strokes (width > 1): every dash is a band along its segments,
// extended by half the width at its ends (square caps); where a dash runs on
// through a vertex the segments meet in a bevel join. The pieces go into a
// span set, so their union is painted once.
#pragma once

#include "raster/raster.h"
#include "raster/span_set.h"

#include <cstdint>
#include <vector>

namespace tw::raster {

// Dash positions run along the Euclidean length of the path. A closed path
// also joins its last vertex to the first; with a solid pen it has no caps.
void stroke_wide(SpanSet& out, const Point64* pts, int64_t n, bool closed, int64_t width,
                 const std::vector<uint32_t>& dashes);

} // namespace tw::raster
