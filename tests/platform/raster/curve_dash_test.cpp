// Dash patterns on arcs, ellipses and pie outlines.
//
// The expected patterns come from an independent ordering of the solid
// outline's pixels: counter-clockwise by their exact direction from the
// centre, farther pixels first on a common ray, starting at the arc's start
// ray; one-pixel dashes cover steps a .. a + d.
#include "canvas.h"
#include "raster/wide_int.h"
#include "raster/conic.h"
#include "raster/curve_dash_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace tw::raster;

namespace {

constexpr uint32_t kPen = 1, kFill = 2;
const std::vector<uint32_t> kDotted = {3, 4}, kCenter = {3, 4, 7, 4}, kDashed = {7, 4};
// USERBIT_LINE 0x2345 as its dash table
const std::vector<uint32_t> kUser2345 = {0, 2, 0, 4, 0, 2, 1, 4, 0, 3};

struct Px {
    int64_t x, y;
};

// Quadrant of a doubled offset (screen rows grow downwards): 0 upper right
// with the right half axis, then counter-clockwise.
int quadrant(int64_t X, int64_t Y) {
    if (X > 0 && Y <= 0) return 0;
    if (X <= 0 && Y < 0) return 1;
    if (X < 0 && Y >= 0) return 2;
    return 3;
}

// Exact "a comes before b" counter-clockwise from angle 0; the centre pixel
// (only on degenerate boxes) comes first among those straight up.
struct CcwLess {
    int64_t cx2, cy2;
    bool operator()(const Px& a, const Px& b) const {
        const int64_t ax = 2 * a.x - cx2, ay = 2 * a.y - cy2, bx = 2 * b.x - cx2,
                      by = 2 * b.y - cy2;
        const bool ao = ax == 0 && ay == 0, bo = bx == 0 && by == 0;
        if (ao || bo) {
            if (ao && bo) return false;
            // the centre sits just before the first pixel of quadrant 1
            const int q = ao ? quadrant(bx, by) : quadrant(ax, ay);
            return ao ? q >= 1 : q < 1;
        }
        const int qa = quadrant(ax, ay), qb = quadrant(bx, by);
        if (qa != qb) return qa < qb;
        const tw::raster::i128 c = tw::raster::i128(ay) * bx - tw::raster::i128(ax) * by;
        if (c != 0) return c > 0;
        return ax * ax + ay * ay > bx * bx + by * by; // farther first
    }
};

// The one-pixel outline's pixels in counter-clockwise order from angle 0.
std::vector<Px> ordered_outline(const Box& b) {
    curve::ConicRing ring(b, 1, b.top, b.bottom + 1);
    curve::Spans row;
    std::vector<Px> px;
    for (int64_t y = b.top; y <= b.bottom; ++y) {
        ring.ring(y, row);
        for (const curve::Span& s : row)
            for (int64_t x = s.x0; x < s.x1; ++x)
                px.push_back({x, y});
    }
    std::sort(px.begin(), px.end(), CcwLess{b.left + b.right, b.top + b.bottom});
    return px;
}

// Index of the first pixel at or after the ray through `start`.
size_t first_after(const std::vector<Px>& ordered, const Box& b, Point64 start) {
    const int64_t cx2 = b.left + b.right, cy2 = b.top + b.bottom;
    int64_t X = 2 * start.x - cx2, Y = 2 * start.y - cy2;
    if (X == 0 && Y == 0) X = 1;
    const int q = quadrant(X, Y);
    for (size_t i = 0; i < ordered.size(); ++i) {
        const int64_t px = 2 * ordered[i].x - cx2, py = 2 * ordered[i].y - cy2;
        if (px == 0 && py == 0) {
            if (q < 1) return i;
            continue;
        }
        const int qp = quadrant(px, py);
        const tw::raster::i128 c = tw::raster::i128(Y) * px - tw::raster::i128(X) * py;
        if (qp > q || (qp == q && c >= 0)) return i;
    }
    return 0;
}

// Step i of a one-pixel stroke is drawn.
bool step_on(const std::vector<uint32_t>& dashes, int64_t i) {
    std::vector<int64_t> d(dashes.begin(), dashes.end());
    if (d.size() % 2) d.insert(d.end(), dashes.begin(), dashes.end());
    int64_t period = 0;
    for (int64_t v : d)
        period += v;
    const int64_t r = i % period;
    int64_t pos = 0;
    for (size_t k = 0; k < d.size(); k += 2) {
        if (r >= pos && r <= pos + d[k]) return true;
        pos += d[k] + d[k + 1];
    }
    return false;
}

Box circle_box(int64_t cx, int64_t cy, int64_t r) {
    return {cx - r, cy - r, cx + r, cy + r};
}

Point64 at_angle(const Box& b, double deg) {
    const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
    const double a = deg * std::numbers::pi / 180;
    return {static_cast<int64_t>(cx + std::trunc(std::cos(a) * (b.right - b.left) / 2)),
            static_cast<int64_t>(cy - std::trunc(std::sin(a) * (b.bottom - b.top) / 2))};
}

Pen dashed_pen(const std::vector<uint32_t>& dashes, int64_t width = 1) {
    Pen p;
    p.width = width;
    p.dashes = dashes;
    return p;
}

} // namespace

