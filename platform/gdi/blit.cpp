// Block transfers: BitBlt, StretchBlt (nearest neighbour) and PatBlt.
#include "gdi/blit_rop.h"
#include "gdi/fill_figure.h"
#include "raster/wide_int.h"

#include "tw/kernel.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tw::gdi {
namespace {

// The colour bits of a pixel. Comparisons mask with it so that the top byte has no say in them.
constexpr uint32_t kRgb = 0x00FFFFFF;

// Only a memory context with a 1-bit bitmap selected counts as monochrome.
bool is_mono(const Dc& dc) {
    if (!dc.memory || !dc.bitmap) return false;
    BitmapObj* bm = bitmap_from(dc.bitmap);
    return bm && bm->bpp == 1;
}

// Converts source pixels between monochrome and colour as the two contexts
// need: mono 0 bits become the destination's text colour and 1 bits its
// background colour; colour pixels equal to the source's background colour
// become white in a mono destination, all others black.
struct Conversion {
    // When both sides are monochrome or both are colour, the kind stays None and pixels pass
    // unchanged.
    enum Kind { None, MonoToColour, ColourToMono } kind = None;
    uint32_t text = 0, bk = 0, src_bk = 0;
    Conversion(const Dc& dst, const Dc& src) {
        bool ms = is_mono(src), md = is_mono(dst);
        if (ms && !md) {
            kind = MonoToColour;
            text = pixel_from_colorref(dst.text_color);
            bk = pixel_from_colorref(dst.bk_color);
        } else if (!ms && md) {
            kind = ColourToMono;
            src_bk = pixel_from_colorref(src.bk_color);
        }
    }
    uint32_t operator()(uint32_t v) const {
        switch (kind) {
        case MonoToColour:
            return (v & kRgb) == kRgb ? bk : text;
        case ColourToMono:
            return (v & kRgb) == src_bk ? kRgb : 0;
        default:
            return v;
        }
    }
};

PatternRow pattern_row(const Dc& dc, int y) {
    PatternRow row;
    if (!has_brush(dc)) return row;
    raster::Paint p = brush_paint_with(dc, *dc.brush_obj, raster::Mix::Copy);
    row.one = p.one;
    row.zero = p.zero;
    row.patterned = p.patterned;
    row.bits = p.rows[y & 7];
    return row;
}

// One buffer per thread, kept between calls to save allocations. Its content is valid only until
// the next blit on the same thread.
std::vector<uint32_t>& row_buffer() {
    thread_local std::vector<uint32_t> buffer;
    return buffer;
}

// [lo, hi) of a span starting at `origin` with extent `extent`; a negative
// extent runs back from the origin pixel.
void span_of(int64_t origin, int64_t extent, int64_t& lo, int64_t& hi) {
    if (extent >= 0) {
        lo = origin;
        hi = origin + extent;
    } else {
        // Origin 10 with extent -3 gives [8, 11), the pixels 8, 9 and 10. The origin pixel belongs
        // to the span in both directions.
        lo = origin + extent + 1;
        hi = origin + 1;
    }
}

// Transfers a block of the same size on both sides, in device coordinates; w and h must not be
// negative. A null src means the operation reads no source, as for PatBlt. A block that is clipped
// away entirely counts as success.
bool blit(Dc& dst, raster::Point64 d, int64_t w, int64_t h, Dc* src, raster::Point64 s,
          uint8_t code) {
    raster::Block b;
    if (!raster::clip_block(dst.surface, dst.clip, d.x, d.y, src ? &src->surface : nullptr, s.x,
                            s.y, w, h, b))
        return true;
    std::optional<Conversion> conv;
    if (src) conv.emplace(dst, *src);
    // Rows of one surface overlap themselves when moved sideways: each goes
    // through the buffer, as do converted rows.
    const bool copy_first = src && (b.same || conv->kind != Conversion::None);
    const bool patterned = rop_uses_pattern(code);
    std::vector<uint32_t>& tmp = row_buffer();
    if (copy_first) tmp.resize(static_cast<size_t>(b.w));
    for (int i = 0; i < b.h; ++i) {
        // The block decides the order in which rows are visited. The same k must be used for
        // source and destination, or rows would be paired wrongly.
        const int k = b.row(i), y = b.dy + k;
        uint32_t* drow = dst.surface.row(y) + b.dx;
        const uint32_t* srow = nullptr;
        if (src) {
            srow = src->surface.row(b.sy + k) + b.sx;
            if (copy_first) {
                // With kind None the conversion returns its input, so this loop also serves as the
                // plain copy for moves within one surface.
                for (int j = 0; j < b.w; ++j)
                    tmp[static_cast<size_t>(j)] = (*conv)(srow[j]);
                srow = tmp.data();
            }
        }
        // b.dx is passed on so that the pattern keeps its place on the surface wherever the
        // clipped block begins.
        rop_row(code, drow, srow, b.w, patterned ? pattern_row(dst, y) : PatternRow{}, b.dx);
    }
    return true;
}

// Scales by picking one source pixel for each destination pixel, row by row. Extents may be
// negative here, and the image is mirrored on an axis only when the two signs differ. Parts of the
// destination whose source lies outside the source surface are left as they were.
bool stretch(Dc& dst, int64_t xd, int64_t yd, int64_t wd, int64_t hd, Dc& src, int64_t xs,
             int64_t ys, int64_t ws, int64_t hs, uint8_t code) {
    int64_t dl, dr, dt, db, sl, sr, st, sb;
    span_of(xd, wd, dl, dr);
    span_of(yd, hd, dt, db);
    span_of(xs, ws, sl, sr);
    span_of(ys, hs, st, sb);
    int64_t dw = dr - dl, dh = db - dt, sw = sr - sl, sh = sb - st;
    // An empty destination is a success with nothing to draw, while an empty source fails, as
    // there is no pixel to sample.
    if (dw == 0 || dh == 0) return true;
    if (sw == 0 || sh == 0) return false;
    bool flip_x = (wd < 0) != (ws < 0), flip_y = (hd < 0) != (hs < 0);
    const raster::IRect& c = dst.clip;
    // Only the clip rectangle bounds the writes below, so it must lie inside the destination
    // surface.
    int64_t x0 = std::max<int64_t>(dl, c.left), x1 = std::min<int64_t>(dr, c.right);
    int64_t y0 = std::max<int64_t>(dt, c.top), y1 = std::min<int64_t>(db, c.bottom);
    if (x0 >= x1 || y0 >= y1) return true;
    // Source index of destination index i of n, sampling pixel centres.
    auto sample = [](int64_t i, int64_t n, int64_t m, bool flip) {
        // Since 2i + 1 is less than 2n, the result stays below m. Stretching 2 pixels to 4 gives
        // the indices 0, 0, 1, 1, and flipped 1, 1, 0, 0.
        auto j = static_cast<int64_t>((raster::i128(2 * i + 1) * m) / (2 * n));
        return flip ? m - 1 - j : j;
    };
    const raster::Surface& ss = src.surface;
    // The column mapping is the same for every row, so it is worked out once.
    std::vector<int64_t> columns(static_cast<size_t>(x1 - x0));
    for (int64_t x = x0; x < x1; ++x)
        columns[static_cast<size_t>(x - x0)] = sl + sample(x - dl, dw, sw, flip_x);
    Conversion conv(dst, src);
    std::vector<uint32_t> row(columns.size());
    for (int64_t y = y0; y < y1; ++y) {
        int64_t sy = st + sample(y - dt, dh, sh, flip_y);
        if (sy < 0 || sy >= ss.height) continue;
        const uint32_t* srow = ss.row(static_cast<int>(sy));
        uint32_t* drow = dst.surface.row(static_cast<int>(y));
        PatternRow pat = pattern_row(dst, static_cast<int>(y));
        // Runs of columns whose source lies inside the source surface.
        size_t i = 0;
        while (i < columns.size()) {
            while (i < columns.size() && (columns[i] < 0 || columns[i] >= ss.width))
                ++i;
            size_t j = i;
            while (j < columns.size() && columns[j] >= 0 && columns[j] < ss.width) {
                row[j] = conv(srow[columns[j]]);
                ++j;
            }
            if (j > i)
                rop_row(code, drow + x0 + static_cast<int64_t>(i), row.data() + i,
                        static_cast<int>(j - i), pat, x0 + static_cast<int64_t>(i));
            // The run ended at a column outside the source or at the end of the row; the next turn
            // skips on from there.
            i = j;
        }
    }
    return true;
}

} // namespace
} // namespace tw::gdi

