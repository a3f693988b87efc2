/*
 * Draws filled shapes on the locked active page, with pieslice going through sector. A frame takes
 * the lock, the text colour becomes the fill colour around one platform call, and a refresh
 * releases the page and marks it. The inner scopes end before that refresh because the swap's
 * destructor still needs the page's DC.
 */
#include "draw/curve_geometry.h"
#include "draw/dos_lines.h"
#include "draw/draw_frame.h"
#include "draw/point_list.h"
#include "draw/refresh_rect.h"

extern "C" void fillpoly(int numpoints, int* polypoints) {
    DrawFrame frame;
    // Comes before the lock check, so a null array is reported even when the page can't be locked.
    const POINT* points = PointList(numpoints, polypoints, &frame.wd()->error_code);
    if (!frame) return;
    if (points != NULL) {
        FillColorSwap swap(frame);
        Polygon(frame.dc(), points, numpoints);
    }
    // The whole window, the polygon's box as what the page changed.
    frame.RefreshAll(points != NULL
                         ? PenReach(PointsRect(points, numpoints), frame.wd()->line_thickness)
                         : RECT{0, 0, 0, 0});
}

extern "C" void fillellipse(int x, int y, int xradius, int yradius) {
    DrawFrame frame;
    int left, top, right, bottom;
    CenterToBox(x, y, xradius, yradius, &left, &top, &right, &bottom);
    if (!frame) return;
    {
        FillColorSwap swap(frame);
        DosCurvePen solid(frame);
        Ellipse(frame.dc(), left, top, right, bottom);
    }
    // With x 50, xradius 10 and thickness 3, the box spans 40 to 61, then 37 to 64 with the pen.
    frame.Refresh(PenReach(RadiusRect(x, y, xradius, yradius), frame.wd()->line_thickness));
}

extern "C" void sector(int x, int y, int stangle, int endangle, int xradius, int yradius) {
    DrawFrame frame;
    int left, top, right, bottom, xs, ys, xe, ye;
    CenterToBox(x, y, xradius, yradius, &left, &top, &right, &bottom);
    // Pie takes its radial edges as points, not angles.
    ArcEndPoints(x, y, xradius, yradius, stangle, endangle, &xs, &ys, &xe, &ye);
    if (!frame) return;
    {
        FillColorSwap swap(frame);
        DosCurvePen solid(frame);
        Pie(frame.dc(), left, top, right, bottom, xs, ys, xe, ye);
    }
    frame.Refresh(PenReach(RadiusRect(x, y, xradius, yradius), frame.wd()->line_thickness));
}

extern "C" void pieslice(int x, int y, int stangle, int endangle, int radius) {
    sector(x, y, stangle, endangle, radius, radius);
}

extern "C" void floodfill(int x, int y, int border) {
    DrawFrame frame;
    const COLORREF b = converttorgb(border);
    if (!frame) return;
    {
        FillColorSwap swap(frame);
        FloodFill(frame.dc(), x, y, b);
    }
    // The fill's extent isn't known here, so the whole window is marked.
    frame.Refresh(NULL);
}
