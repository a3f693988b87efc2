/*
 * Draws lines, rectangles and polylines and checks both the pixels and the current position.
 * lineto and linerel start from a position kept separately for each page and move it, while line
 * and drawpoly leave it as it was. Making page 1 active gives a test a second surface to draw on.
 */
#include "draw_window.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

using Lines = DrawWindow;

TEST_F(Lines, LineLeavesTheCurrentPositionAlone) {
    moveto(7, 8);
    line(10, 10, 30, 10);
    EXPECT_EQ(getx(), 7);
    EXPECT_EQ(gety(), 8);
    // The box stops before x = 30, so the count is 20 whether or not the end point itself is
    // drawn.
    EXPECT_EQ(CountPage(0, kWhite, 10, 10, 30, 11), 20);
}

TEST_F(Lines, LineToAndLineRelStartFromTheActivePagesPosition) {
    moveto(5, 5);
    setactivepage(1);
    moveto(50, 50);
    lineto(60, 50);
    EXPECT_EQ(getx(), 60);
    EXPECT_EQ(gety(), 50);
    linerel(0, 10);
    EXPECT_EQ(getx(), 60);
    EXPECT_EQ(gety(), 60);
    EXPECT_EQ(CountPage(1, kWhite, 50, 50, 60, 51), 10);
    EXPECT_EQ(CountPage(1, kWhite, 60, 50, 61, 60), 10);
    setactivepage(0);
    EXPECT_EQ(getx(), 5);
    EXPECT_EQ(gety(), 5);
    EXPECT_EQ(CountPage(0, kWhite, 50, 50, 61, 61), 0);
}

TEST_F(Lines, RectangleOutlinesBothCornerRowsAndColumnsWhicheverCornersComeFirst) {
    rectangle(10, 5, 30, 20);
    setactivepage(1);
    cleardevice();
    rectangle(30, 20, 10, 5);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // An outline pixel lies on a border column or row and within the span of the other
            // pair.
            const bool edge = ((x == 10 || x == 30) && y >= 5 && y <= 20) ||
                              ((y == 5 || y == 20) && x >= 10 && x <= 30);
            ASSERT_EQ(PagePixel(0, x, y), edge ? kWhite : 0u) << x << ", " << y;
            ASSERT_EQ(PagePixel(1, x, y), edge ? kWhite : 0u) << x << ", " << y;
        }
}

TEST_F(Lines, DrawPolyDrawsAnOpenPolyline) {
    int points[] = {10, 10, 40, 10, 40, 40};
    moveto(3, 3);
    drawpoly(3, points);
    EXPECT_EQ(CountPage(0, kWhite, 10, 10, 40, 11), 30);
    EXPECT_EQ(CountPage(0, kWhite, 40, 11, 41, 40), 29);
    EXPECT_EQ(CountPage(0, kWhite, 11, 11, 40, 40), 0) << "not closed";
    EXPECT_EQ(getx(), 3);
    EXPECT_EQ(gety(), 3);
}

TEST_F(Lines, DrawPolyWithoutPointsDrawsNothing) {
    int points[] = {10, 10, 40, 10};
    // Fewer than two points is no error and the array is not needed, so even INT_MIN with a null
    // array gives grOk; two points with a null array give grError.
    const struct {
        int count;
        int* points;
        int error;
    } cases[] = {{0, points, grOk},
                 {-5, points, grOk},
                 {1, points, grOk},
                 {INT_MIN, nullptr, grOk},
                 {2, nullptr, grError}};
    for (const auto& c : cases) {
        drawpoly(c.count, c.points);
        fillpoly(c.count, c.points);
        EXPECT_EQ(graphresult(), c.error) << c.count;
    }
    EXPECT_EQ(CountPage(0, kWhite, 0, 0, 60, 30), 0);
}

} // namespace
