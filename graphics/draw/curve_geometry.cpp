/*
 * Turns a curve's centre, radii and angles into the box and end points that the drawing calls
 * take. Sums are widened to 64 bits first, so extreme coordinates saturate instead of overflowing.
 */
#include "draw/curve_geometry.h"

#include <cmath>

#include "state/int_range.h"

void CenterToBox(int x, int y, int xradius, int yradius, int* left, int* top, int* right,
                 int* bottom) {
    *left = SaturateToInt(int64_t{x} - xradius);
    *top = SaturateToInt(int64_t{y} - yradius);
    *right = SaturateToInt(int64_t{x} + xradius);
    *bottom = SaturateToInt(int64_t{y} + yradius);
}

namespace {

// |cos| and |sin| are at most 1, so the truncated offsets fit in 64 bits.
void PointAt(int x, int y, int xradius, int yradius, int angle, int* px, int* py) {
    // Screen y grows downward, so the sine is subtracted below: centre (100, 100), radius 50 and
    // angle 90 give (100, 50).
    const double a = angle * 3.141592653589793 / 180.0;
    *px = SaturateToInt(int64_t{x} + static_cast<int64_t>(std::trunc(std::cos(a) * xradius)));
    *py = SaturateToInt(int64_t{y} - static_cast<int64_t>(std::trunc(std::sin(a) * yradius)));
}

} // namespace

void ArcEndPoints(int x, int y, int xradius, int yradius, int stangle, int endangle, int* xstart,
                  int* ystart, int* xend, int* yend) {
    PointAt(x, y, xradius, yradius, stangle, xstart, ystart);
    PointAt(x, y, xradius, yradius, endangle, xend, yend);
}
