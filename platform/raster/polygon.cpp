#include "raster/curve_line.h"
#include "raster/curve_math.h"
#include "raster/curve_spans.h"
#include "raster/curve_stroke.h"
#include "raster/polygon_scan.h"
#include "raster/raster.h"

#include <algorithm>
#include <vector>

namespace tw::raster {

namespace {

using namespace curve;

void fill_rows(const Surface& s, const IRect& clip, PolygonScan& scan, RowSet* keep_out,
               const Paint& fill) {
    Spans inside, edge, area;
    for (int64_t y = scan.row_begin(); y < scan.row_end(); ++y) {
        scan.row(y, inside);
        if (keep_out) {
            keep_out->row(y, edge);
            subtract(inside, edge, area);
            paint_all(s, clip, y, area, fill);
        } else {
            paint_all(s, clip, y, inside, fill);
        }
    }
}

// Whether the pen leaves gaps: some gap is longer than the pen's caps close
// (a gap of g leaves g - 1 pixels of a one-pixel line).
bool has_gaps(const Pen& pen) {
    const std::vector<uint32_t>& d = pen.dashes;
    if (d.empty() || std::all_of(d.begin(), d.end(), [](uint32_t v) { return v == 0; }))
        return false;
    const int64_t width = std::max<int64_t>(pen.width, 1);
    const size_t len = d.size() % 2 ? 2 * d.size() : d.size(); // odd lists run twice
    for (size_t i = 1; i < len; i += 2)
        if (d[i % d.size()] > width) return true;
    return false;
}

// The outline of a pen with gaps, as polyline() draws it: drawn on a scratch
// page over the figure's rows in bands, and read back as spans.
void gapped_outline(const IRect& clip, const Point64* pts, int64_t n, const Pen& pen, RowSet& out) {
    int64_t l = pts[0].x, t = pts[0].y, r = l, b = t;
    for (int64_t i = 1; i < n; ++i) {
        l = std::min(l, pts[i].x), r = std::max(r, pts[i].x);
        t = std::min(t, pts[i].y), b = std::max(b, pts[i].y);
    }
    const int64_t grow = std::clamp<int64_t>(pen.width, 1, kCoordLimit) + 1;
    const int64_t x0 = std::max<int64_t>(l - grow, clip.left),
                  x1 = std::min<int64_t>(r + grow + 1, clip.right);
    const int64_t y0 = std::max<int64_t>(t - grow, clip.top),
                  y1 = std::min<int64_t>(b + grow + 1, clip.bottom);
    if (x0 >= x1 || y0 >= y1) return;
    const int w = static_cast<int>(x1 - x0);
    constexpr int kBand = 256;
    std::vector<Point64> path(static_cast<size_t>(n) + 1);
    std::vector<uint32_t> scratch(static_cast<size_t>(w) * kBand);
    for (int64_t top = y0; top < y1; top += kBand) {
        const int h = static_cast<int>(std::min<int64_t>(kBand, y1 - top));
        for (int64_t i = 0; i <= n; ++i)
            path[i] = {pts[i % n].x - x0, pts[i % n].y - top};
        std::fill(scratch.begin(), scratch.end(), 0u);
        const Surface page{scratch.data(), w, h, w};
        polyline(page, IRect{0, 0, w, h}, path.data(), n + 1, pen, Paint::solid(1));
        for (int y = 0; y < h; ++y) {
            const uint32_t* row = page.row(y);
            for (int x = 0; x < w;) {
                if (!row[x]) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < w && row[x])
                    ++x;
                out.add(top + y, x0 + start, x0 + x);
            }
        }
    }
}

} // namespace

void polygon(const Surface& surface, const IRect& clip_rect, const Point64* pts, int64_t n,
             const Pen* pen, const Paint* pen_paint, const Paint* fill_paint) {
    const bool outline = pen && pen_paint;
    if (clip_rect.empty() || !pts || n < 2 || (!outline && !fill_paint)) return;
    // Local copies: pixel stores cannot alias them, so they stay in registers.
    const Surface s = surface;
    const IRect clip = clip_rect;
    const Paint ink = outline ? *pen_paint : Paint{}, paint = fill_paint ? *fill_paint : Paint{};
    const Paint* fill = fill_paint ? &paint : nullptr;
    pen_paint = &ink;
    if (!std::all_of(pts, pts + n, [](Point64 p) { return in_limit(p); })) return;
    PolygonScan scan(pts, fill ? n : 0, 0, clip.top, clip.bottom, clip.left, clip.right);

    if (!outline) {
        fill_rows(s, clip, scan, nullptr, *fill);
        return;
    }
    const bool gaps = has_gaps(*pen);
    if (pen->width <= 1 && pen_paint->mix == Mix::Copy && !gaps) {
        // Copying the outline over the fill gives the same pixels as keeping
        // them apart, without gathering the outline first.
        if (fill) fill_rows(s, clip, scan, nullptr, *fill);
        const bool inside = !pen_paint->patterned && std::all_of(pts, pts + n, [&](Point64 p) {
            return p.x >= clip.left && p.x < clip.right && p.y >= clip.top && p.y < clip.bottom;
        });
        if (inside) {
            // every pixel of the outline is inside the clip: plain stores
            uint32_t* const pixels = s.pixels;
            const std::ptrdiff_t stride = s.stride;
            const uint32_t v = pen_paint->one;
            auto put = [&](int64_t y, int64_t x0, int64_t x1) {
                uint32_t* const row = pixels + y * stride;
                for (int64_t x = x0; x < x1; ++x)
                    row[x] = v;
            };
            for (int64_t i = 0; i < n; ++i)
                thin_line(pts[i], pts[(i + 1) % n], false, clip.top, clip.bottom, put);
            return;
        }
        auto paint = [&](int64_t y, int64_t x0, int64_t x1) {
            paint_clipped(s, clip, y, x0, x1, *pen_paint);
        };
        for (int64_t i = 0; i < n; ++i)
            thin_line(pts[i], pts[(i + 1) % n], false, clip.top, clip.bottom, paint);
        return;
    }
    // Each pixel once: the outline is gathered, and the fill keeps out of it.
    RowSet edges(clip.top, clip.bottom);
    if (gaps)
        gapped_outline(clip, pts, n, *pen, edges);
    else
        stroke(pts, n, true, pen->width, clip.top, clip.bottom, edges);
    edges.finish();
    if (fill) fill_rows(s, clip, scan, &edges, *fill);
    Spans edge;
    for (int64_t y = edges.first_row(); y < edges.end_row(); ++y) {
        edges.row(y, edge);
        paint_all(s, clip, y, edge, *pen_paint);
    }
}

} // namespace tw::raster
