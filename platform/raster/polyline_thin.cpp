/*
 * Draws one-pixel polylines by cutting each segment into clipped runs of drawn steps, with the
 * dash phase carried from segment to segment. XOR paths of several segments gather their pixels in
 * a SpanSet before painting, so crossings toggle once; other paths write each run straight to the
 * surface.
 */
#include "raster/polyline_thin.h"

#include "raster/line_thin.h"
#include "raster/span_set.h"
#include "raster/stroke_dash.h"

#include <algorithm>

namespace tw::raster {

namespace {

// The leftmost column is the top bit: x = 10 gives x & 7 = 2, which tests bit 5.
uint32_t pattern_value(const Paint& p, int64_t x, int64_t y) {
    return (p.rows[y & 7] >> (7 - (x & 7))) & 1 ? p.one : p.zero;
}

// Calls run(line, first, last) for the drawn stretches of every segment.
template <class Run>
void each_run(const IRect& clip, const Point64* pts, int64_t n, const DashPattern& dash,
              Run&& run) {
    int64_t phase = 0;
    for (int64_t i = 0; i + 1 < n; ++i) {
        const ThinLine line(pts[i], pts[i + 1]);
        thin_runs(line, clip, dash, phase, [&](int64_t f, int64_t l) { run(line, f, l); });
        // Advances by the whole segment, not its clipped part, so the clip does not shift later
        // dashes.
        phase = dash.wrap(phase + line.length());
    }
}

} // namespace

void polyline_thin(const Surface& s, const IRect& clip, const Point64* pts, int64_t n,
                   const std::vector<uint32_t>& dashes, const Paint& p) {
    const DashPattern dash(dashes, 1);
    const bool xor_mix = p.mix == Mix::Xor;
    if (xor_mix && n > 2) {
        SpanSet set(clip);
        each_run(clip, pts, n, dash, [&](const ThinLine& line, int64_t f, int64_t l) {
            line.walk(f, l, [&](int64_t x, int64_t y) { set.add(y, x, x + 1); });
        });
        set.paint(s, p);
        return;
    }
    // Otherwise no pixel is changed twice in a way that matters: copying is
    // idempotent and a single XOR segment never revisits a pixel.
    if (p.patterned) {
        // The value depends on the position, so this walk passes coordinates.
        each_run(clip, pts, n, dash, [&](const ThinLine& line, int64_t f, int64_t l) {
            line.walk(f, l, [&](int64_t x, int64_t y) {
                uint32_t& px = s.row(static_cast<int>(y))[x];
                const uint32_t v = pattern_value(p, x, y);
                px = xor_mix ? px ^ v : v;
            });
        });
        return;
    }
    const uint32_t v = p.one;
    each_run(clip, pts, n, dash, [&](const ThinLine& line, int64_t f, int64_t l) {
        if (!xor_mix && line.x_major && line.db == 0 && f <= l) {
            // A row: one fill (rectangles, horizontal lines).
            const int64_t from = line.sa > 0 ? line.a0 + f : line.a0 - l;
            uint32_t* row = s.row(static_cast<int>(line.b0));
            std::fill(row + from, row + from + (l - f) + 1, v);
        } else if (xor_mix)
            line.walk_pixels(s, f, l, [v](uint32_t& px) { px ^= v; });
        else
            line.walk_pixels(s, f, l, [v](uint32_t& px) { px = v; });
    });
}

} // namespace tw::raster
