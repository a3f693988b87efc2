// Block fills: the rows top .. bottom - 1 of columns [x0, x1), already
// clipped. Same rules as paint_span, with the per-row set-up hoisted.
#pragma once

#include "raster/raster.h"

namespace tw::raster {

void paint_block(const Surface& s, int top, int bottom, int x0, int x1, const Paint& p);

} // namespace tw::raster
