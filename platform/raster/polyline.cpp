// Polylines: one-pixel stepping or wide strokes.
//
// One-pixel segments leave out their end point and the next one starts
// there. Copy drawing writes the pixels straight away; XOR drawing of more
// than one segment collects them first and toggles each pixel once, even
// where the path crosses itself.
#include "raster/raster.h"

#include "raster/line_thin.h"
#include "raster/polyline_thin.h"
#include "raster/span_set.h"
#include "raster/stroke_wide.h"

namespace tw::raster {

void polyline(const Surface& s, const IRect& clip, const Point64* pts, int64_t n, const Pen& pen,
              const Paint& p) {
    if (!pts || n < 2 || clip.empty()) return;
    if (pen.width > 1) {
        SpanSet set(clip);
        stroke_wide(set, pts, n, false, pen.width, pen.dashes);
        set.paint(s, p);
        return;
    }
    polyline_thin(s, clip, pts, n, pen.dashes, p);
}

} // namespace tw::raster
