// Chords and rounded rectangles: their curves flattened into polygons, drawn
// with the context's pen and brush as Polygon draws.
#include "tw/gdi.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Segments for a quarter of an ellipse of radii rx, ry: enough that the
// chord error stays below half a pixel, within a fixed bound.
int quarter_segments(double rx, double ry) {
    const double r = std::max(std::fabs(rx), std::fabs(ry));
    return static_cast<int>(std::clamp(std::ceil(std::sqrt(r) * 1.2), 2.0, 256.0));
}

POINT at(double cx, double cy, double rx, double ry, double angle) {
    return {static_cast<LONG>(std::lround(cx + rx * std::cos(angle))),
            static_cast<LONG>(std::lround(cy - ry * std::sin(angle)))};
}

// Screen angle of the ray from the centre through (x, y); y grows downwards.
double ray_angle(double cx, double cy, int x, int y) {
    return std::atan2(cy - y, x - cx);
}

} // namespace

namespace tw {

BOOL WINAPI Chord(HDC hdc, int left, int top, int right, int bottom, int xr1, int yr1, int xr2,
                  int yr2) {
    const double l = std::min(left, right), r = std::max(left, right);
    const double t = std::min(top, bottom), b = std::max(top, bottom);
    const double cx = (l + r) / 2, cy = (t + b) / 2, rx = (r - l) / 2, ry = (b - t) / 2;
    const double a0 = ray_angle(cx, cy, xr1, yr1);
    double a1 = ray_angle(cx, cy, xr2, yr2);
    constexpr double kTurn = 2 * 3.14159265358979323846;
    while (a1 <= a0)
        a1 += kTurn; // counter-clockwise; equal rays give the whole ellipse
    const int n = std::max(2, static_cast<int>(quarter_segments(rx, ry) * 4 * (a1 - a0) / kTurn));
    std::vector<POINT> pts;
    pts.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        pts.push_back(at(cx, cy, rx, ry, a0 + (a1 - a0) * i / n));
    return Polygon(hdc, pts.data(), static_cast<int>(pts.size()));
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    const double l = std::min(left, right), r = std::max(left, right);
    const double t = std::min(top, bottom), b = std::max(top, bottom);
    const double rx = std::min(std::fabs(double(width)) / 2, (r - l) / 2);
    const double ry = std::min(std::fabs(double(height)) / 2, (b - t) / 2);
    if (rx < 1 || ry < 1) return Rectangle(hdc, left, top, right, bottom);
    const int n = quarter_segments(rx, ry);
    constexpr double kQuarter = 3.14159265358979323846 / 2;
    // Corner centres counter-clockwise from the top right.
    const double centres[4][2] = {
        {r - rx, t + ry}, {l + rx, t + ry}, {l + rx, b - ry}, {r - rx, b - ry}};
    std::vector<POINT> pts;
    pts.reserve(4 * (static_cast<size_t>(n) + 1));
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= n; ++i)
            pts.push_back(at(centres[c][0], centres[c][1], rx, ry, kQuarter * (c + double(i) / n)));
    return Polygon(hdc, pts.data(), static_cast<int>(pts.size()));
}

} // namespace tw
