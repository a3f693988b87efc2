// Refresh rectangles of the figures, formed in 64 bits and saturated to the
// int range that a RECT holds.
#pragma once

#include <algorithm>

#include "state/int_range.h"
#include "twplatform.h"

inline RECT SaturatedRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    return {SaturateToInt(left), SaturateToInt(top), SaturateToInt(right), SaturateToInt(bottom)};
}

// The box of two corners given in either order, right and bottom one past:
// rectangles, bars and lines.
inline RECT CornerRect(int x1, int y1, int x2, int y2) {
    return SaturatedRect(std::min(x1, x2), std::min(y1, y2), int64_t{std::max(x1, x2)} + 1,
                         int64_t{std::max(y1, y2)} + 1);
}

// The box of a line's two end points.
inline RECT LineRect(int x1, int y1, int x2, int y2) {
    return CornerRect(x1, y1, x2, y2);
}

// The box of a curve with radii xradius, yradius around (x, y); a negative
// radius spans the same box as its magnitude.
inline RECT RadiusRect(int x, int y, int xradius, int yradius) {
    const int64_t rx = xradius < 0 ? -int64_t{xradius} : xradius;
    const int64_t ry = yradius < 0 ? -int64_t{yradius} : yradius;
    return SaturatedRect(x - rx, y - ry, x + rx + 1, y + ry + 1);
}

// `r` grown by how far a pen `thickness` wide reaches beyond the line it
// follows (square caps on a slanted end reach about 0.71 of the width).
inline RECT PenReach(RECT r, int thickness) {
    const int64_t reach = thickness > 1 ? thickness : 0;
    return SaturatedRect(r.left - reach, r.top - reach, r.right + reach, r.bottom + reach);
}

// The box of n points (none for n <= 0), right and bottom one past.
inline RECT PointsRect(const POINT* points, int n) {
    if (points == NULL || n <= 0) return {0, 0, 0, 0};
    int64_t left = points[0].x, top = points[0].y, right = left, bottom = top;
    for (int i = 1; i < n; ++i) {
        left = std::min<int64_t>(left, points[i].x);
        top = std::min<int64_t>(top, points[i].y);
        right = std::max<int64_t>(right, points[i].x);
        bottom = std::max<int64_t>(bottom, points[i].y);
    }
    return SaturatedRect(left, top, right + 1, bottom + 1);
}
