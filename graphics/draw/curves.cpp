/*
 * Draws curve outlines by turning a centre and radii into a bounding box and, for arcs, two end
 * points, which Arc then strokes. The frame is tested after this arithmetic but before its DC is
 * used. DosCurvePen sits in an inner block so that the previous pen is back before the refresh,
 * whose area is widened by the line thickness.
 */
#include "draw/curve_geometry.h"
#include "draw/dos_lines.h"
#include "draw/draw_frame.h"
#include "draw/refresh_rect.h"

extern "C" void arc(int x, int y, int stangle, int endangle, int radius) {
    DrawFrame frame;
    int left, top, right, bottom, xs, ys, xe, ye;
    CenterToBox(x, y, radius, radius, &left, &top, &right, &bottom);
    ArcEndPoints(x, y, radius, radius, stangle, endangle, &xs, &ys, &xe, &ye);
    if (!frame) return;
    {
        DosCurvePen solid(frame);
        Arc(frame.dc(), left, top, right, bottom, xs, ys, xe, ye);
    }
    // Keeps the centre and both computed end points; circle and ellipse leave this record as it
    // was.
    frame.wd()->arc_info = {x, y, xs, ys, xe, ye};
    frame.Refresh(PenReach(RadiusRect(x, y, radius, radius), frame.wd()->line_thickness));
}

extern "C" void circle(int x, int y, int radius) {
    DrawFrame frame;
    int left, top, right, bottom;
    CenterToBox(x, y, radius, radius, &left, &top, &right, &bottom);
    if (!frame) return;
    {
        DosCurvePen solid(frame);
        // Equal start and end points make Arc draw the whole ellipse: centre (100, 100) with
        // radius 50 gives (150, 100) for both.
        Arc(frame.dc(), left, top, right, bottom, right, y, right, y);
    }
    frame.Refresh(PenReach(RadiusRect(x, y, radius, radius), frame.wd()->line_thickness));
}

extern "C" void ellipse(int x, int y, int stangle, int endangle, int xradius, int yradius) {
    DrawFrame frame;
    int left, top, right, bottom, xs, ys, xe, ye;
    CenterToBox(x, y, xradius, yradius, &left, &top, &right, &bottom);
    ArcEndPoints(x, y, xradius, yradius, stangle, endangle, &xs, &ys, &xe, &ye);
    if (!frame) return;
    {
        DosCurvePen solid(frame);
        Arc(frame.dc(), left, top, right, bottom, xs, ys, xe, ye);
    }
    frame.Refresh(PenReach(RadiusRect(x, y, xradius, yradius), frame.wd()->line_thickness));
}
