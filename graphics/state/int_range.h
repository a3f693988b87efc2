// Saturating conversion of 64-bit intermediate results to the int range.
// Coordinates and radii from a program may be anywhere in the int range, so
// sums such as x + r + 1 are formed in 64 bits and clamped where an int or a
// RECT member has to hold them.
#pragma once

#include <climits>
#include <cstdint>

inline int SaturateToInt(int64_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}
