#include "raster/curve_dash_walk.h"

#include <algorithm>
#include <vector>

namespace tw::raster::curve {

namespace {

constexpr int64_t kMaxPeriod = 4096;

} // namespace

bool can_walk_outline(const Box& box, const IRect& clip, const DashPattern& dash, const Paint& p) {
    return !p.patterned && !dash.solid() && dash.period() <= kMaxPeriod && box.left >= clip.left &&
           box.right < clip.right && box.top >= clip.top && box.bottom < clip.bottom;
}

void walk_dashed_outline(const Surface& s, const Box& box, const ConicRing& ring, int64_t first,
                         int64_t count, int64_t size, const DashPattern& dash, const Paint& p) {
    const int64_t period = dash.period();
    std::vector<uint8_t> on(static_cast<size_t>(period), 0);
    dash.for_each(0, period - 1, [&](int64_t a, int64_t b) {
        for (int64_t i = std::max<int64_t>(a, 0); i <= std::min(b, period - 1); ++i)
            on[static_cast<size_t>(i)] = 1;
    });
    const int64_t w = box.right - box.left, h = box.bottom - box.top;
    const bool pw0 = (w & 1) == 0, ph0 = (h & 1) == 0;
    const int64_t top_i = h >> 1;
    const int64_t cl = ring.centre_left(), cr = ring.centre_right();
    auto k = [&](int64_t i) { return i > top_i ? -1 : ring.outer_extent(box.top + top_i - i); };
    auto low = [&](int64_t i) { return std::min(k(i) - 1, k(i + 1)) + 1; };
    auto upper = [&](int64_t i) { return box.top + top_i - i; };
    auto lower = [&](int64_t i) { return box.bottom - top_i + i; };

    // step = position - first, kept with its phase in the pattern
    int64_t step = first == 0 ? 0 : size - first, phase = step % period;
    const uint32_t v = p.one;
    const bool xor_mix = p.mix == Mix::Xor;
    auto put = [&](int64_t x, int64_t y) {
        if (step < count && on[static_cast<size_t>(phase)]) {
            uint32_t& px = s.row(static_cast<int>(y))[x];
            px = xor_mix ? px ^ v : v;
        }
        if (++step == size)
            step = 0, phase = 0;
        else if (++phase == period)
            phase = 0;
    };
    // upper right, from the axis up, leaving the vertical axis to the next
    for (int64_t i = 0; i <= top_i; ++i)
        for (int64_t j = k(i), l = std::max<int64_t>(low(i), pw0 ? 1 : 0); j >= l; --j)
            put(cr + j, upper(i));
    if (pw0 && ph0 && (k(0) == 0 || top_i == 0)) put(cl, upper(0)); // the centre pixel
    // upper left, down to the axis (the horizontal axis goes to the next)
    const int64_t last_row = ph0 ? 1 : 0;
    for (int64_t i = top_i; i >= last_row; --i)
        for (int64_t j = low(i), kk = k(i); j <= kk; ++j)
            put(cl - j, upper(i));
    // lower left, from the axis down
    for (int64_t i = 0; i <= top_i; ++i)
        for (int64_t j = k(i), l = std::max<int64_t>(low(i), pw0 ? 1 : 0); j >= l; --j)
            put(cl - j, lower(i));
    // lower right, up to the axis
    for (int64_t i = top_i; i >= last_row; --i)
        for (int64_t j = low(i), kk = k(i); j <= kk; ++j)
            put(cr + j, lower(i));
}

} // namespace tw::raster::curve
