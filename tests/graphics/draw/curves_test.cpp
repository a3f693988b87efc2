/*
 * Checks the arc helpers on plain numbers first, then the drawn curves by what they leave on a
 * page. The Curves fixture splits the area around a centre into four quadrants and counts white
 * pixels in them, so a test can tell which way a curve ran without comparing whole pictures.
 * Angles are in degrees and run counter-clockwise from the right, with y growing downwards.
 */
#include "draw/curve_geometry.h"
#include "draw_window.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

// The offset from the centre is cut before it is added, not the sum. For centre 100, radius 100
// and 30 degrees, x is 100 + 86 = 186, while the sine part comes out just under 50 in floating
// point, is cut to 49, and y becomes 100 - 49 = 51.
TEST(CurveGeometry, ArcEndPointsCutTowardZero) {
    const struct {
        int x, y, xr, yr, st, end;
        int xs, ys, xe, ye;
    } cases[] = {
        {100, 100, 50, 50, 0, 90, 150, 100, 100, 50},
        {100, 100, 100, 100, 30, 270, 186, 51, 100, 200},
        {100, 100, 100, 100, 45, 135, 170, 30, 30, 30},
        {0, 0, 100, 100, 360, 450, 100, 0, 0, -100},
        {0, 0, 100, 100, -90, 0, 0, 100, 100, 0},
        {200, 100, 60, 30, 0, 180, 260, 100, 140, 100},
        {0, 0, -100, -100, 30, 0, -86, 49, -100, 0},
        // Far ends saturate instead of overflowing.
        {INT_MAX, INT_MIN, INT_MAX, INT_MAX, 0, 90, INT_MAX, INT_MIN, INT_MAX, INT_MIN},
        {INT_MIN, INT_MAX, INT_MAX, INT_MAX, 180, 270, INT_MIN, INT_MAX, INT_MIN, INT_MAX},
    };
    for (const auto& c : cases) {
        int xs, ys, xe, ye;
        ArcEndPoints(c.x, c.y, c.xr, c.yr, c.st, c.end, &xs, &ys, &xe, &ye);
        EXPECT_EQ(xs, c.xs) << c.st;
        EXPECT_EQ(ys, c.ys) << c.st;
        EXPECT_EQ(xe, c.xe) << c.end;
        EXPECT_EQ(ye, c.ye) << c.end;
    }
}

TEST(CurveGeometry, CenterToBoxSpansBothRadii) {
    int l, t, r, b;
    CenterToBox(50, 40, 10, 5, &l, &t, &r, &b);
    EXPECT_EQ(l, 40);
    EXPECT_EQ(t, 35);
    EXPECT_EQ(r, 60);
    EXPECT_EQ(b, 45);
    // The top is y minus the radius, so a negative radius gives INT_MIN + INT_MAX = -1, while the
    // right and bottom leave the int range and stop at its ends.
    CenterToBox(INT_MAX, INT_MIN, INT_MAX, -INT_MAX, &l, &t, &r, &b);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(t, -1);
    EXPECT_EQ(r, INT_MAX);
    EXPECT_EQ(b, INT_MIN);
}

class Curves : public DrawWindow {
  protected:
    // White pixels in each quadrant around (x, y): upper right, upper left,
    // lower left, lower right (centre row and column excluded).
    std::vector<int> Quadrants(int x, int y, int r) const {
        // The boxes leave out their right and bottom limits, and reach one pixel past the radius
        // so that a curve drawn slightly too large is still counted.
        return {CountPage(0, kWhite, x + 1, y - r - 1, x + r + 2, y),
                CountPage(0, kWhite, x - r - 1, y - r - 1, x, y),
                CountPage(0, kWhite, x - r - 1, y + 1, x, y + r + 2),
                CountPage(0, kWhite, x + 1, y + 1, x + r + 2, y + r + 2)};
    }
};

TEST_F(Curves, ArcRunsCounterClockwiseAndRecordsItsEndPoints) {
    arc(60, 60, 0, 90, 40);
    const std::vector<int> q = Quadrants(60, 60, 40);
    EXPECT_GT(q[0], 40);
    EXPECT_EQ(q[1] + q[2] + q[3], 0);
    EXPECT_EQ(PagePixel(0, 100, 60), kWhite);
    EXPECT_EQ(PagePixel(0, 60, 20), kWhite);
    arccoordstype ac;
    getarccoords(&ac);
    EXPECT_EQ(ac.x, 60);
    EXPECT_EQ(ac.y, 60);
    EXPECT_EQ(ac.xstart, 100);
    EXPECT_EQ(ac.ystart, 60);
    EXPECT_EQ(ac.xend, 60);
    EXPECT_EQ(ac.yend, 20);

    circle(30, 30, 10);
    ellipse(30, 30, 0, 90, 10, 5);
    pieslice(30, 30, 0, 90, 10);
    arccoordstype after;
    getarccoords(&after);
    EXPECT_EQ(after.xstart, 100) << "only arc records its end points";
    EXPECT_EQ(after.yend, 20);
}

TEST_F(Curves, CircleIsSymmetricAndSpansItsRadius) {
    circle(50, 50, 20);
    const std::vector<int> q = Quadrants(50, 50, 20);
    EXPECT_GT(q[0], 20);
    EXPECT_EQ(q[0], q[1]);
    EXPECT_EQ(q[1], q[2]);
    EXPECT_EQ(q[2], q[3]);
    for (POINT p : {POINT{30, 50}, POINT{70, 50}, POINT{50, 30}, POINT{50, 70}})
        EXPECT_EQ(PagePixel(0, p.x, p.y), kWhite) << p.x << ", " << p.y;
    EXPECT_EQ(PagePixel(0, 29, 50), 0u);
    EXPECT_EQ(PagePixel(0, 71, 50), 0u);
}

TEST_F(Curves, EllipseWithEqualEndPointsIsWholeAndHalfArcsTakeTheTop) {
    // Equal angles mean a full turn here, not an empty arc.
    ellipse(50, 50, 90, 90, 30, 15);
    const std::vector<int> whole = Quadrants(50, 50, 30);
    for (int n : whole)
        EXPECT_GT(n, 15);
    setactivepage(1);
    cleardevice();
    ellipse(50, 50, 0, 180, 30, 15);
    EXPECT_GT(CountPage(1, kWhite, 19, 34, 82, 50), 30);
    EXPECT_EQ(CountPage(1, kWhite, 19, 52, 82, 67), 0);
}

} // namespace
