#include <algorithm>
#include <cmath>

#include "draw/bar3d_rise.h"
#include "draw/draw_frame.h"
#include "draw/dos_lines.h"
#include "draw/refresh_rect.h"
#include "window/dos_display.h"

extern "C" void bar(int left, int top, int right, int bottom) {
    DrawFrame frame;
    if (!frame) return;
    HBRUSH brush = static_cast<HBRUSH>(GetCurrentObject(frame.dc(), OBJ_BRUSH));
    // Corners in any order fill the same bar (charts often draw upwards
    // from their base line).
    // Turbo C's bars fill their right column and bottom row too.
    const int64_t more = dos_display() ? 1 : 0;
    const RECT area = SaturatedRect(std::min(left, right), std::min(top, bottom),
                                    std::max(left, right) + more, std::max(top, bottom) + more);
    {
        FillColorSwap swap(frame);
        FillRect(frame.dc(), &area, brush);
    }
    frame.Refresh(CornerRect(left, top, right, bottom));
}

// The rise of the receding edges of a bar3d: depth times tan 30 degrees, cut
// toward zero.
int Bar3dRise(int depth) {
    return static_cast<int>(std::trunc(std::tan(0.5235987755982988) * depth));
}

extern "C" void bar3d(int left, int top, int right, int bottom, int depth, int topflag) {
    DrawFrame frame;
    if (!frame) return;
    const bool dos = dos_display();
    if (dos) {
        // As Turbo C drew it: the front filled as bar fills, then outlined
        // in the line style.
        {
            FillColorSwap swap(frame);
            const RECT front = SaturatedRect(std::min(left, right), std::min(top, bottom),
                                             int64_t{std::max(left, right)} + 1,
                                             int64_t{std::max(top, bottom)} + 1);
            FillRect(frame.dc(), &front,
                     static_cast<HBRUSH>(GetCurrentObject(frame.dc(), OBJ_BRUSH)));
        }
        DosRectangle(frame, left, top, right, bottom);
    } else {
        FillColorSwap swap(frame);
        Rectangle(frame.dc(), left, top, right, bottom);
    }
    const auto edges = [&](const POINT* points, int n) {
        if (dos)
            DosPolyline(frame, points, n);
        else
            Polyline(frame.dc(), points, n);
    };
    const int dy = Bar3dRise(depth);
    const int back = SaturateToInt(int64_t{right} + depth);
    const int top_back = SaturateToInt(int64_t{top} - dy);
    if (depth != 0) {
        const POINT side[4] = {{right, bottom},
                               {back, SaturateToInt(int64_t{bottom} - dy)},
                               {back, top_back},
                               {right, top}};
        edges(side, 4);
    }
    if (topflag != 0) {
        const POINT roof[3] = {
            {back, top_back}, {SaturateToInt(int64_t{left} + depth), top_back}, {left, top}};
        edges(roof, 3);
    }
    // The box of the front face and of the back edges, in whatever order the
    // corners and the depth come.
    const int64_t xs[] = {left, right, int64_t{left} + depth, int64_t{right} + depth};
    const int64_t ys[] = {top, bottom, int64_t{top} - dy, int64_t{bottom} - dy};
    const RECT box =
        SaturatedRect(*std::min_element(xs, xs + 4), *std::min_element(ys, ys + 4),
                      *std::max_element(xs, xs + 4) + 1, *std::max_element(ys, ys + 4) + 1);
    frame.Refresh(PenReach(box, frame.wd()->line_thickness));
}
