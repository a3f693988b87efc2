// The fast paths (curves wholly inside the clip, the polygon scan) against
// the same figures drawn through the exact paths, pixel for pixel.
#include "canvas.h"
#include "raster/conic_fast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace tw::raster;

namespace {

constexpr uint32_t kInk = 0x11, kFill = 0x6, kBack = 0x5a;

// A background that Xor shows through, and that a stray store would change.
tw::test::Canvas backdrop(int w, int h) {
    tw::test::Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            c.set(x, y, (x * 7 + y * 3) % 5 == 0 ? kBack : 0);
    return c;
}

// The box split into two clips that it does not fit, so each half takes the
// exact path; false when it cannot be split (a single pixel).
bool split(const Box& b, const IRect& all, IRect& one, IRect& two) {
    one = two = all;
    if (b.bottom > b.top) {
        one.bottom = two.top = static_cast<int>(b.top) + 1;
    } else if (b.right > b.left) {
        one.right = two.left = static_cast<int>(b.left) + 1;
    } else {
        return false;
    }
    return true;
}

struct Case {
    int64_t w, h; // box size less one
};

std::vector<Case> boxes() {
    std::vector<Case> v;
    for (int64_t r = 0; r <= 64; ++r)
        v.push_back({2 * r, 2 * r}); // circles of radius r
    for (Case c : {Case{1, 1}, {3, 3},    {5, 2},   {2, 5},   {10, 7},    {7, 10},  {0, 9},
                   {9, 0},     {1, 30},   {30, 1},  {63, 0},  {0, 63},    {127, 3}, {3, 127},
                   {100, 41},  {41, 100}, {64, 63}, {99, 98}, {127, 127}, {126, 2}})
        v.push_back(c);
    return v;
}

using Draw = void (*)(const tw::test::Canvas&, const IRect&, const Box&, const Paint*,
                      const Paint*);

void draw_ellipse(const tw::test::Canvas& c, const IRect& clip, const Box& b, const Paint* ink,
                  const Paint* fill) {
    Pen pen;
    ellipse(c.surf, clip, b, ink ? &pen : nullptr, ink, fill);
}

// Wide pens take the walked rows of the grown and shrunk boxes.
template <int64_t Width>
void draw_wide_ellipse(const tw::test::Canvas& c, const IRect& clip, const Box& b, const Paint* ink,
                       const Paint* fill) {
    Pen pen;
    pen.width = Width;
    ellipse(c.surf, clip, b, &pen, ink, fill);
}

void draw_full_arc(const tw::test::Canvas& c, const IRect& clip, const Box& b, const Paint* ink,
                   const Paint*) {
    const Point64 ray{b.right + 10, (b.top + b.bottom) / 2};
    arc(c.surf, clip, b, ray, ray, Pen{}, *ink);
}

void draw_half_arc(const tw::test::Canvas& c, const IRect& clip, const Box& b, const Paint* ink,
                   const Paint*) {
    const int64_t cy = (b.top + b.bottom) / 2;
    arc(c.surf, clip, b, {b.right + 10, cy + 3}, {b.left - 10, cy - 1}, Pen{}, *ink);
}

// Arcs between rays through these offsets from the centre: a quarter, three
// quarters, a half turn from the left, and narrow and wide turns between
// rays off the axes.
struct Rays {
    int64_t sx, sy, ex, ey;
};
constexpr Rays kRays[] = {
    {1, 0, 0, -1}, {0, -1, 1, 0}, {-1, 0, 1, 0}, {5, -2, -1, 7}, {-1, 7, 5, -2}};

template <int K>
void draw_sector_arc(const tw::test::Canvas& c, const IRect& clip, const Box& b, const Paint* ink,
                     const Paint*) {
    const int64_t cx = (b.left + b.right) / 2, cy = (b.top + b.bottom) / 2;
    const Rays& r = kRays[K];
    arc(c.surf, clip, b, {cx + r.sx, cy + r.sy}, {cx + r.ex, cy + r.ey}, Pen{}, *ink);
}

void compare(Draw draw, bool with_ink, bool with_fill, const char* what) {
    for (const Mix mix : {Mix::Copy, Mix::Xor}) {
        const Paint ink = Paint::solid(kInk, mix), fill = Paint::solid(kFill, mix);
        const Paint* pi = with_ink ? &ink : nullptr;
        const Paint* pf = with_fill ? &fill : nullptr;
        for (const Case& k : boxes()) {
            const Box b{3, 4, 3 + k.w, 4 + k.h};
            tw::test::Canvas fast = backdrop(static_cast<int>(k.w) + 7, static_cast<int>(k.h) + 9);
            tw::test::Canvas exact(fast);
            ASSERT_TRUE(curve::fast_conic_fits(b, fast.clip));
            draw(fast, fast.clip, b, pi, pf);
            IRect one, two;
            if (!split(b, exact.clip, one, two)) {
                // a single pixel: the ink, or nothing when only filled
                EXPECT_EQ(fast.at(3, 4), with_ink ? (mix == Mix::Xor ? kInk ^ exact.at(3, 4) : kInk)
                                                  : exact.at(3, 4));
                continue;
            }
            draw(exact, one, b, pi, pf);
            draw(exact, two, b, pi, pf);
            ASSERT_EQ(fast.px, exact.px) << what << " box " << k.w + 1 << " x " << k.h + 1
                                         << (mix == Mix::Xor ? " xor" : " copy") << "\n"
                                         << fast.ascii() << "\n"
                                         << exact.ascii();
        }
    }
}

TEST(SpeedPaths, EllipseMatchesExactRows) {
    compare(draw_ellipse, true, false, "outline");
    compare(draw_ellipse, true, true, "outline and fill");
    compare(draw_ellipse, false, true, "fill");
    compare(draw_wide_ellipse<3>, true, true, "width 3 outline and fill");
    compare(draw_wide_ellipse<4>, true, true, "width 4 outline and fill");
}

TEST(SpeedPaths, ArcRowsMatchExactRows) {
    compare(draw_full_arc, true, false, "full arc");
    compare(draw_half_arc, true, false, "half arc");
    compare(draw_sector_arc<0>, true, false, "quarter arc");
    compare(draw_sector_arc<1>, true, false, "three quarter arc");
    compare(draw_sector_arc<2>, true, false, "half arc from the left");
    compare(draw_sector_arc<3>, true, false, "narrow arc");
    compare(draw_sector_arc<4>, true, false, "wide arc");
}

TEST(SpeedPaths, PatternedPaintsTakeTheirPattern) {
    Paint ink = Paint::solid(kInk), fill = Paint::solid(kFill, Mix::Xor);
    ink.patterned = fill.patterned = true;
    ink.zero = 3;
    for (int i = 0; i < 8; ++i)
        ink.rows[i] = fill.rows[i] = static_cast<uint8_t>(0x5a >> (i & 1));
    const Box b{3, 4, 40, 30};
    tw::test::Canvas fast = backdrop(48, 40), exact(fast);
    draw_ellipse(fast, fast.clip, b, &ink, &fill);
    IRect one, two;
    ASSERT_TRUE(split(b, exact.clip, one, two));
    draw_ellipse(exact, one, b, &ink, &fill);
    draw_ellipse(exact, two, b, &ink, &fill);
    EXPECT_EQ(fast.px, exact.px);
}

// Even-odd fill at pixel centres straight from the definition: every edge
// against every row, crossings rounded up, pairs filled.
void reference_fill(tw::test::Canvas& c, const std::vector<Point64>& p, const Paint& fill) {
    const size_t n = p.size();
    for (int y = 0; y < c.h; ++y) {
        std::vector<int64_t> xs;
        for (size_t i = 0; i < n; ++i) {
            Point64 a = p[i], b = p[(i + 1) % n];
            if (a.y > b.y) std::swap(a, b);
            if (y < a.y || y >= b.y) continue;
            const int64_t num = a.x * (b.y - a.y) + (y - a.y) * (b.x - a.x), den = b.y - a.y;
            xs.push_back(num >= 0 ? (num + den - 1) / den : -(-num / den));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int64_t x = std::max<int64_t>(xs[i], 0); x < std::min<int64_t>(xs[i + 1], c.w);
                 ++x)
                c.set(static_cast<int>(x), y,
                      fill.mix == Mix::Xor ? c.at(static_cast<int>(x), y) ^ fill.one : fill.one);
    }
}

// Random polygons: free points (self-intersecting), points snapped to a
// coarse grid (collinear and horizontal edges, repeated vertices), and some
// reaching past the canvas.
std::vector<Point64> random_polygon(std::mt19937& rng, int w, int h) {
    const int kind = static_cast<int>(rng() % 3);
    const int n = 3 + static_cast<int>(rng() % 10);
    std::vector<Point64> p;
    for (int i = 0; i < n; ++i) {
        int64_t x = static_cast<int64_t>(rng() % static_cast<unsigned>(w)),
                y = static_cast<int64_t>(rng() % static_cast<unsigned>(h));
        if (kind == 1) x -= x % 8, y -= y % 8;
        if (kind == 2) x = x * 3 / 2 - w / 4, y = y * 3 / 2 - h / 4;
        p.push_back({x, y});
    }
    if (kind == 1 && n > 3) p[1].y = p[0].y; // one horizontal edge at least
    return p;
}

TEST(SpeedPaths, PolygonFillMatchesEveryEdgeEveryRow) {
    std::mt19937 rng(2024);
    for (int i = 0; i < 1000; ++i) {
        const std::vector<Point64> p = random_polygon(rng, 61, 47);
        const Mix mix = i % 2 ? Mix::Xor : Mix::Copy;
        const Paint fill = Paint::solid(kFill, mix);
        tw::test::Canvas got = backdrop(61, 47), want(got);
        polygon(got.surf, got.clip, p.data(), static_cast<int64_t>(p.size()), nullptr, nullptr,
                &fill);
        reference_fill(want, p, fill);
        ASSERT_EQ(got.px, want.px) << "case " << i << "\n" << got.ascii() << "\n" << want.ascii();
        // A copied one-pixel outline with every vertex inside the clip is
        // stored directly; drawn in two clipped halves it takes the clipped path.
        const Pen pen;
        const Paint ink = Paint::solid(kInk);
        tw::test::Canvas whole = backdrop(61, 47), halves(whole);
        const int64_t n = static_cast<int64_t>(p.size());
        polygon(whole.surf, whole.clip, p.data(), n, &pen, &ink, &fill);
        IRect top = halves.clip, bottom = halves.clip;
        top.bottom = bottom.top = 23;
        polygon(halves.surf, top, p.data(), n, &pen, &ink, &fill);
        polygon(halves.surf, bottom, p.data(), n, &pen, &ink, &fill);
        ASSERT_EQ(whole.px, halves.px) << "outline case " << i << "\n" << whole.ascii();
    }
}

} // namespace