TEST(CurveDash, DottedCircleRunsFourOnThreeOffFromAngleZero) {
    tw::test::Canvas c(13, 13);
    const Pen pen = dashed_pen(kDotted);
    const Paint ink = tw::test::ink(kPen);
    ellipse(c.surf, c.clip, circle_box(6, 6, 5), &pen, &ink, nullptr);
    // the outline holds 28 pixels: (11, 6) is step 0, (11, 5) step 1, ...
    EXPECT_EQ(c.ascii(),
              tw::test::art({".............", "....###......", "...#.........", "..........#..",
                             "...........#.", "...........#.", ".#.........#.", ".#...........",
                             ".#...........", "..#..........", ".........#...", "......###....",
                             "............."}));
}

// Positions from the row structure equal the rank in the exact angular order,
// for boxes of every parity and shape, tiny and degenerate ones included.
TEST(CurveDash, OutlineOrderMatchesTheAngularOrder) {
    std::vector<Box> boxes = {
        {0, 0, 0, 0},       {0, 0, 1, 0},       {0, 0, 0, 1},       {0, 0, 1, 1},
        {0, 0, 8, 0},       {0, 0, 0, 9},       {0, 0, 1, 12},      {0, 0, 13, 1},
        {0, 0, 2, 40},      {0, 0, 3, 41},      {0, 0, 40, 2},      {0, 0, 41, 3},
        {0, 0, 10, 10},     {0, 0, 11, 11},     {0, 0, 30, 17},     {0, 0, 17, 30},
        {-5, 3, 200, 9},    {0, 0, 500, 7},     {0, 0, 6, 700},     {7, -9, 3001, 1777},
        {0, 0, 2000, 2000}, {0, 0, 4999, 4998}, {0, 0, 12000, 300},
    };
    std::mt19937 rng(11);
    std::uniform_int_distribution<int64_t> size(0, 400);
    for (int i = 0; i < 150; ++i)
        boxes.push_back({3, -2, 3 + size(rng), -2 + size(rng)});
    for (const Box& b : boxes) {
        SCOPED_TRACE(testing::Message() << b.right - b.left << " x " << b.bottom - b.top);
        const std::vector<Px> px = ordered_outline(b);
        const curve::OutlineOrder order(b);
        ASSERT_EQ(order.size(), static_cast<int64_t>(px.size()));
        for (size_t i = 0; i < px.size(); ++i)
            ASSERT_EQ(order.position(px[i].x, px[i].y, curve::extent_at(b, px[i].y)),
                      static_cast<int64_t>(i))
                << "pixel " << px[i].x << "," << px[i].y;
        // the arc start for rays through some of the outline's own pixels
        for (size_t i = 0; i < px.size(); i += 1 + px.size() / 7) {
            const Point64 d{2 * px[i].x - (b.left + b.right), 2 * px[i].y - (b.top + b.bottom)};
            if (d.x == 0 && d.y == 0) continue;
            const Point64 ray{px[i].x, px[i].y};
            EXPECT_EQ(order.count_before(d, false) % order.size(),
                      static_cast<int64_t>(first_after(px, b, ray)));
        }
    }
}

