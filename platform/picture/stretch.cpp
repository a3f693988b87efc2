#include "picture/stretch.h"

#include "picture/stretch_rows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace tw::picture {
namespace {

// The source pixels behind each visible destination pixel along one axis.
struct Axis {
    bool nearest = true;
    std::vector<int> index; // nearest: one source index per pixel
    // Averaged: pixel i weighs `count` source pixels from start[i] with
    // weights[i * count + k], summing to kWeightOne; `count` is even.
    std::vector<int> start;
    std::vector<int16_t> weights;
    int count = 0;
    int lo = 0, hi = 0; // source indices used: [lo, hi)
};

// Destination pixels [c0, c1) of the span starting at d0 of `len` pixels,
// showing source [s0, s1) of a picture side of `size` pixels. Enlarging
// takes the nearest pixel; shrinking weighs each source pixel by the part of
// the destination pixel it covers.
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
    struct Span {
        double lo, hi;
        int j0, j1;
    };
    std::vector<Span> spans(static_cast<size_t>(n));
    for (int p = c0; p < c1; ++p) {
        const double i = static_cast<double>(p - d0);
        double lo = s0 + i * step, hi = s0 + (i + 1) * step;
        if (lo > hi) std::swap(lo, hi);
        lo = std::clamp(lo, 0.0, static_cast<double>(size));
        hi = std::clamp(hi, 0.0, static_cast<double>(size));
        const int j0 = clamp_index(lo);
        const int j1 = hi - lo < 1e-9 ? j0 + 1 : std::max(j0 + 1, static_cast<int>(std::ceil(hi)));
        spans[static_cast<size_t>(p - c0)] = {lo, hi, j0, j1};
        a.count = std::max(a.count, j1 - j0);
        a.lo = std::min(a.lo, j0);
        a.hi = std::max(a.hi, j1);
    }
    a.count += a.count % 2;
    a.start.resize(static_cast<size_t>(n));
    a.weights.assign(static_cast<size_t>(n) * a.count, 0);
    for (size_t p = 0; p < spans.size(); ++p) {
        const Span& s = spans[p];
        a.start[p] = s.j0;
        int16_t* w = a.weights.data() + p * a.count;
        if (s.hi - s.lo < 1e-9) {
            w[0] = kWeightOne;
            continue;
        }
        // Cumulative coverage in whole units, so the weights sum exactly.
        auto cover = [&](double t) {
            return static_cast<int>(std::lround((t - s.lo) / (s.hi - s.lo) * kWeightOne));
        };
        for (int j = s.j0; j < s.j1; ++j)
            w[j - s.j0] = static_cast<int16_t>(cover(std::min(s.hi, j + 1.0)) -
                                               cover(std::max(s.lo, double(j))));
    }
    return a;
}

