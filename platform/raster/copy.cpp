/*
 * Cuts a requested block copy down to the pixels present on both surfaces, then moves them row by
 * row. clip_block turns 64-bit coordinates into an int-sized Block and notes whether both ends
 * share one pixel buffer; copy_rect takes its row order from that Block, so an overlapping copy
 * reads rows before overwriting them.
 */
#include "raster/raster.h"
#include "raster/wide_int.h"

#include <algorithm>
#include <cstring>

namespace tw::raster {

bool clip_block(const Surface& dst, const IRect& dst_clip, int64_t dx, int64_t dy,
                const Surface* src, int64_t sx, int64_t sy, int64_t w, int64_t h, Block& out) {
    if (w <= 0 || h <= 0) return false;
    // 128-bit: the offsets may be anything. One axis: cut the start to the
    // destination's clip and the source's first pixel, the length to both
    // ends.
    using I = i128;
    auto trim = [](int64_t d, int64_t s, int64_t n, int lo, int hi, bool has_src, int slim,
                   int& d_out, int& s_out, int& n_out) {
        I d0 = d, s0 = s, n0 = n;
        // Both starts move by the same cut, which keeps source and destination pixels paired: d =
        // -3, s = 0, n = 10 with lo = 0, hi = 5, slim = 8 cuts 3, giving d = 0, s = 3 and n =
        // min(7, 5, 5) = 5.
        I cut = std::max<I>(I(0), I(lo) - d0);
        if (has_src) cut = std::max<I>(cut, -s0);
        d0 += cut;
        s0 += cut;
        n0 -= cut;
        n0 = std::min<I>(n0, I(hi) - d0);
        if (has_src) n0 = std::min<I>(n0, I(slim) - s0);
        if (n0 <= 0) return false;
        // A length above zero puts the starts within int bounds, so these casts lose nothing.
        d_out = static_cast<int>(d0);
        s_out = has_src ? static_cast<int>(s0) : 0;
        n_out = static_cast<int>(n0);
        return true;
    };
    const int left = std::max(dst_clip.left, 0), right = std::min(dst_clip.right, dst.width);
    const int top = std::max(dst_clip.top, 0), bottom = std::min(dst_clip.bottom, dst.height);
    Block b;
    if (!trim(dx, sx, w, left, right, src != nullptr, src ? src->width : 0, b.dx, b.sx, b.w) ||
        !trim(dy, sy, h, top, bottom, src != nullptr, src ? src->height : 0, b.dy, b.sy, b.h))
        return false;
    b.same = src && src->pixels && src->pixels == dst.pixels;
    // When a block moves down its own surface, the last row must go first, or source rows would be
    // overwritten before being read.
    b.bottom_up = b.same && b.dy > b.sy;
    out = b;
    return true;
}

void copy_rect(const Surface& dst, int64_t dx, int64_t dy, const Surface& src, int64_t sx,
               int64_t sy, int64_t w, int64_t h) {
    if (!dst.pixels || !src.pixels) return;
    Block b;
    if (!clip_block(dst, IRect{0, 0, dst.width, dst.height}, dx, dy, &src, sx, sy, w, h, b)) return;
    const size_t bytes = static_cast<size_t>(b.w) * sizeof(uint32_t);
    for (int i = 0; i < b.h; ++i) {
        const int k = b.row(i);
        // memmove: a block moved sideways on one surface overlaps itself
        std::memmove(dst.row(b.dy + k) + b.dx, src.row(b.sy + k) + b.sx, bytes);
    }
}

} // namespace tw::raster