// Every dashed arc starts its pattern at its first pixel and runs it on
// counter-clockwise; its pixels are those of the solid arc.
TEST(CurveDash, ArcsRestartThePatternAtTheirStart) {
    struct Case {
        Box box;
        double from, to;
        std::vector<uint32_t> dashes;
    } cases[] = {
        {circle_box(100, 100, 60), 0, 0, kDotted},   // whole circle
        {circle_box(100, 100, 60), 90, 90, kDotted}, // whole circle from the top
        {circle_box(100, 100, 60), 37, 300, kCenter},
        {circle_box(100, 100, 61), 200, 100, kDashed},
        {Box{10, 60, 209, 141}, 0, 180, kUser2345}, // user pattern on an ellipse
        {Box{10, 60, 210, 140}, 300, 45, kUser2345},
        {Box{80, 5, 121, 215}, 100, 80, {5, 3, 1}}, // odd-length list
        {Box{20, 20, 200, 60}, 270, 269, {1, 2}},   // 2 on, 1 off
    };
    const Paint ink = tw::test::ink(kPen);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.box.right << "x" << k.box.bottom << " " << k.from << " -> " << k.to);
        const Point64 s = at_angle(k.box, k.from), e = at_angle(k.box, k.to);
        tw::test::Canvas solid(220, 220), dashed(220, 220);
        arc(solid.surf, solid.clip, k.box, s, e, Pen{}, ink);
        arc(dashed.surf, dashed.clip, k.box, s, e, dashed_pen(k.dashes), ink);
        const std::vector<Px> px = ordered_outline(k.box);
        const size_t first = first_after(px, k.box, s);
        int in_arc = 0;
        for (size_t i = 0; i < px.size(); ++i) {
            const Px p = px[(first + i) % px.size()];
            if (!solid.at(static_cast<int>(p.x), static_cast<int>(p.y))) continue;
            ++in_arc;
            ASSERT_EQ(dashed.at(static_cast<int>(p.x), static_cast<int>(p.y)) != 0,
                      step_on(k.dashes, static_cast<int64_t>(i)))
                << "step " << i << " at " << p.x << "," << p.y;
        }
        EXPECT_EQ(in_arc, solid.count(kPen));
        EXPECT_EQ(dashed.count(kPen) + dashed.count(0), 220 * 220);
        EXPECT_LT(dashed.count(kPen), solid.count(kPen));
    }
}

// A dashed pie runs the pattern on from the arc's end down the end radius to
// the centre, then out along the start radius; the fill never covers the
// outline's gaps.
TEST(CurveDash, PieRadiiContinueThePattern) {
    const Box box = circle_box(100, 100, 50);
    const Paint ink = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    const Pen pen = dashed_pen(kDotted);
    // pieslice(100, 100, 0, 90, 50)
    tw::test::Canvas arc_only(220, 220), c(220, 220), solid(220, 220);
    arc(arc_only.surf, arc_only.clip, box, {150, 100}, {100, 50}, Pen{}, ink);
    const int64_t arc_steps = arc_only.count(kPen);
    pie(c.surf, c.clip, box, {150, 100}, {100, 50}, &pen, &ink, &fill);
    const Pen plain;
    pie(solid.surf, solid.clip, box, {150, 100}, {100, 50}, &plain, &ink, &fill);
    // end radius: column 100 from just inside the arc down to the centre
    for (int y = 51; y <= 100; ++y)
        EXPECT_EQ(c.at(100, y) == kPen, step_on(kDotted, arc_steps + (y - 51))) << "y " << y;
    // start radius: row 100 out from the centre
    for (int x = 101; x < 150; ++x)
        EXPECT_EQ(c.at(x, 100) == kPen, step_on(kDotted, arc_steps + 49 + (x - 100))) << "x " << x;
    for (size_t i = 0; i < c.px.size(); ++i) {
        // dashes cover a part of the outline, the fill stays where it was
        if (c.px[i] == kPen) {
            ASSERT_EQ(solid.px[i], kPen);
        }
        if (solid.px[i] == kFill) {
            ASSERT_EQ(c.px[i], kFill);
        }
        if (solid.px[i] == kPen) {
            ASSERT_NE(c.px[i], kFill);
        }
    }
}

