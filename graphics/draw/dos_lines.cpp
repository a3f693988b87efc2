/*
 * Draws lines, polylines and rectangles with their last point included, which Polyline alone
 * leaves out. Thin shapes use the pen already selected in the frame's DC; any thickness above
 * NORM_WIDTH is built from three one-pixel strokes side by side, drawn with a temporary pen.
 * Curves get a solid pen for as long as a DosCurvePen lives.
 */
#include "draw/dos_lines.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "state/dash_table.h"
#include "state/int_range.h"
#include "window/dos_display.h"

namespace {

bool thick(const DrawFrame& frame) {
    return frame.wd()->line_thickness > NORM_WIDTH;
}

// One-pixel polyline that also draws its last point: one step more beyond
// it, which the platform draws but for its own end, continuing the dashes.
void PolylineWithEnd(HDC dc, const POINT* points, int n) {
    if (n <= 0) return;
    const POINT& last = points[n - 1];
    // A closed outline has its last point drawn already, as its first.
    if (n > 2 && last.x == points[0].x && last.y == points[0].y) {
        Polyline(dc, points, n);
        return;
    }
    // A single point has no direction, so the extra step goes one pixel right and the point itself
    // still gets drawn.
    const POINT& before = n > 1 ? points[n - 2] : last;
    const auto sign = [](int64_t v) { return v > 0 ? 1 : v < 0 ? -1 : 0; };
    // Only the signs are kept: a line from (10, 10) to (20, 14) gets the extra point (21, 15), so
    // (20, 14) is drawn and (21, 15) is not. The subtraction is done in 64 bits because far ends
    // can differ by more than an int holds.
    int64_t dx = sign(int64_t{last.x} - before.x), dy = sign(int64_t{last.y} - before.y);
    if (dx == 0 && dy == 0) dx = 1;
    const POINT beyond = {SaturateToInt(last.x + dx), SaturateToInt(last.y + dy)};
    if (n == 2) {
        const POINT three[3] = {points[0], last, beyond};
        Polyline(dc, three, 3);
        return;
    }
    std::vector<POINT> all(points, points + n);
    all.push_back(beyond);
    Polyline(dc, all.data(), static_cast<int>(all.size()));
}

// Runs `draw` with a one-pixel pen of the current style selected.
template <class Draw> void WithThinPen(const DrawFrame& frame, Draw draw) {
    HDC dc = frame.dc();
    HPEN thin = CreateThinPen(frame.wd());
    HGDIOBJ previous = SelectObject(dc, thin);
    draw(dc);
    // The old pen goes back first, since a pen must not be deleted while it is selected.
    SelectObject(dc, previous);
    DeleteObject(thin);
}

void ThickLine(HDC dc, POINT a, POINT b) {
    // Mostly horizontal lines, and exact diagonals, are stacked vertically; steeper ones are set
    // side by side. From (0, 0) to (10, 3) the strokes start at y = -1, 0 and 1.
    const bool flat = std::llabs(int64_t{b.x} - a.x) >= std::llabs(int64_t{b.y} - a.y);
    for (int k = -1; k <= 1; ++k) {
        const int ox = flat ? 0 : k, oy = flat ? k : 0;
        const POINT side[2] = {
            {SaturateToInt(int64_t{a.x} + ox), SaturateToInt(int64_t{a.y} + oy)},
            {SaturateToInt(int64_t{b.x} + ox), SaturateToInt(int64_t{b.y} + oy)}};
        PolylineWithEnd(dc, side, 2);
    }
}

// Whether the line style has no gap: then the pages' pens, made of the
// current colour, thickness and style, draw solid already.
bool gapless_style(const WindowData* wd) {
    const DashTable dashes = DashTableForStyle(wd->line_style, wd->line_pattern);
    // Odd entries are the gaps between dashes; a table with fewer than two entries has none.
    for (uint32_t i = 1; i < dashes.count; i += 2)
        if (dashes.lengths[i] != 0) return false;
    return true;
}

} // namespace

void DosLine(const DrawFrame& frame, POINT a, POINT b) {
    if (!thick(frame)) {
        const POINT ends[2] = {a, b};
        PolylineWithEnd(frame.dc(), ends, 2);
        return;
    }
    WithThinPen(frame, [&](HDC dc) { ThickLine(dc, a, b); });
}

void DosPolyline(const DrawFrame& frame, const POINT* points, int n) {
    if (!thick(frame)) {
        PolylineWithEnd(frame.dc(), points, n);
        return;
    }
    WithThinPen(frame, [&](HDC dc) {
        for (int i = 0; i + 1 < n; ++i)
            ThickLine(dc, points[i], points[i + 1]);
        // The loop above needs two points, so a lone point is drawn as a line of no length.
        if (n == 1) ThickLine(dc, points[0], points[0]);
    });
}

void DosRectangle(const DrawFrame& frame, int left, int top, int right, int bottom) {
    const auto outline = [](HDC dc, int64_t l, int64_t t, int64_t r, int64_t b) {
        const POINT p[5] = {{SaturateToInt(l), SaturateToInt(t)},
                            {SaturateToInt(r), SaturateToInt(t)},
                            {SaturateToInt(r), SaturateToInt(b)},
                            {SaturateToInt(l), SaturateToInt(b)},
                            {SaturateToInt(l), SaturateToInt(t)}};
        Polyline(dc, p, 5);
    };
    if (!thick(frame)) {
        outline(frame.dc(), left, top, right, bottom);
        return;
    }
    // Sorted corners make a positive k always grow the outline outwards.
    const int64_t l = std::min(left, right), r = std::max(left, right);
    const int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    WithThinPen(frame, [&](HDC dc) {
        // Sides 10 and 20 give outlines at 11 to 19, 10 to 20 and 9 to 21. The inner one is
        // skipped when it would turn inside out, as with sides 10 and 11.
        for (int k = -1; k <= 1; ++k)
            if (l - k <= r + k && t - k <= b + k) outline(dc, l - k, t - k, r + k, b + k);
    });
}

DosCurvePen::DosCurvePen(const DrawFrame& frame) {
    if (!dos_display() || !frame) return;
    if (gapless_style(frame.wd())) return;
    dc_ = frame.dc();
    pen_ = CreateSolidPen(frame.wd());
    previous_ = SelectObject(dc_, pen_);
}

// Must run while the frame still holds its DC; a NULL pen means that nothing was swapped.
DosCurvePen::~DosCurvePen() {
    if (pen_ == NULL) return;
    SelectObject(dc_, previous_);
    DeleteObject(pen_);
}
