/*
 * Checks circular and elliptical arcs by comparing them, pixel by pixel, with the full outline of
 * the same box. Two helpers each draw one figure on a fresh 220 x 220 canvas, while two others
 * turn an angle into a ray point and a pixel back into an angle. Angles run counter-clockwise from
 * the east as seen on the screen, although rows count downwards. The last test uses a small page
 * and a radius of 2e9 to check clipping instead.
 */
#include "canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tw::raster;

namespace {

constexpr uint32_t kPen = 1;

// End points of BGI angles on a circle, truncated toward zero as the library
// computes them.
Point64 on_circle(int64_t cx, int64_t cy, int64_t r, int deg) {
    double a = deg * 3.141592653589793 / 180.0;
    // The sine is subtracted because rows grow downwards: 90 degrees on the circle around (100,
    // 100) with radius 50 gives (100, 50).
    return {cx + static_cast<int64_t>(std::trunc(std::cos(a) * r)),
            cy - static_cast<int64_t>(std::trunc(std::sin(a) * r))};
}

// The right and bottom edges belong to the figure: radius 50 around column 100 reaches column 150
// itself.
Box circle_box(int64_t cx, int64_t cy, int64_t r) {
    return {cx - r, cy - r, cx + r, cy + r};
}

tw::test::Canvas outline(const Box& b, int64_t width = 1) {
    tw::test::Canvas c(220, 220);
    Pen pen;
    pen.width = width;
    Paint p = tw::test::ink(kPen);
    // The null paint leaves the inside unfilled, so the nonzero pixels are the outline alone.
    ellipse(c.surf, c.clip, b, &pen, &p, nullptr);
    return c;
}

tw::test::Canvas draw_arc(const Box& b, Point64 s, Point64 e, int64_t width = 1,
                          Paint p = tw::test::ink(kPen)) {
    tw::test::Canvas c(220, 220);
    Pen pen;
    pen.width = width;
    arc(c.surf, c.clip, b, s, e, pen, p);
    return c;
}

// Screen angle of a pixel around the centre, degrees in [0, 360).
double angle_of(int x, int y, int64_t cx, int64_t cy) {
    // y is negated so that up counts as 90 degrees. A pixel straight below the centre gives -90,
    // which the next step turns into 270.
    double a = std::atan2(-(y - static_cast<double>(cy)), x - static_cast<double>(cx)) * 180 /
               3.141592653589793;
    return a < 0 ? a + 360 : a;
}

} // namespace

TEST(Arc, BgiAnglesSelectTheRightPartOfTheCircle) {
    const int64_t cx = 100, cy = 100, r = 50;
    const Box box = circle_box(cx, cy, r);
    const tw::test::Canvas full = outline(box);
    struct Case {
        // Angles may be negative, above 360 or descending; lo and span give the same sweep in
        // normal form. -90 to 0 becomes 90 degrees from 270, and 0 to 360 gives two equal ray
        // points, hence the whole circle.
        int from, to;
        double lo, span; // expected sweep from lo, counter-clockwise, in degrees
    } cases[] = {
        {0, 90, 0, 90},       {30, 270, 30, 240},    {45, 135, 45, 90}, {-90, 0, 270, 90},
        {360, 450, 0, 90},    {270, 90, 270, 180},   {90, 90, 0, 360},  {0, 360, 0, 360},
        {200, 100, 200, 260}, {-45, -135, 315, 270},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.from << " -> " << k.to);
        tw::test::Canvas c =
            draw_arc(box, on_circle(cx, cy, r, k.from), on_circle(cx, cy, r, k.to));
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                if (!full.at(x, y)) {
                    ASSERT_EQ(c.at(x, y), 0u) << "off the circle at " << x << "," << y;
                    continue;
                }
                // Adding 720 keeps the argument of fmod positive. A pixel at 10 degrees with lo =
                // 270 gives 460, so it lies 100 degrees into the sweep.
                double off = std::fmod(angle_of(x, y, cx, cy) - k.lo + 720, 360);
                // Within 2 degrees of either end nothing is checked: ray points are truncated to
                // whole pixels, and at radius 50 one pixel is more than a degree.
                if (k.span >= 360 || (off > 2 && off < k.span - 2)) {
                    EXPECT_EQ(c.at(x, y), kPen) << x << "," << y;
                } else if (off > k.span + 2 && off < 358) {
                    EXPECT_EQ(c.at(x, y), 0u) << x << "," << y;
                }
            }
    }
    // the quarter 0..90 holds both its end points
    tw::test::Canvas q = draw_arc(box, {150, 100}, {100, 50});
    EXPECT_EQ(q.at(150, 100), kPen);
    EXPECT_EQ(q.at(100, 50), kPen);
    EXPECT_EQ(q.at(100, 150), 0u);
    EXPECT_EQ(q.at(50, 100), 0u);
}

