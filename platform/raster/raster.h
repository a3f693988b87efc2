// The software rasterizer: pure functions over a pixel surface and a clip
// rectangle. Knows nothing of handles, windows or threads.
//
// Conventions
// - Pixels are 32-bit values 0x00RRGGBB (bytes in memory: blue, green, red,
//   unused).
// - Coordinates are device pixels as 64-bit integers, so callers can pass
//   logical coordinates plus an origin without overflow. Every function clips
//   before it iterates: its work is bounded by the pixels that can change,
//   never by the size of the coordinates.
// - `clip` is half-open and already lies inside the surface (callers
//   intersect it with the surface bounds; see clip_to_surface).
// - Boxes of curves (Box) include both corners: a circle of radius r around
//   (x, y) has the box (x - r, y - r, x + r, y + r) and spans 2r + 1 pixels.
#pragma once

#include <cstdint>
#include <vector>

namespace tw::raster {

struct Surface {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0; // in pixels
    uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

// Half-open rectangle of device pixels.
struct IRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
};

struct Point64 {
    int64_t x = 0, y = 0;
};

// Rectangle with both corners included (curves, Rectangle outlines).
struct Box {
    int64_t left = 0, top = 0, right = 0, bottom = 0;
};

IRect clip_to_surface(const Surface& s, const IRect* clip);

enum class Mix : uint8_t { Copy, Xor };

// What covered pixels become. A solid paint writes `one` everywhere. A
// patterned paint is an 8 x 8 two-colour pattern anchored at device (0, 0):
// pixel (x, y) takes `one` where bit (7 - (x & 7)) of rows[y & 7] is set and
// `zero` where it is clear. The mix combines the value with the pixel.
struct Paint {
    uint32_t one = 0;
    uint32_t zero = 0;
    bool patterned = false;
    uint8_t rows[8] = {};
    Mix mix = Mix::Copy;
    static Paint solid(uint32_t v, Mix m = Mix::Copy) {
        Paint p;
        p.one = v;
        p.mix = m;
        return p;
    }
};

// Geometric pen: width in pixels (< 1 draws as 1), square end caps, bevel
// joins. `dashes` alternates dash and gap lengths, starting with a dash; an
// empty list is a solid pen. A dash of length d covers d + 1 pixels of a
// one-pixel line (its caps add half a pixel at each end); a gap of g leaves
// g - 1 pixels; the pattern restarts at every call and runs on across the
// segments of one call.
struct Pen {
    int64_t width = 1;
    std::vector<uint32_t> dashes;
};

// Fills pixels [x0, x1) of row y; the caller has clipped the span.
void paint_span(const Surface& s, int y, int x0, int x1, const Paint& p);

// Fill of the half-open rectangle r.
void fill_rect(const Surface& s, const IRect& clip, int64_t left, int64_t top, int64_t right,
               int64_t bottom, const Paint& p);

void set_pixel(const Surface& s, const IRect& clip, int64_t x, int64_t y, uint32_t v);

// Lines and outlines.
// A one-pixel line steps pixel by pixel and leaves out its last point; a
// zero-length segment draws its cap (one pixel, or a w x w square). Wide
// lines are filled outlines in which every pixel is touched once, so XOR
// drawing twice restores.
// - One-pixel stepping: step i of a segment lies i pixels along the major
//   axis, the minor offset rounded to nearest (halves away from the start);
//   clipping keeps exactly the steps of the unclipped line. Dash positions
//   count these steps. With XOR, a path that visits a pixel more than once
//   still toggles it once per call.
// - Wide pens (width w > 1): pixel (x, y) is covered when the point (x, y)
//   lies in the stroke; on an edge it counts when the edge faces left or up,
//   so across an axis-parallel line width w covers offsets -(w / 2) ..
//   (w - 1) / 2. Square caps end the path and every dash; interior vertices
//   inside a dash get bevel joins. Dash positions run along the Euclidean
//   length of the path.
// - Gaps that the caps close (g <= w) join their dashes; a list of odd length
//   is used twice over.
// - Coordinates saturate at +-2^40 and widths at 2^44 (see clip.h): far
//   beyond any int argument plus an origin.
void polyline(const Surface& s, const IRect& clip, const Point64* pts, int64_t n, const Pen& pen,
              const Paint& p);

// Rectangle outline through both corners, optionally filled inside with
// `fill` (interior pixels only, never overlapping the outline). Corners in
// either order. A wide pen strokes the closed outline with joins at all four
// corners. Without a pen the fill covers the whole box, corners included.
void rectangle(const Surface& s, const IRect& clip, const Box& box, const Pen* pen,
               const Paint* pen_paint, const Paint* fill);

// Curves inscribed in `box`. The arc runs counter-clockwise on the screen
// from the ray through `start` to the ray through `end`; equal points give the
// whole ellipse. Curves are symmetric about the box centre.
// Dashed curves: a one-pixel pen counts one step per outline pixel in
// drawing order (counter-clockwise from the arc's first pixel; for ellipse()
// from the right end of the horizontal axis); a wide pen measures the arc
// length of the curve through the box's extreme pixel centres, each dash cut
// along rays from the centre and reaching half the pen width beyond its ends.
// Pie outlines run the pattern on along the end radius to the centre and out
// along the start radius. Fills leave out the whole outline, gaps included.
void arc(const Surface& s, const IRect& clip, const Box& box, Point64 start, Point64 end,
         const Pen& pen, const Paint& p);
// Filled ellipse with outline; pen or fill may be null to skip that part.
void ellipse(const Surface& s, const IRect& clip, const Box& box, const Pen* pen,
             const Paint* pen_paint, const Paint* fill);
// Wedge from the centre: arc as above plus both radii, filled inside.
void pie(const Surface& s, const IRect& clip, const Box& box, Point64 start, Point64 end,
         const Pen* pen, const Paint* pen_paint, const Paint* fill);

// Closed polygon, filled with the alternate (even-odd) rule at pixel centres,
// then outlined. n < 2 draws nothing.
void polygon(const Surface& s, const IRect& clip, const Point64* pts, int64_t n, const Pen* pen,
             const Paint* pen_paint, const Paint* fill);

// Span-based flood fill from (x, y) of the area bounded by pixels equal to
// `border`. Iterative, memory bounded by the area. False when the seed lies
// outside the clip or on the border colour.
bool flood_fill(const Surface& s, const IRect& clip, int64_t x, int64_t y, uint32_t border,
                const Paint& p);

// What remains of a block transfer of w x h pixels from (sx, sy) of `src`
// (none for fills) to (dx, dy) once cut to `dst_clip` and to the source's
// bounds, and the row order that is safe when both share pixels.
struct Block {
    int dx = 0, dy = 0, sx = 0, sy = 0, w = 0, h = 0;
    bool same = false;      // source and destination share pixels
    bool bottom_up = false; // rows must go last row first
    int row(int k) const { return bottom_up ? h - 1 - k : k; }
};
// False when nothing remains. Any offsets and sizes are taken; w or h <= 0
// is nothing.
bool clip_block(const Surface& dst, const IRect& dst_clip, int64_t dx, int64_t dy,
                const Surface* src, int64_t sx, int64_t sy, int64_t w, int64_t h, Block& out);

// The pixels of block `b` of `src` onto `dst`, each through a table of 16
// colours chosen by its low four bits: pages of colour numbers shown through
// a palette. The source may be the destination itself, at the same place.
void copy_through_table(const Surface& dst, const Surface& src, const Block& b,
                        const uint32_t table[16]);

// Plain copy of a w x h block (clipped against both surfaces).
void copy_rect(const Surface& dst, int64_t dx, int64_t dy, const Surface& src, int64_t sx,
               int64_t sy, int64_t w, int64_t h);

} // namespace tw::raster