// The solid table, an empty list and gaps the pen closes give exactly the
// solid pixels.
TEST(CurveDash, SolidPatternsKeepTheSolidPixels) {
    const Paint ink = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    struct Case {
        int64_t width;
        std::vector<uint32_t> dashes;
    } cases[] = {{1, {16, 0}}, {1, {}}, {1, {5, 1}}, {4, {16, 0}}, {4, {}}, {4, {5, 3}}};
    for (const Case& k : cases) {
        Pen plain;
        plain.width = k.width;
        const Pen pen = dashed_pen(k.dashes, k.width);
        auto draw = [&](const Pen& p, tw::test::Canvas& c) {
            arc(c.surf, c.clip, Box{20, 30, 181, 170}, {180, 40}, {25, 160}, p, ink);
            ellipse(c.surf, c.clip, Box{60, 60, 140, 121}, &p, &ink, &fill);
            pie(c.surf, c.clip, Box{5, 5, 90, 80}, {90, 10}, {5, 70}, &p, &ink, &fill);
        };
        tw::test::Canvas a(220, 220), b(220, 220);
        draw(plain, a);
        draw(pen, b);
        EXPECT_EQ(a.px, b.px) << "width " << k.width << " dashes " << k.dashes.size();
    }
}

// Dashed curves and pies touch every pixel once: XOR twice restores, and
// XOR once gives what copying gives.
TEST(CurveDash, XorTwiceRestoresDashedCurves) {
    const Paint xink = tw::test::xor_ink(kPen), xfill = tw::test::xor_ink(kFill);
    const Paint ink = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    for (int64_t width : {1, 2, 5})
        for (const std::vector<uint32_t>* dashes : {&kDotted, &kUser2345, &kCenter}) {
            const Pen pen = dashed_pen(*dashes, width);
            auto draw = [&](tw::test::Canvas& c, const Paint& p, const Paint& f) {
                arc(c.surf, c.clip, Box{10, 10, 200, 150}, {200, 20}, {12, 150}, pen, p);
                ellipse(c.surf, c.clip, Box{30, 100, 141, 211}, &pen, &p, &f);
                pie(c.surf, c.clip, Box{60, 20, 200, 201}, {61, 30}, {199, 25}, &pen, &p, &f);
                pie(c.surf, c.clip, Box{90, 90, 150, 150}, {150, 120}, {90, 121}, &pen, &p, &f);
            };
            tw::test::Canvas base(220, 220);
            for (size_t i = 0; i < base.px.size(); ++i)
                base.px[i] = static_cast<uint32_t>(i * 2654435761u) & 0xF0;
            tw::test::Canvas c(base);
            draw(c, xink, xfill);
            EXPECT_NE(c.px, base.px);
            draw(c, xink, xfill);
            EXPECT_EQ(c.px, base.px) << "width " << width;
            // pieces drawn separately: once each
            tw::test::Canvas once(220, 220), copy(220, 220);
            arc(once.surf, once.clip, Box{10, 10, 200, 150}, {200, 20}, {12, 150}, pen, xink);
            arc(copy.surf, copy.clip, Box{10, 10, 200, 150}, {200, 20}, {12, 150}, pen, ink);
            EXPECT_EQ(once.px, copy.px) << "width " << width;
            tw::test::Canvas pie_x(220, 220), pie_c(220, 220);
            pie(pie_x.surf, pie_x.clip, Box{60, 20, 200, 201}, {61, 30}, {199, 25}, &pen, &xink,
                &xfill);
            pie(pie_c.surf, pie_c.clip, Box{60, 20, 200, 201}, {61, 30}, {199, 25}, &pen, &ink,
                &fill);
            EXPECT_EQ(pie_x.px, pie_c.px) << "width " << width;
        }
}