TEST(Arc, ArcAndComplementMakeTheWholeOutline) {
    struct Case {
        Box box;
        Point64 s, e;
        int64_t width;
    } cases[] = {
        {circle_box(100, 100, 50), {186, 51}, {100, 200}, 1},
        {circle_box(100, 100, 50), {0, 0}, {200, 10}, 1},
        {Box{20, 60, 200, 140}, {150, 60}, {30, 139}, 1},     // ellipse
        {Box{20, 60, 199, 141}, {110, 60}, {110, 141}, 1},    // even box, half
        {circle_box(100, 100, 60), {170, 30}, {100, 100}, 5}, // wide; end on the centre
        {Box{40, 40, 41, 160}, {41, 0}, {40, 200}, 1},        // thin even box
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.s.x << "," << k.s.y << " " << k.e.x << "," << k.e.y);
        tw::test::Canvas a = draw_arc(k.box, k.s, k.e, k.width);
        // Swapping the two points gives the rest of the circle, as the direction stays the same.
        tw::test::Canvas b = draw_arc(k.box, k.e, k.s, k.width);
        tw::test::Canvas full = outline(k.box, k.width);
        int both = 0;
        for (size_t i = 0; i < full.px.size(); ++i) {
            // Together the arcs must give the outline exactly: a gap at a joint or a pixel beyond
            // the outline fails here.
            ASSERT_EQ(a.px[i] | b.px[i], full.px[i]) << i % 220 << "," << i / 220;
            both += a.px[i] & b.px[i];
        }
        // The arcs may share pixels where they meet, but each must also have some of its own, so
        // neither is empty or a mere part of the other.
        EXPECT_GT(a.count(kPen), both);
        EXPECT_GT(b.count(kPen), both);
        // each arc paints its pixels once
        tw::test::Canvas x = draw_arc(k.box, k.s, k.e, k.width, tw::test::xor_ink(kPen));
        // With xor a pixel painted twice would be back at 0 and differ from the plain arc.
        EXPECT_EQ(x.px, a.px);
    }
}

TEST(Arc, HugeRadiusIsClippedToThePage) {
    tw::test::Canvas c(64, 64);
    Pen pen;
    Paint p = tw::test::ink(kPen);
    // Over the 32 rows used, a circle this large bends by less than a millionth of a pixel, so the
    // arc must look like a straight column.
    const int64_t r = 2000000000;
    // upper-right quarter of a circle whose right end touches column 10
    arc(c.surf, c.clip, circle_box(10 - r, 32, r), {10, 32}, {10 - r, 32 - r}, pen, p);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            EXPECT_EQ(c.at(x, y), x == 10 && y <= 32 ? kPen : 0u);
    tw::test::Canvas none(64, 64);
    // The right end of this circle is at column -1, just off the page, so nothing may show.
    arc(none.surf, none.clip, circle_box(-1 - r, 32, r), {0, 32}, {0, 0}, pen, p);
    arc(none.surf, none.clip, circle_box(0, 0, 10), {INT64_MAX, 0}, {0, INT64_MIN}, pen, p);
    EXPECT_EQ(none.count_nonzero(), 0);
}