// A nearest axis in the averaged form: one tap of full weight per pixel.
Axis averaged(const Axis& a) {
    if (!a.nearest) return a;
    Axis b;
    b.nearest = false;
    b.count = 2;
    b.start = a.index;
    b.weights.assign(a.index.size() * 2, 0);
    for (size_t i = 0; i < a.index.size(); ++i)
        b.weights[i * 2] = kWeightOne;
    b.lo = a.lo;
    b.hi = a.hi;
    return b;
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

void blend_row(uint32_t* out, const uint32_t* in, int n) {
    for (int i = 0; i < n; ++i)
        out[i] = blend(in[i], out[i]);
}

// Each distinct source row is made once; the rows that repeat it are copies.
void draw_nearest(const raster::Surface& dst, const raster::IRect& v, const Image& img,
                  const Axis& ax, const Axis& ay) {
    const int n = v.right - v.left;
    std::vector<uint32_t> row(img.alpha ? static_cast<size_t>(n) : 0);
    int previous = -1;
    for (int y = v.top; y < v.bottom; ++y) {
        const int sy = ay.index[static_cast<size_t>(y - v.top)];
        uint32_t* out = dst.row(y) + v.left;
        if (img.alpha) {
            if (sy != previous)
                gather_row(row.data(), img.row(sy), ax.index.data(), n, img.width, 0xFFFFFFFFu);
            blend_row(out, row.data(), n);
        } else if (sy == previous) {
            std::memcpy(out, dst.row(y - 1) + v.left, sizeof(uint32_t) * static_cast<size_t>(n));
        } else {
            gather_row(out, img.row(sy), ax.index.data(), n, img.width, 0xFFFFFFu);
        }
        previous = sy;
    }
}

// Separable filter: each destination row first sums its source rows over the
// columns in use, then each pixel sums its columns.
void draw_filtered(const raster::Surface& dst, const raster::IRect& v, const Image& img,
                   const Axis& ax_in, const Axis& ay_in) {
    const Axis ax = averaged(ax_in), ay = averaged(ay_in);
    const int n = v.right - v.left;
    const int cols = ax.hi - ax.lo;
    // Room for the last pixel's taps past the columns in use, left at zero.
    std::vector<uint16_t> summed((static_cast<size_t>(cols) + ax.count) * 4, 0);
    std::vector<int> start(ax.start);
    for (int& s : start)
        s -= ax.lo;
    const ColumnTaps columns{start.data(), ax.weights.data(), ax.count};
    std::vector<uint32_t> row(img.alpha ? static_cast<size_t>(n) : 0);
    std::vector<const uint8_t*> rows;
    std::vector<int16_t> weights;
    const int16_t* previous = nullptr;
    int previous_start = -1;
    for (int y = v.top; y < v.bottom; ++y) {
        const size_t i = static_cast<size_t>(y - v.top);
        const int16_t* w = ay.weights.data() + i * ay.count;
        const bool same =
            previous && ay.start[i] == previous_start && std::equal(w, w + ay.count, previous);
        uint32_t* out = dst.row(y) + v.left;
        if (same && !img.alpha) {
            std::memcpy(out, dst.row(y - 1) + v.left, sizeof(uint32_t) * static_cast<size_t>(n));
            continue;
        }
        if (!same) {
            rows.clear();
            weights.clear();
            for (int k = 0; k < ay.count; ++k)
                if (w[k]) {
                    rows.push_back(
                        reinterpret_cast<const uint8_t*>(img.row(ay.start[i] + k) + ax.lo));
                    weights.push_back(w[k]);
                }
            if (rows.size() % 2) {
                rows.push_back(rows.back());
                weights.push_back(0);
            }
            sum_rows(summed.data(), {rows.data(), weights.data(), static_cast<int>(rows.size())},
                     static_cast<size_t>(cols) * 4);
            previous = w;
            previous_start = ay.start[i];
        }
        if (img.alpha) {
            sum_columns(row.data(), summed.data(), columns, n, 0xFFFFFFFFu);
            blend_row(out, row.data(), n);
        } else {
            sum_columns(out, summed.data(), columns, n, 0xFFFFFFu);
        }
    }
}

// Where the pixels of a picture side, [off, off + n) of its source units,
// land in a destination span: the whole destination pixels whose centres
// they cover, and the source interval behind those pixels, relative to off.
struct Part {
    int64_t d = 0, len = 0;
    double s0 = 0, s1 = 0;
};

bool place(int64_t d, int64_t len, double s0, double s1, int off, int n, Part& p) {
    if (s0 == s1) { // one source column shown across the span
        p = {d, len, s0 - off, s1 - off};
        return s0 >= off && s0 < off + n;
    }
    const double scale = static_cast<double>(len) / (s1 - s0);
    auto dest = [&](double s) {
        return std::clamp(static_cast<double>(d) + (s - s0) * scale, static_cast<double>(d),
                          static_cast<double>(d + len));
    };
    double a = dest(off), b = dest(off + n);
    if (a > b) std::swap(a, b);
    const int64_t da = std::llround(a), db = std::llround(b);
    if (db <= da) return false;
    auto source = [&](int64_t t) { return s0 + static_cast<double>(t - d) / scale - off; };
    p = {da, db - da, source(da), source(db)};
    return true;
}

void draw_pixels(const raster::Surface& dst, const raster::IRect& clip, int64_t x, int64_t y,
                 int64_t w, int64_t h, const Image& img, const SourceRect& src) {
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

} // namespace

void draw_image(const raster::Surface& dst, const raster::IRect& clip, int64_t x, int64_t y,
                int64_t w, int64_t h, const Image& img, const SourceRect& src) {
    if (w <= 0 || h <= 0 || img.width <= 0 || img.height <= 0) return;
    if (!img.full_width) return draw_pixels(dst, clip, x, y, w, h, img, src);
    // Pixels within a larger transparent picture: only their part is drawn.
    Part px, py;
    if (!place(x, w, src.x0, src.x1, img.left, img.width, px) ||
        !place(y, h, src.y0, src.y1, img.top, img.height, py))
        return;
    draw_pixels(dst, clip, px.d, py.d, px.len, py.len, img, {px.s0, py.s0, px.s1, py.s1});
}

} // namespace tw::picture
