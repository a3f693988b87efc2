// Rectangle outlines through both corners, with an optional interior fill
// that never overlaps the outline.
#include "raster/raster.h"

#include "raster/clip.h"
#include "raster/polyline_thin.h"
#include "raster/span_set.h"
#include "raster/stroke_dash.h"
#include "raster/stroke_wide.h"

#include <algorithm>

namespace tw::raster {

namespace {

constexpr int64_t kMaxWidth = int64_t{1} << 44;

void outline_thin(const Surface& s, const IRect& clip, int64_t l, int64_t t, int64_t r, int64_t b,
                  const Pen& pen, const Paint& p) {
    if (!pen.dashes.empty() && !DashPattern(pen.dashes, 1).solid()) {
        const Point64 pts[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
        polyline_thin(s, clip, pts, 5, pen.dashes, p);
        return;
    }
    // Rows t and b, then the columns between them: each pixel once.
    fill_rect(s, clip, l, t, r + 1, t + 1, p);
    if (b > t) fill_rect(s, clip, l, b, r + 1, b + 1, p);
    if (b - t < 2) return;
    // Both sides in one pass of plain stores where they can be.
    const bool sides_in = l >= clip.left && r < clip.right && r > l;
    if (sides_in && !p.patterned && p.mix == Mix::Copy) {
        const int64_t y0 = std::max<int64_t>(t + 1, clip.top),
                      y1 = std::min<int64_t>(b, clip.bottom);
        uint32_t* left = s.pixels + y0 * s.stride + l;
        const int64_t width = r - l;
        const uint32_t v = p.one;
        for (int64_t y = y0; y < y1; ++y, left += s.stride)
            left[0] = left[width] = v;
        return;
    }
    fill_rect(s, clip, l, t + 1, l + 1, b, p);
    if (r > l) fill_rect(s, clip, r, t + 1, r + 1, b, p);
}

void outline_wide(const Surface& s, const IRect& clip, int64_t l, int64_t t, int64_t r, int64_t b,
                  const Pen& pen, const Paint& p) {
    SpanSet set(clip);
    if (l == r || t == b) {
        const Point64 pts[2] = {{l, t}, {r, b}};
        stroke_wide(set, pts, 2, false, pen.width, pen.dashes);
    } else {
        const Point64 pts[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
        stroke_wide(set, pts, 4, true, pen.width, pen.dashes);
    }
    set.paint(s, p);
}

} // namespace

void rectangle(const Surface& s, const IRect& clip, const Box& box, const Pen* pen,
               const Paint* pen_paint, const Paint* fill) {
    if (clip.empty()) return;
    int64_t l = saturate_coord(box.left), r = saturate_coord(box.right);
    int64_t t = saturate_coord(box.top), b = saturate_coord(box.bottom);
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    const bool outline = pen && pen_paint;
    const int64_t w = outline ? std::clamp<int64_t>(pen->width, 1, kMaxWidth) : 0;
    if (fill) {
        if (!outline) {
            fill_rect(s, clip, l, t, r + 1, b + 1, *fill);
        } else {
            // The outline covers w/2 on either side of the corners' lines:
            // columns l - w/2 .. l + (w - 1)/2 on the left, and so on.
            const int64_t in = (w + 1) / 2, out = w / 2;
            fill_rect(s, clip, l + in, t + in, r - out, b - out, *fill);
        }
    }
    if (!outline) return;
    if (w <= 1)
        outline_thin(s, clip, l, t, r, b, *pen, *pen_paint);
    else
        outline_wide(s, clip, l, t, r, b, *pen, *pen_paint);
}

} // namespace tw::raster
