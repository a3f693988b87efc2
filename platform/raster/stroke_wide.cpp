#include "raster/stroke_wide.h"

#include "raster/clip.h"
#include "raster/stroke_dash.h"
#include "raster/stroke_shape.h"

#include <algorithm>
#include <cmath>

namespace tw::raster {

namespace {

// Pen widths are capped here: a band this wide already covers any clip
// rectangle around any saturated coordinate.
constexpr int64_t kMaxWidth = int64_t{1} << 44;

struct Segment {
    Point64 p;         // start vertex
    Vec2 u;            // unit direction
    long double len;   // Euclidean length
    long double start; // path position of p
};

long double to_ld(int64_t v) {
    return static_cast<long double>(v);
}

// Parameter range [t0, t1] of the segment's centre line inside box.
bool clip_centre(const Segment& s, long double l, long double t, long double r, long double b,
                 long double& t0, long double& t1) {
    t0 = 0;
    t1 = s.len;
    const long double px = to_ld(s.p.x), py = to_ld(s.p.y);
    auto edge = [&](long double d, long double lo, long double hi, long double p) {
        if (d == 0) return p >= lo && p <= hi;
        long double a = (lo - p) / d, c = (hi - p) / d;
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        return t0 <= t1;
    };
    return edge(s.u.x, l, r, px) && edge(s.u.y, t, b, py);
}

class Stroker {
  public:
    Stroker(SpanSet& out, int64_t width, const std::vector<uint32_t>& dashes)
        : out_(out), h_(static_cast<long double>(std::min(width, kMaxWidth)) / 2),
          dash_(dashes, std::min(width, kMaxWidth)) {
        const IRect& c = out.clip();
        const long double m = h_ * 1.4143L + 2;
        l_ = c.left - m, t_ = c.top - m, r_ = c.right + m, b_ = c.bottom + m;
    }

    void run(const Point64* pts, int64_t n, bool closed);

  private:
    bool near(Point64 v) const {
        return to_ld(v.x) >= l_ && to_ld(v.x) <= r_ && to_ld(v.y) >= t_ && to_ld(v.y) <= b_;
    }
    void cap_square(Point64 v) const { ConvexPiece::band(v, {1, 0}, -h_, h_, h_).rasterize(out_); }
    void join(const Segment& a, const Segment& b, Point64 v) const;
    void dashes_on(const Segment& s, bool first, bool last) const;

    SpanSet& out_;
    long double h_;
    DashPattern dash_;
    long double l_, t_, r_, b_; // clip grown by the reach of a piece
};

void Stroker::join(const Segment& a, const Segment& b, Point64 v) const {
    const long double cross = a.u.x * b.u.y - a.u.y * b.u.x;
    if (cross == 0 || !near(v)) return;
    // The outer side is opposite to the turn.
    const long double o = cross > 0 ? -h_ : h_;
    const Vec2 na{-a.u.y * o, a.u.x * o}, nb{-b.u.y * o, b.u.x * o};
    ConvexPiece::triangle(v, na, nb).rasterize(out_);
}

// Pieces of the dashes on segment s; `first`/`last`: the path's ends lie at
// its start/end (caps there even inside a dash).
void Stroker::dashes_on(const Segment& s, bool first, bool last) const {
    long double t0, t1;
    if (!clip_centre(s, l_, t_, r_, b_, t0, t1)) return;
    const long double reach = h_ + 1;
    const long double lo = std::floor(s.start + t0 - reach), hi = std::ceil(s.start + t1 + reach);
    dash_.for_each(static_cast<int64_t>(lo), static_cast<int64_t>(hi), [&](int64_t a, int64_t b) {
        const long double da = to_ld(a) - s.start, db = to_ld(b) - s.start;
        long double from = std::max<long double>(da, 0), to = std::min(db, s.len);
        if (from > to) return;
        // A dash of length 0 at a vertex belongs to the segment it starts.
        if (from == to && a != b) return;
        if (a == b && da == s.len && !last) return;
        const bool cap0 = da >= 0 || first, cap1 = db <= s.len || last;
        if (cap0) from -= h_;
        if (cap1) to += h_;
        ConvexPiece::band(s.p, s.u, from, to, h_).rasterize(out_);
    });
}

void Stroker::run(const Point64* pts, int64_t n, bool closed) {
    std::vector<Point64> v;
    for (int64_t i = 0; i < n; ++i) {
        const Point64 p = saturate_point(pts[i]);
        if (v.empty() || p.x != v.back().x || p.y != v.back().y) v.push_back(p);
    }
    if (closed && v.size() > 1 && v.front().x == v.back().x && v.front().y == v.back().y)
        v.pop_back();
    if (v.size() == 1) {
        if (near(v[0])) cap_square(v[0]);
        return;
    }
    const size_t count = closed ? v.size() : v.size() - 1;
    std::vector<Segment> segs;
    segs.reserve(count);
    long double pos = 0;
    for (size_t i = 0; i < count; ++i) {
        const Point64 p = v[i], q = v[(i + 1) % v.size()];
        const long double dx = to_ld(q.x - p.x), dy = to_ld(q.y - p.y);
        const long double len = std::sqrt(dx * dx + dy * dy);
        segs.push_back({p, {dx / len, dy / len}, len, pos});
        // Only the phase within the pattern matters; keeping it small keeps
        // positions exact enough and inside int64 however long the path.
        pos = dash_.solid() ? 0 : std::fmod(pos + len, static_cast<long double>(dash_.period()));
    }
    const bool ring = closed && dash_.solid();
    for (size_t i = 0; i < count; ++i) {
        const bool first = i == 0 && !ring, last = i + 1 == count && !ring;
        dashes_on(segs[i], first, last);
        const bool inner = i + 1 < count || ring;
        if (inner) {
            const Segment& next = segs[(i + 1) % count];
            if (ring || dash_.covers(segs[i].start + segs[i].len)) join(segs[i], next, next.p);
        }
    }
}

} // namespace

void stroke_wide(SpanSet& out, const Point64* pts, int64_t n, bool closed, int64_t width,
                 const std::vector<uint32_t>& dashes) {
    if (n < 1 || out.clip().empty()) return;
    Stroker(out, width, dashes).run(pts, n, closed);
}

} // namespace tw::raster