// A dashed circle of radius 2000000000: only the visible part is drawn, the
// pattern counted from the right end of its axis.
TEST(CurveDash, HugeDashedCirclesAreClipped) {
    const int64_t r = 2000000000;
    const Paint ink = tw::test::ink(kPen);
    const Pen pen = dashed_pen(kDotted);
    tw::test::Canvas c(64, 64);
    // the right end touches (10, 32): above it the outline climbs column 10,
    // steps 0, 1, 2, ... upwards
    ellipse(c.surf, c.clip, circle_box(10 - r, 32, r), &pen, &ink, nullptr);
    tw::test::Canvas solid(64, 64);
    const Pen plain;
    ellipse(solid.surf, solid.clip, circle_box(10 - r, 32, r), &plain, &ink, nullptr);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            if (x != 10) {
                ASSERT_EQ(c.at(x, y), 0u) << x << "," << y;
                continue;
            }
            ASSERT_EQ(solid.at(x, y), kPen);
            if (y <= 32) {
                EXPECT_EQ(c.at(x, y) == kPen, step_on(kDotted, 32 - y)) << "y " << y;
            }
        }
    // below, the steps end the pattern: runs of 4 on and 3 off but at the ends
    std::vector<int> runs;
    for (int y = 33, run = 0; y < 64; ++y) {
        const bool on = c.at(10, y) == kPen, next = y + 1 < 64 && c.at(10, y + 1) == kPen;
        ++run;
        if (y + 1 == 64 || on != next) runs.push_back(on ? run : -run), run = 0;
    }
    ASSERT_GT(runs.size(), 3u);
    for (size_t i = 1; i + 1 < runs.size(); ++i)
        EXPECT_EQ(runs[i], runs[i] > 0 ? 4 : -3) << "run " << i;

    // a quarter far off the page crossing it diagonally: every visible pixel
    // lies on the solid arc, and the visible stretch runs 4 on, 3 off
    tw::test::Canvas q(64, 64), qs(64, 64);
    const int64_t d = 1414213562; // r / sqrt(2): the 45 degree point near (32, 32)
    const Box far = circle_box(32 - d, 32 + d, r);
    arc(q.surf, q.clip, far, {32 - d + 1, 32 + d}, {32 - d, 32 + d - 1}, pen, ink);
    arc(qs.surf, qs.clip, far, {32 - d + 1, 32 + d}, {32 - d, 32 + d - 1}, Pen{}, ink);
    ASSERT_GT(qs.count(kPen), 40);
    std::vector<Px> visible;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            if (q.at(x, y)) {
                ASSERT_EQ(qs.at(x, y), kPen);
            }
            if (qs.at(x, y)) visible.push_back({x, y});
        }
    // counter-clockwise here runs up and to the left
    std::sort(visible.begin(), visible.end(),
              [](const Px& a, const Px& b) { return a.y != b.y ? a.y > b.y : a.x > b.x; });
    std::vector<int> qruns;
    int run = 0;
    for (size_t i = 0; i < visible.size(); ++i) {
        const bool on = q.at(static_cast<int>(visible[i].x), static_cast<int>(visible[i].y));
        ++run;
        const bool next = i + 1 < visible.size() && q.at(static_cast<int>(visible[i + 1].x),
                                                         static_cast<int>(visible[i + 1].y));
        if (i + 1 == visible.size() || on != next) qruns.push_back(on ? run : -run), run = 0;
    }
    ASSERT_GT(qruns.size(), 4u);
    for (size_t i = 1; i + 1 < qruns.size(); ++i)
        EXPECT_EQ(qruns[i], qruns[i] > 0 ? 4 : -3) << "run " << i;
}