using namespace tw::gdi;

namespace tw {

// The source context is looked up only when the operation reads it, so hdcSrc may be null for the
// others.
BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop) {
    Dc* dst = dc_from(hdc);
    if (!dst) return FALSE;
    uint8_t code = rop_code(rop);
    Dc* src = nullptr;
    if (rop_uses_source(code)) {
        src = dc_from(hdcSrc);
        if (!src) return FALSE;
        // The sink gets the logical coordinates as given, before negative sizes are turned around.
        if (dst->sink) return dst->sink->stretch_blt(*dst, x, y, cx, cy, *src, x1, y1, cx, cy, rop);
    }
    int64_t w = cx, h = cy, sx = x1, sy = y1, dx = x, dy = y;
    // A negative size is made positive by moving both origins back by the same amount, which keeps
    // the pixels paired: x 10 with width -3 covers 7 to 9.
    if (w < 0) {
        dx += w;
        sx += w;
        w = -w;
    }
    if (h < 0) {
        dy += h;
        sy += h;
        h = -h;
    }
    tw::raster::Point64 d = to_device(*dst, dx, dy);
    tw::raster::Point64 s = src ? to_device(*src, sx, sy) : tw::raster::Point64{};
    return blit(*dst, d, w, h, src, s, code) ? TRUE : FALSE;
}

