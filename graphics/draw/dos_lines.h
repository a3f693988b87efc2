// Lines as Turbo C drew them on the DOS display: both end points drawn, and
// a thick line (any thickness above 1 is THICK_WIDTH there) three one-pixel
// lines side by side, across the line's shorter extent, with no caps beyond
// its ends.
#pragma once

#include "draw/draw_frame.h"

// The line from `a` to `b` on the frame's page.
void DosLine(const DrawFrame& frame, POINT a, POINT b);
// The open polyline of `n` points, its last point drawn too.
void DosPolyline(const DrawFrame& frame, const POINT* points, int n);
// The outline of the rectangle with these corners; a thick one is three
// nested one-pixel outlines, so its corners are square.
void DosRectangle(const DrawFrame& frame, int left, int top, int right, int bottom);

// For its lifetime, on the DOS display, the frame's page draws curves and
// their outlines in a solid pen: Turbo C's line style applies to straight
// lines only, its thickness to both.
class DosCurvePen {
  public:
    explicit DosCurvePen(const DrawFrame& frame);
    ~DosCurvePen();
    DosCurvePen(const DosCurvePen&) = delete;
    DosCurvePen& operator=(const DosCurvePen&) = delete;

  private:
    HDC dc_ = NULL;
    HPEN pen_ = NULL;
    HGDIOBJ previous_ = NULL;
};
