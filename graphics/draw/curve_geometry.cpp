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

double Radians(int angle) {
    return angle * 3.141592653589793 / 180.0;
}

// cos and sin of the degrees 0 .. 360, which nearly every call asks for,
// computed once (the same values as computed each time).
struct UnitCircle {
    double cos[361], sin[361];
    UnitCircle() {
        for (int angle = 0; angle <= 360; ++angle) {
            cos[angle] = std::cos(Radians(angle));
            sin[angle] = std::sin(Radians(angle));
        }
    }
};

// |cos| and |sin| are at most 1, so the truncated offsets fit in 64 bits.
void PointAt(int x, int y, int xradius, int yradius, int angle, int* px, int* py) {
    static const UnitCircle unit;
    const bool listed = angle >= 0 && angle <= 360;
    const double c = listed ? unit.cos[angle] : std::cos(Radians(angle));
    const double s = listed ? unit.sin[angle] : std::sin(Radians(angle));
    *px = SaturateToInt(int64_t{x} + static_cast<int64_t>(std::trunc(c * xradius)));
    *py = SaturateToInt(int64_t{y} - static_cast<int64_t>(std::trunc(s * yradius)));
}

} // namespace

void ArcEndPoints(int x, int y, int xradius, int yradius, int stangle, int endangle, int* xstart,
                  int* ystart, int* xend, int* yend) {
    PointAt(x, y, xradius, yradius, stangle, xstart, ystart);
    PointAt(x, y, xradius, yradius, endangle, xend, yend);
}