// Copies the same rectangle from one context to the other in device pixels, without going through
// to_device.
BOOL WINAPI TwCopyDeviceRect(HDC hdc, const RECT* r, HDC hdcSrc) {
    Dc* dst = dc_from(hdc);
    Dc* src = dc_from(hdcSrc);
    if (!dst || !src || !r) return FALSE;
    // Widened first, as the difference of two LONGs may not fit in one.
    const int64_t w = int64_t{r->right} - r->left, h = int64_t{r->bottom} - r->top;
    if (w <= 0 || h <= 0) return TRUE;
    if (dst->sink) return FALSE; // printers take logical coordinates only
    return blit(*dst, {r->left, r->top}, w, h, src, {r->left, r->top}, rop_code(SRCCOPY)) ? TRUE
                                                                                          : FALSE;
}

BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc,
                       int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop) {
    Dc* dst = dc_from(hdcDest);
    if (!dst) return FALSE;
    uint8_t code = rop_code(rop);
    // Without a source there is nothing to scale, so the source arguments are not looked at.
    if (!rop_uses_source(code)) return PatBlt(hdcDest, xDest, yDest, wDest, hDest, rop);
    Dc* src = dc_from(hdcSrc);
    if (!src) return FALSE;
    if (dst->sink)
        return dst->sink->stretch_blt(*dst, xDest, yDest, wDest, hDest, *src, xSrc, ySrc, wSrc,
                                      hSrc, rop);
    // Equal sizes need no sampling. Negative ones still go through stretch, because BitBlt places
    // them differently: at 10 with width -3 it covers 7 to 9, where span_of covers 8 to 10.
    if (wDest == wSrc && hDest == hSrc && wDest >= 0 && hDest >= 0)
        return BitBlt(hdcDest, xDest, yDest, wDest, hDest, hdcSrc, xSrc, ySrc, rop);
    tw::raster::Point64 d = to_device(*dst, xDest, yDest);
    tw::raster::Point64 s = to_device(*src, xSrc, ySrc);
    return stretch(*dst, d.x, d.y, wDest, hDest, *src, s.x, s.y, wSrc, hSrc, code) ? TRUE : FALSE;
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    Dc* dst = dc_from(hdc);
    if (!dst) return FALSE;
    uint8_t code = rop_code(rop);
    // There is no source to read here, so an operation that needs one is refused.
    if (rop_uses_source(code)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    int64_t dx = x, dy = y, ww = w, hh = h;
    if (ww < 0) {
        dx += ww;
        ww = -ww;
    }
    if (hh < 0) {
        dy += hh;
        hh = -hh;
    }
    return blit(*dst, to_device(*dst, dx, dy), ww, hh, nullptr, {}, code) ? TRUE : FALSE;
}

} // namespace tw
