#include "raster/conic_fast.h"

#include <algorithm>

namespace tw::raster::curve {

bool fast_conic_fits(const Box& b, const IRect& clip) {
    return b.left >= clip.left && b.right < clip.right && b.top >= clip.top &&
           b.bottom < clip.bottom && b.right - b.left < kFastConicLimit &&
           b.bottom - b.top < kFastConicLimit;
}

namespace {

// Pixels [x0, x1) of a row inside the clip.
void put(const Surface& s, int64_t y, int64_t x0, int64_t x1, const Paint& p) {
    if (x0 < x1) paint_span(s, static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1), p);
}

// The outline of a circle of radius r around `centre`, stored as v. Pixel
// (i, j) from the centre is inside when i^2 + j^2 <= r^2 + r (the walk's test
// for a box of 2r + 1 pixels), and on the outline when inside with (i + 1, j)
// or (i, j + 1) outside: a set symmetric about the diagonals, so the rows of
// one octant (j <= i) give all eight, as a midpoint loop walks them.
void thin_circle(uint32_t* centre, std::ptrdiff_t stride, int64_t r, uint32_t v) {
    const int64_t lim = r * r + r;
    // extents of rows j and j + 1
    int64_t k = r, next = r;
    while (next >= 0 && next * next > lim - 1)
        --next;
    for (int64_t j = 0; j <= k; ++j) {
        const int64_t from = std::max(std::min(next + 1, k), j);
        const std::ptrdiff_t jr = j * stride;
        for (int64_t i = from; i <= k; ++i) {
            const std::ptrdiff_t ir = i * stride;
            centre[jr + i] = centre[jr - i] = centre[-jr + i] = centre[-jr - i] = v;
            centre[ir + j] = centre[ir - j] = centre[-ir + j] = centre[-ir - j] = v;
        }
        k = next;
        const int64_t rest = lim - (j + 2) * (j + 2);
        while (next >= 0 && next * next > rest)
            --next;
    }
}

// The outline of the ellipse of a w x h box (w + 1 by h + 1 pixels), its
// centre rows at `top` and `low` (the same row when h is even) and its centre
// columns at `left` and `left + par`: calls store(upper, lower, i, X, Y) for
// each pixel of a quarter, i columns out from the centre columns on the rows
// `upper` and `lower`, at doubled offsets (X, Y) from the centre. The rows'
// extents are walk_conic_rows': at least the centre column(s), the centre
// rows the whole width. A quarter's outline is the 8-connected chain from the
// end of the centre row to the top: each step goes up, diagonally or left,
// whichever first stays inside, so the steps are exactly its pixels and no
// row is looked at twice. g is the walk's value at the current pixel; dy and
// dx its changes for Y + 2 and X - 2.
template <class Store>
void walk_quarters(uint32_t* top, uint32_t* low, std::ptrdiff_t stride, int64_t w, int64_t h,
                   Store&& store) {
    const int64_t par = w & 1;
    const int64_t p2 = (w + 1) * (w + 1), q2 = (h + 1) * (h + 1);
    const int64_t rows = h / 2; // above the centre row
    const int64_t x0 = w, y0 = h & 1;
    int64_t g = q2 * x0 * x0 + p2 * y0 * y0 - p2 * q2;
    int64_t dy = p2 * (4 * y0 + 4), dx = q2 * (4 - 4 * x0);
    const int64_t dy_step = 8 * p2, dx_step = 8 * q2;
    int64_t i = (w - par) / 2, t = 0;
    while (i >= 0) {
        store(top, low, i, 2 * i + par, y0 + 2 * t);
        const int64_t g_up = g + dy, g_diag = g_up + dx;
        const bool more = t < rows;
        const bool up = more && (g_up <= 0 || i == 0);
        const bool diag = !up && more && (g_diag <= 0 || i == 1);
        const bool rise = up || diag;
        g = up ? g_up : diag ? g_diag : g + dx;
        dy += rise ? dy_step : 0;
        dx += up ? 0 : dx_step;
        t += rise;
        i -= !up;
        top -= rise ? stride : 0;
        low += rise ? stride : 0;
    }
}

} // namespace