// Wide pens measure the pattern along the arc length of the curve, each dash
// reaching half the pen width beyond its ends.
TEST(CurveDash, WideDashesFollowTheArcLength) {
    const Paint ink = tw::test::ink(kPen);
    const std::vector<uint32_t> dashes = {20, 20};
    const int64_t width = 5;
    const double half = width / 2.0;
    struct Case {
        Box box;
    } cases[] = {{circle_box(110, 110, 80)}, {Box{10, 50, 209, 170}}};
    for (const Case& k : cases) {
        const double cx = (k.box.left + k.box.right) / 2.0, cy = (k.box.top + k.box.bottom) / 2.0;
        const double a = (k.box.right - k.box.left) / 2.0, b = (k.box.bottom - k.box.top) / 2.0;
        // arc length from parameter 0 to t, by the midpoint rule
        auto length = [&](double t) {
            const int n = 4000;
            double s = 0;
            for (int i = 0; i < n; ++i) {
                const double u = (i + 0.5) * t / n;
                s += std::hypot(a * std::sin(u), b * std::cos(u)) * t / n;
            }
            return s;
        };
        const double perimeter = length(2 * std::numbers::pi);
        tw::test::Canvas c(220, 220), solid(220, 220);
        const Pen pen = dashed_pen(dashes, width);
        Pen plain;
        plain.width = width;
        ellipse(c.surf, c.clip, k.box, &pen, &ink, nullptr);
        ellipse(solid.surf, solid.clip, k.box, &plain, &ink, nullptr);
        int checked = 0;
        for (int y = 0; y < 220; ++y)
            for (int x = 0; x < 220; ++x) {
                if (!solid.at(x, y)) {
                    ASSERT_EQ(c.at(x, y), 0u);
                    continue;
                }
                double t = std::atan2(-(y - cy) / b, (x - cx) / a);
                if (t < 0) t += 2 * std::numbers::pi;
                const double len = length(t);
                // the first dash also reaches back over the curve's end
                if (len > perimeter - half - 1) continue;
                const double v = std::fmod(len, 40.0);
                // on: [-half, 20 + half]; a pixel of margin either way
                if (v <= 20 + half - 1 || v >= 40 - half + 1) {
                    EXPECT_EQ(c.at(x, y), kPen) << x << "," << y << " at " << v;
                    ++checked;
                } else if (v >= 20 + half + 1 && v <= 40 - half - 1) {
                    EXPECT_EQ(c.at(x, y), 0u) << x << "," << y << " at " << v;
                    ++checked;
                }
            }
        EXPECT_GT(checked, solid.count(kPen) / 2);
    }
    // a wide pie: the radii carry dashes too
    tw::test::Canvas p(220, 220);
    const Pen pen = dashed_pen(dashes, width);
    pie(p.surf, p.clip, circle_box(110, 110, 100), {210, 110}, {110, 10}, &pen, &ink, nullptr);
    // the end radius (column 110, top to centre) starts right after the arc's
    // quarter, 157.08 long: positions 157 + (y - 10)
    for (int y = 14; y <= 100; ++y) {
        const double v = std::fmod(157.08 + (y - 10), 40.0);
        if (v <= 20 + half - 1 || v >= 40 - half + 1) {
            EXPECT_EQ(p.at(110, y), kPen) << "y " << y;
        } else if (v >= 20 + half + 1 && v <= 40 - half - 1) {
            EXPECT_EQ(p.at(110, y), 0u) << "y " << y;
        }
    }
}

// Figures inside the clip are drawn by walking the outline, cut ones row by
// row from their positions: both give the same pixels for any arc.
TEST(CurveDash, WalkedAndRowByRowArcsAgree) {
    std::mt19937 rng(23);
    std::uniform_int_distribution<int64_t> corner(2, 60), size(0, 70), any(-20, 150);
    const Paint ink = tw::test::xor_ink(kPen);
    const std::vector<uint32_t>* patterns[] = {&kDotted, &kCenter, &kUser2345};
    for (int i = 0; i < 600; ++i) {
        const Box b{corner(rng), corner(rng), 0, 0};
        const Box box{b.left, b.top, b.left + size(rng), b.top + size(rng)};
        const Point64 s{any(rng), any(rng)}, e = i % 5 == 0 ? s : Point64{any(rng), any(rng)};
        const Pen pen = dashed_pen(*patterns[i % 3]);
        tw::test::Canvas walked(140, 140), rows(140, 140);
        arc(walked.surf, walked.clip, box, s, e, pen, ink);
        // the clip ends at the box's right column, then that column alone
        const IRect left{0, 0, static_cast<int>(box.right), 140},
            right{static_cast<int>(box.right), 0, static_cast<int>(box.right) + 1, 140};
        arc(rows.surf, left, box, s, e, pen, ink);
        arc(rows.surf, right, box, s, e, pen, ink);
        ASSERT_EQ(walked.px, rows.px)
            << "box " << box.left << "," << box.top << " " << box.right << "," << box.bottom
            << " from " << s.x << "," << s.y << " to " << e.x << "," << e.y;
    }
}
