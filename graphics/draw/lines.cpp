#include "draw/dos_lines.h"
#include "draw/draw_frame.h"
#include "draw/point_list.h"
#include "draw/refresh_rect.h"
#include "window/dos_display.h"

extern "C" void line(int x1, int y1, int x2, int y2) {
    DrawFrame frame;
    if (!frame) return;
    // A two-point polyline: the same pixels as LineTo, and the current
    // position stays where it was.
    const POINT ends[2] = {{x1, y1}, {x2, y2}};
    if (dos_display())
        DosLine(frame, ends[0], ends[1]);
    else
        Polyline(frame.dc(), ends, 2);
    frame.Refresh(PenReach(LineRect(x1, y1, x2, y2), frame.wd()->line_thickness));
}

namespace {

// Draws from the active page's current position to the point `to` gives for
// it, which becomes the new current position.
template <class Target> void LineFromCurrent(Target to) {
    DrawFrame frame;
    if (!frame) return;
    POINT cp = {0, 0};
    GetCurrentPositionEx(frame.dc(), &cp);
    const POINT end = to(cp);
    if (dos_display()) {
        DosLine(frame, cp, end);
        MoveToEx(frame.dc(), end.x, end.y, NULL);
    } else {
        LineTo(frame.dc(), end.x, end.y);
    }
    frame.Refresh(PenReach(LineRect(cp.x, cp.y, end.x, end.y), frame.wd()->line_thickness));
}

} // namespace

extern "C" void lineto(int x, int y) {
    LineFromCurrent([=](POINT) { return POINT{x, y}; });
}

extern "C" void linerel(int dx, int dy) {
    LineFromCurrent([=](POINT cp) {
        return POINT{SaturateToInt(int64_t{cp.x} + dx), SaturateToInt(int64_t{cp.y} + dy)};
    });
}

extern "C" void rectangle(int left, int top, int right, int bottom) {
    DrawFrame frame;
    if (!frame) return;
    const POINT outline[5] = {
        {left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    if (dos_display())
        DosRectangle(frame, left, top, right, bottom);
    else
        Polyline(frame.dc(), outline, 5);
    frame.Refresh(PenReach(CornerRect(left, top, right, bottom), frame.wd()->line_thickness));
}

extern "C" void drawpoly(int numpoints, int* polypoints) {
    DrawFrame frame;
    const POINT* points = PointList(numpoints, polypoints, &frame.wd()->error_code);
    if (!frame) return;
    if (points != NULL && dos_display())
        DosPolyline(frame, points, numpoints);
    else if (points != NULL)
        Polyline(frame.dc(), points, numpoints);
    // The whole window, the polygon's box as what the page changed.
    frame.RefreshAll(points != NULL
                         ? PenReach(PointsRect(points, numpoints), frame.wd()->line_thickness)
                         : RECT{0, 0, 0, 0});
}
