/*
 * Draws pies on a 220 by 220 page and checks that outline, fill and outside meet without gaps or
 * overlaps. The wedge runs counterclockwise on the screen from the first point to the second, and
 * two equal points give the whole ellipse. Solid paints show which part owns a pixel, while XOR
 * paints expose one painted twice: pen and fill together read 3, and a full second pass must clear
 * the page.
 */
#include "canvas.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tw::raster;

namespace {

constexpr uint32_t kPen = 1, kFill = 2;

// A null pen paint also passes a null Pen, so the width then has no effect.
tw::test::Canvas draw_pie(const Box& b, Point64 s, Point64 e, const Paint* pen, const Paint* fill,
                          int64_t width = 1) {
    tw::test::Canvas c(220, 220);
    Pen p;
    p.width = width;
    pie(c.surf, c.clip, b, s, e, pen ? &p : nullptr, pen, fill);
    return c;
}

// A fill pixel with an unpainted 4-neighbour: the outline has a gap there, so a
// later flood fill bounded by the pen colour would run into the wedge.
bool fill_touches_outside(const tw::test::Canvas& c) {
    // The outermost rows and columns are skipped so the neighbour reads stay on the page; a fill
    // pixel there would go unchecked, so shapes should keep off the edge.
    for (int y = 1; y + 1 < c.h; ++y)
        for (int x = 1; x + 1 < c.w; ++x)
            if (c.at(x, y) == kFill &&
                (!c.at(x - 1, y) || !c.at(x + 1, y) || !c.at(x, y - 1) || !c.at(x, y + 1)))
                return true;
    return false;
}

// Counts degrees counterclockwise, with y subtracted because rows grow downwards. On the box {20,
// 20, 180, 180}, 90 degrees gives (100, 20), the top. Truncation pulls the offset towards the
// centre.
Point64 at_angle(const Box& b, int deg) {
    const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
    const double a = deg * 3.141592653589793 / 180;
    return {static_cast<int64_t>(cx + std::trunc(std::cos(a) * (b.right - b.left) / 2)),
            static_cast<int64_t>(cy - std::trunc(std::sin(a) * (b.bottom - b.top) / 2))};
}

} // namespace

TEST(Pie, OutlineSeparatesFillFromOutsideAtAnyAngles) {
    Paint pen = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    for (const Box& b : {Box{20, 20, 180, 180}, Box{10, 50, 190, 151}})
        for (int64_t width : {1, 3})
            for (int from = 0; from < 360; from += 30)
                for (int to = 7; to < 360; to += 45) {
                    // Start angles are multiples of 30 and end angles run 7, 52 and so on to 322,
                    // so the two never coincide and the whole-ellipse case stays out of this loop.
                    // Where the end is below the start, the wedge crosses 0 degrees.
                    tw::test::Canvas c =
                        draw_pie(b, at_angle(b, from), at_angle(b, to), &pen, &fill, width);
                    ASSERT_FALSE(fill_touches_outside(c))
                        << b.right << " w" << width << " " << from << " -> " << to;
                }
}

TEST(Pie, QuarterFillsItsWedgeOnly) {
    // pieslice(100, 100, 0, 90, 50)
    const Box box{50, 50, 150, 150};
    Paint pen = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    tw::test::Canvas c = draw_pie(box, {150, 100}, {100, 50}, &pen, &fill);
    // near the bisector, inside
    for (Point64 p : {Point64{103, 97}, {115, 85}, {130, 70}, {133, 67}, {140, 95}, {105, 60}})
        EXPECT_EQ(c.at(p.x, p.y), kFill) << p.x << "," << p.y;
    // other quadrants and outside the circle
    for (Point64 p : {Point64{90, 90}, {90, 110}, {110, 110}, {70, 130}, {145, 55}, {160, 100}})
        EXPECT_EQ(c.at(p.x, p.y), 0u) << p.x << "," << p.y;
    // both radii and the arc are outline
    for (int x = 100; x <= 150; ++x)
        EXPECT_EQ(c.at(x, 100), kPen) << x;
    for (int y = 50; y <= 100; ++y)
        EXPECT_EQ(c.at(100, y), kPen) << y;
    EXPECT_EQ(c.at(136, 65), kPen); // on the arc at 45 degrees
    // 35 across and 35 up is 49.5 from the centre, inside the radius of 50; one more step across
    // gives 50.2, which falls on the arc.
    EXPECT_EQ(c.at(135, 65), kFill);
    EXPECT_EQ(c.bounds(), (tw::test::Canvas::Bounds{100, 50, 150, 100}));
    // the outline closes the wedge
    EXPECT_EQ(c.components([](uint32_t v) { return v == 0; }, false), 1);
    EXPECT_EQ(c.components([](uint32_t v) { return v == kPen; }, true), 1);
}

