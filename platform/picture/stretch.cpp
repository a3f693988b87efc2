#include "picture/stretch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace tw::picture {
namespace {

// Weights of one destination pixel sum to this.
constexpr uint32_t kOne = 4096;

struct Tap {
    int index;
    uint32_t weight;
};

// The source pixels behind each visible destination pixel along one axis.
struct Axis {
    bool nearest = true;
    std::vector<int> index;      // nearest: one source index per pixel
    std::vector<uint32_t> first; // box: taps of pixel i are [first[i], first[i + 1])
    std::vector<Tap> taps;
    int lo = 0, hi = 0; // source indices used: [lo, hi)
};

// Destination pixels [c0, c1) of the span starting at d0 of `len` pixels,
// showing source [s0, s1) of a picture side of `size` pixels.
Axis make_axis(double s0, double s1, int64_t d0, int64_t len, int c0, int c1, int size) {
    Axis a;
    const double step = (s1 - s0) / static_cast<double>(len);
    const int n = c1 - c0;
    a.lo = size;
    a.hi = 0;
    auto clamp_index = [size](double v) {
        return static_cast<int>(std::clamp(std::floor(v), 0.0, static_cast<double>(size - 1)));
    };
    if (std::fabs(step) <= 1.0) {
        a.index.resize(static_cast<size_t>(n));
        for (int p = c0; p < c1; ++p) {
            const double i = static_cast<double>(p - d0);
            const int j = clamp_index(s0 + (i + 0.5) * step);
            a.index[static_cast<size_t>(p - c0)] = j;
            a.lo = std::min(a.lo, j);
            a.hi = std::max(a.hi, j + 1);
        }
        return a;
    }
    a.nearest = false;
    a.first.reserve(static_cast<size_t>(n) + 1);
    for (int p = c0; p < c1; ++p) {
        a.first.push_back(static_cast<uint32_t>(a.taps.size()));
        const double i = static_cast<double>(p - d0);
        double lo = s0 + i * step, hi = s0 + (i + 1) * step;
        if (lo > hi) std::swap(lo, hi);
        lo = std::clamp(lo, 0.0, static_cast<double>(size));
        hi = std::clamp(hi, 0.0, static_cast<double>(size));
        if (hi - lo < 1e-9) {
            const int j = clamp_index(lo);
            a.taps.push_back({j, kOne});
            a.lo = std::min(a.lo, j);
            a.hi = std::max(a.hi, j + 1);
            continue;
        }
        // Cumulative coverage in whole units, so the weights sum exactly.
        auto cover = [&](double t) {
            return static_cast<uint32_t>(std::lround((t - lo) / (hi - lo) * kOne));
        };
        const int j0 = clamp_index(lo);
        const int j1 = std::max(j0 + 1, static_cast<int>(std::ceil(hi)));
        for (int j = j0; j < j1; ++j) {
            const uint32_t w = cover(std::min(hi, j + 1.0)) - cover(std::max(lo, double(j)));
            if (w) a.taps.push_back({j, w});
        }
        a.lo = std::min(a.lo, j0);
        a.hi = std::max(a.hi, j1);
    }
    a.first.push_back(static_cast<uint32_t>(a.taps.size()));
    return a;
}

inline uint32_t blend(uint32_t src, uint32_t dst) {
    const uint32_t a = src >> 24;
    if (a == 255) return src & 0xFFFFFFu;
    if (a == 0) return dst;
    const uint32_t inv = 255 - a;
    auto mix = [&](int shift) {
        const uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        return std::min<uint32_t>(255, s + (d * inv + 127) / 255) << shift;
    };
    return mix(16) | mix(8) | mix(0);
}

void draw_nearest(const raster::Surface& dst, const raster::IRect& v, const Image& img,
                  const Axis& ax, const Axis& ay) {
    const int n = v.right - v.left;
    const bool contiguous = ax.hi - ax.lo == n && ax.index.front() == ax.lo &&
                            std::is_sorted(ax.index.begin(), ax.index.end());
    int previous = -1;
    for (int y = v.top; y < v.bottom; ++y) {
        const int sy = ay.index[static_cast<size_t>(y - v.top)];
        uint32_t* out = dst.row(y) + v.left;
        if (!img.alpha && sy == previous) {
            std::memcpy(out, dst.row(y - 1) + v.left, sizeof(uint32_t) * static_cast<size_t>(n));
            continue;
        }
        previous = sy;
        const uint32_t* in = img.row(sy);
        if (img.alpha) {
            for (int i = 0; i < n; ++i)
                out[i] = blend(in[ax.index[static_cast<size_t>(i)]], out[i]);
        } else if (contiguous) {
            in += ax.lo;
            for (int i = 0; i < n; ++i)
                out[i] = in[i] & 0xFFFFFFu;
        } else {
            const int* index = ax.index.data();
            for (int i = 0; i < n; ++i)
                out[i] = in[index[i]] & 0xFFFFFFu;
        }
    }
}

// Calls f(tap) for the taps of pixel i; a nearest axis has one tap of full
// weight.
template <class F> inline void for_taps(const Axis& a, size_t i, F f) {
    if (a.nearest) {
        f(Tap{a.index[i], kOne});
        return;
    }
    for (uint32_t k = a.first[i]; k < a.first[i + 1]; ++k)
        f(a.taps[k]);
}

// Separable filter: each destination row first sums its source rows over the
// columns in use, then each pixel sums its columns.
void draw_filtered(const raster::Surface& dst, const raster::IRect& v, const Image& img,
                   const Axis& ax, const Axis& ay) {
    const int cols = ax.hi - ax.lo;
    std::vector<uint32_t> acc(static_cast<size_t>(cols) * 4);
    for (int y = v.top; y < v.bottom; ++y) {
        std::fill(acc.begin(), acc.end(), 0u);
        const uint32_t m = static_cast<uint32_t>(acc.size());
        for_taps(ay, static_cast<size_t>(y - v.top), [&](const Tap& t) {
            const auto* in = reinterpret_cast<const uint8_t*>(img.row(t.index) + ax.lo);
            uint32_t* a = acc.data();
            const uint32_t w = t.weight;
            for (uint32_t k = 0; k < m; ++k)
                a[k] += w * in[k];
        });
        uint32_t* out = dst.row(y);
        for (int x = v.left; x < v.right; ++x) {
            uint32_t sum[4] = {0, 0, 0, 0};
            for_taps(ax, static_cast<size_t>(x - v.left), [&](const Tap& t) {
                const uint32_t* a = acc.data() + static_cast<size_t>(t.index - ax.lo) * 4;
                for (int c = 0; c < 4; ++c)
                    sum[c] += t.weight * (a[c] >> 4);
            });
            uint32_t p = 0;
            for (int c = 0; c < 4; ++c)
                p |= std::min<uint32_t>(255, (sum[c] + (1u << 19)) >> 20) << (8 * c);
            out[x] = img.alpha ? blend(p, out[x]) : p & 0xFFFFFFu;
        }
    }
}

} // namespace

void draw_image(const raster::Surface& dst, const raster::IRect& clip, int64_t x, int64_t y,
                int64_t w, int64_t h, const Image& img, const SourceRect& src) {
    if (w <= 0 || h <= 0 || img.width <= 0 || img.height <= 0) return;
    raster::IRect v;
    v.left = static_cast<int>(std::clamp<int64_t>(x, clip.left, clip.right));
    v.right = static_cast<int>(std::clamp<int64_t>(x + w, clip.left, clip.right));
    v.top = static_cast<int>(std::clamp<int64_t>(y, clip.top, clip.bottom));
    v.bottom = static_cast<int>(std::clamp<int64_t>(y + h, clip.top, clip.bottom));
    if (v.empty()) return;
    const Axis ax = make_axis(src.x0, src.x1, x, w, v.left, v.right, img.width);
    const Axis ay = make_axis(src.y0, src.y1, y, h, v.top, v.bottom, img.height);
    if (ax.nearest && ay.nearest)
        draw_nearest(dst, v, img, ax, ay);
    else
        draw_filtered(dst, v, img, ax, ay);
}

} // namespace tw::picture