bool fast_thin_ellipse(const Surface& s, const IRect& clip, const Box& b, const Paint* ink,
                       const Paint* fill) {
    if (!fast_conic_fits(b, clip)) return false;
    const int64_t w = b.right - b.left, h = b.bottom - b.top, par = w & 1;
    const int64_t sum = b.top + b.bottom;
    const int64_t cl = (b.left + b.right) >> 1, cr = cl + par;
    // A solid copied outline is stored directly; values in locals, so the
    // stores cannot alias them.
    const bool direct = ink && !ink->patterned && ink->mix == Mix::Copy;
    const uint32_t v = ink ? ink->one : 0;
    uint32_t* const pixels = s.pixels;
    const std::ptrdiff_t stride = s.stride;
    if (direct && !fill && w == h && par == 0) {
        thin_circle(pixels + (sum / 2) * stride + cl, stride, w / 2, v);
        return true;
    }
    if (direct && !fill) {
        walk_quarters(pixels + (sum / 2) * stride + cl, pixels + (sum - sum / 2) * stride + cl,
                      stride, w, h,
                      [v, par](uint32_t* a, uint32_t* b, int64_t i, int64_t, int64_t) {
                          a[-i] = a[par + i] = b[-i] = b[par + i] = v;
                      });
        return true;
    }
    // Rows from the top to the centre: the extent grows towards the centre,
    // so the interior of a row is bounded by its own extent less one and the
    // row above (the row below, or the mirror at the centre, reaches as far).
    int64_t up = -1;
    walk_conic_rows(w, h, [&](int64_t y2, int64_t x) {
        const int64_t y = (y2 + sum) / 2, k = (x - par) / 2;
        const int64_t ki = std::min(k - 1, up);
        up = k;
        const int64_t y_low = sum - y; // mirror row, y itself at the one centre row
        if (fill && ki >= 0) {
            put(s, y, cl - ki, cr + ki + 1, *fill);
            if (y_low != y) put(s, y_low, cl - ki, cr + ki + 1, *fill);
        }
        if (!ink) return;
        const int64_t from = std::max<int64_t>(ki + 1, 0); // outline offsets from..k
        if (direct) {
            uint32_t* const top = pixels + y * stride;
            uint32_t* const low = pixels + y_low * stride;
            // a copy may store a pixel twice (centre row and column)
            for (int64_t i = from; i <= k; ++i)
                top[cl - i] = top[cr + i] = low[cl - i] = low[cr + i] = v;
            return;
        }
        for (const int64_t row : {y, y_low}) {
            if (ki < 0) {
                put(s, row, cl - k, cr + k + 1, *ink);
            } else {
                put(s, row, cl - k, cl - ki, *ink);
                put(s, row, cr + ki + 1, cr + k + 1, *ink);
            }
            if (row == y_low) break;
        }
    });
    return true;
}

bool fast_thin_arc(const Surface& s, const IRect& clip, const Box& b, const Sector& sector,
                   const Paint& ink) {
    if (!fast_conic_fits(b, clip) || ink.patterned || ink.mix != Mix::Copy) return false;
    const int64_t w = b.right - b.left, h = b.bottom - b.top, par = w & 1;
    const int64_t sum = b.top + b.bottom, cl = (b.left + b.right) >> 1;
    const uint32_t v = ink.one;
    // pixels on the axes come twice, which a copy does not mind
    walk_quarters(s.pixels + (sum / 2) * s.stride + cl, s.pixels + (sum - sum / 2) * s.stride + cl,
                  s.stride, w, h, [&](uint32_t* a, uint32_t* c, int64_t i, int64_t x, int64_t y) {
                      if (sector.holds_near({x, -y})) a[par + i] = v;
                      if (sector.holds_near({-x, -y})) a[-i] = v;
                      if (sector.holds_near({-x, y})) c[-i] = v;
                      if (sector.holds_near({x, y})) c[par + i] = v;
                  });
    return true;
}

} // namespace tw::raster::curve
