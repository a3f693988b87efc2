// Point arrays of drawpoly and fillpoly: x, y pairs of ints, the platform's
// point layout.
#pragma once

#include <atomic>
#include <type_traits>

#include "twplatform.h"

static_assert(sizeof(POINT) == 2 * sizeof(int) && std::is_same_v<LONG, int>,
              "POINT must be two ints");

// The points to hand to the platform, or NULL when there are none to draw.
// A null array with a positive count is refused with grError.
const POINT* PointList(int numpoints, const int* polypoints, std::atomic<int>* error_code);
