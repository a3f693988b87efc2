// Refresh rectangles of the figures, formed in 64 bits and saturated to the
// int range that a RECT holds.
#pragma once

#include <algorithm>

#include "state/int_range.h"
#include "twplatform.h"

inline RECT SaturatedRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return {SaturateToInt(left), SaturateToInt(top), SaturateToInt(right), SaturateToInt(bottom)};
}

// Left and top as given, right and bottom one past: rectangles and bars.
inline RECT CornerRect(int left, int top, int right, int bottom) {
    return SaturatedRect(left, top, int64_t{right} + 1, int64_t{bottom} + 1);
}

// The box of a line's two end points, ordered.
inline RECT LineRect(int x1, int y1, int x2, int y2) {
    return CornerRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

// The box of a curve with radii xradius, yradius around (x, y).
inline RECT RadiusRect(int x, int y, int xradius, int yradius) {
    return SaturatedRect(int64_t{x} - xradius, int64_t{y} - yradius, int64_t{x} + xradius + 1,
                         int64_t{y} + yradius + 1);
}