TEST(Pie, EachPixelOnceAndOutlineEnclosesFill) {
    // Some points lie off the ellipse, such as (186, 51) for a box that ends at 150, so the pie
    // must not depend on being given points of the curve.
    struct Case {
        Box box;
        Point64 s, e;
        int64_t width;
    } cases[] = {
        {Box{50, 50, 150, 150}, {150, 100}, {100, 50}, 1},
        {Box{40, 60, 180, 140}, {180, 60}, {40, 140}, 1}, // wide angle on an ellipse
        {Box{50, 50, 150, 150}, {186, 51}, {100, 200}, 1},
        {Box{50, 50, 151, 150}, {150, 100}, {51, 100}, 1}, // half, even width
        {Box{30, 30, 170, 170}, {170, 40}, {40, 30}, 5},
        {Box{30, 30, 170, 170}, {100, 0}, {0, 110}, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.s.x << "," << k.s.y << " " << k.e.x << "," << k.e.y << " w" << k.width);
        Paint xp = tw::test::xor_ink(kPen), xf = tw::test::xor_ink(kFill);
        tw::test::Canvas c = draw_pie(k.box, k.s, k.e, &xp, &xf, k.width);
        EXPECT_EQ(c.count(kPen | kFill), 0);
        EXPECT_GT(c.count(kFill), 0);
        // A pixel painted twice by the same XOR paint returns to 0, so next to a fill pixel it
        // shows up here as a gap.
        EXPECT_FALSE(fill_touches_outside(c));
        Pen p;
        p.width = k.width;
        pie(c.surf, c.clip, k.box, k.s, k.e, &p, &xp, &xf);
        EXPECT_EQ(c.count_nonzero(), 0);
    }
}

TEST(Pie, EqualPointsGiveTheWholeFilledEllipse) {
    const Box box{30, 50, 170, 130};
    Paint pen = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    tw::test::Canvas c = draw_pie(box, {170, 90}, {170, 90}, &pen, &fill);
    tw::test::Canvas e(220, 220);
    Pen p;
    ellipse(e.surf, e.clip, box, &p, &pen, &fill);
    EXPECT_EQ(c.px, e.px);
}

TEST(Pie, WithoutPenFillsTheWedgeInterior) {
    const Box box{50, 50, 150, 150};
    Paint pen = tw::test::ink(kPen), fill = tw::test::ink(kFill);
    tw::test::Canvas both = draw_pie(box, {150, 100}, {50, 100}, &pen, &fill);
    tw::test::Canvas only = draw_pie(box, {150, 100}, {50, 100}, nullptr, &fill);
    EXPECT_EQ(only.count(kPen), 0);
    // Dropping the pen may hand outline pixels to the fill but must not take any away, so the fill
    // is checked as a superset.
    EXPECT_GE(only.count(kFill), both.count(kFill));
    for (size_t i = 0; i < only.px.size(); ++i) {
        if (both.px[i] == kFill) {
            ASSERT_EQ(only.px[i], kFill);
        }
    }
    EXPECT_EQ(only.at(100, 120), 0u); // lower half untouched
    EXPECT_EQ(only.at(100, 80), kFill);
}
