#include "raster/arc_sector.h"

#include "raster/curve_math.h"

#include <algorithm>

namespace tw::raster::curve {

namespace {

// Cross product in the screen's counter-clockwise sense (rows grow downwards,
// so the y components are negated): > 0 when b lies counter-clockwise of a.
i128 ccw(Point64 a, Point64 b) {
    return static_cast<i128>(a.y) * b.x - static_cast<i128>(a.x) * b.y;
}

constexpr int64_t kAll = int64_t{1} << 62;

// Columns x of row y with sign * ccw(d, p) >= 0, where p = (2x - cx2, yd).
Span half_line(Point64 d, int sign, int64_t cx2, int64_t yd) {
    // ccw(d, p) = d.y * (2x - cx2) - d.x * yd  =  a * x - b
    i128 a = static_cast<i128>(2) * d.y * sign;
    i128 b = (static_cast<i128>(d.y) * cx2 + static_cast<i128>(d.x) * yd) * sign;
    if (a == 0) return b <= 0 ? Span{-kAll, kAll} : Span{0, 0};
    if (a > 0) return Span{clamp64(ceil_div(b, a)), kAll};
    return Span{-kAll, clamp64(floor_div(b, a) + 1)};
}

} // namespace

Sector::Sector(int64_t cx2, int64_t cy2, Point64 start2, Point64 end2) : cx2_(cx2), cy2_(cy2) {
    s_ = {start2.x - cx2, start2.y - cy2};
    e_ = {end2.x - cx2, end2.y - cy2};
    if (s_.x == 0 && s_.y == 0) s_ = {1, 0};
    if (e_.x == 0 && e_.y == 0) e_ = {1, 0};
    i128 c = ccw(s_, e_);
    if (c > 0)
        kind_ = Kind::Narrow;
    else if (c < 0)
        kind_ = Kind::Wide;
    else {
        i128 dot = static_cast<i128>(s_.x) * e_.x + static_cast<i128>(s_.y) * e_.y;
        kind_ = dot > 0 ? Kind::Full : Kind::Half;
    }
    near_end_ = kind_ == Kind::Half ? Point64{-s_.x, -s_.y} : kind_ == Kind::Full ? s_ : e_;
    near_wide_ = kind_ == Kind::Wide || kind_ == Kind::Full;
}

void Sector::row(int64_t y, Spans& out) const {
    out.clear();
    const int64_t yd = 2 * y - cy2_;
    switch (kind_) {
    case Kind::Full:
        out.push_back({-kAll, kAll});
        return;
    case Kind::Half:
        out.push_back(half_line(s_, 1, cx2_, yd));
        break;
    case Kind::Narrow: {
        Span a = half_line(s_, 1, cx2_, yd), b = half_line(e_, -1, cx2_, yd);
        out.push_back({std::max(a.x0, b.x0), std::min(a.x1, b.x1)});
        break;
    }
    case Kind::Wide:
        out.push_back(half_line(s_, 1, cx2_, yd));
        out.push_back(half_line(e_, -1, cx2_, yd));
        break;
    }
    normalize(out);
}

} // namespace tw::raster::curve
