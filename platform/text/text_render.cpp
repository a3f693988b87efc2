#include "text/text_render.h"

#include <algorithm>

namespace tw::text {

namespace {

// Device rectangle of the local rectangle [a0, a1) x [b0, b1) (a along the
// text, b down across it) for a cell whose local origin is at (x, y).
struct Rect64 {
    int64_t left, top, right, bottom;
};

Rect64 to_device(int turns, int64_t x, int64_t y, int64_t a0, int64_t a1, int64_t b0, int64_t b1) {
    switch (turns) {
    case 1:
        return {x + b0, y - a1, x + b1, y - a0};
    case 2:
        return {x - a1, y - b1, x - a0, y - b0};
    case 3:
        return {x - b1, y + a0, x - b0, y + a1};
    default:
        return {x + a0, y + b0, x + a1, y + b1};
    }
}

// The range of `a` whose pixels can fall inside the clip.
void visible_along(int turns, int64_t x, int64_t y, const raster::IRect& clip, int64_t& a0,
                   int64_t& a1) {
    switch (turns) {
    case 1:
        a0 = y - clip.bottom;
        a1 = y - clip.top;
        break;
    case 2:
        a0 = x - clip.right;
        a1 = x - clip.left;
        break;
    case 3:
        a0 = clip.top - y;
        a1 = clip.bottom - y;
        break;
    default:
        a0 = clip.left - x;
        a1 = clip.right - x;
        break;
    }
}

void fill(const raster::Surface& s, const raster::IRect& clip, const Rect64& r, uint32_t v) {
    const int64_t l = std::max<int64_t>(r.left, clip.left);
    const int64_t rt = std::min<int64_t>(r.right, clip.right);
    const int64_t t = std::max<int64_t>(r.top, clip.top);
    const int64_t b = std::min<int64_t>(r.bottom, clip.bottom);
    if (l >= rt || t >= b) return;
    for (int64_t yy = t; yy < b; ++yy) {
        uint32_t* row = s.row(static_cast<int>(yy));
        std::fill(row + l, row + rt, v);
    }
}

bool inside(const Rect64& r, const raster::IRect& clip) {
    return r.left >= clip.left && r.top >= clip.top && r.right <= clip.right &&
           r.bottom <= clip.bottom;
}

} // namespace

int quarter_turns(int64_t escapement) {
    // Nearest multiple of 900, rounding halves up; floor division keeps
    // negative angles right.
    int64_t q = escapement + 450;
    q = (q >= 0 ? q / 900 : -((-q + 899) / 900));
    return static_cast<int>(((q % 4) + 4) % 4);
}

Direction direction_of(int turns) {
    switch (turns) {
    case 1:
        return {0, -1, 1, 0};
    case 2:
        return {-1, 0, 0, -1};
    case 3:
        return {0, 1, -1, 0};
    default:
        return {1, 0, 0, 1};
    }
}

int64_t text_advance(const SizedFace& face, const unsigned char* text, size_t n) {
    int64_t w = 0;
    for (size_t i = 0; i < n; ++i)
        w += face.glyph(text[i]).advance;
    return w;
}

void render_text(const raster::Surface& s, const raster::IRect& clip, const SizedFace& face,
                 const TextPlacement& at, const unsigned char* text, size_t n, bool opaque,
                 uint32_t background, uint32_t color) {
    if (clip.empty() || !s.pixels) return;
    const int turns = at.turns;
    if (opaque) {
        const Rect64 cell =
            to_device(turns, at.cell_x, at.cell_y, 0, at.width, 0, face.cell_height());
        raster::fill_rect(s, clip, cell.left, cell.top, cell.right, cell.bottom,
                          raster::Paint::solid(background));
    }
    int64_t vis0 = 0, vis1 = 0;
    visible_along(turns, at.cell_x, at.cell_y, clip, vis0, vis1);
    // Ink can start left of the pen by less than a glyph's size: once the pen
    // is this far past the visible part, no later glyph can show.
    const int64_t slack = 2 * (static_cast<int64_t>(face.cell_height()) + face.max_char_width());
    int64_t pen = 0;
    for (size_t i = 0; i < n; ++i) {
        const Glyph& g = face.glyph(text[i]);
        if (!g.runs.empty() && pen + g.ink_x1 > vis0 && pen + g.ink_x0 < vis1) {
            const Rect64 ink = to_device(turns, at.cell_x, at.cell_y, pen + g.ink_x0,
                                         pen + g.ink_x1, g.ink_y0, g.ink_y1);
            if (turns == 0 && inside(ink, clip)) {
                // The common case: upright and wholly visible, no clipping.
                const int64_t origin = at.cell_y * s.stride + at.cell_x + pen;
                for (const GlyphRun& r : g.runs) {
                    uint32_t* first = s.pixels + (origin + int64_t{r.y} * s.stride + r.x0);
                    std::fill(first, first + (r.x1 - r.x0), color);
                }
            } else {
                for (const GlyphRun& r : g.runs)
                    fill(s, clip,
                         to_device(turns, at.cell_x, at.cell_y, pen + r.x0, pen + r.x1, r.y,
                                   r.y + 1),
                         color);
            }
        }
        pen += g.advance;
        if (pen - slack >= vis1) break;
    }
}

} // namespace tw::text
