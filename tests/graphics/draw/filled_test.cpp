/*
 * Draws figures with red as the line colour and green as the fill, then reads the page to tell
 * edge, inside and untouched background apart. The fixture sets these colours before a test
 * starts; the flood fill test swaps the line colour for white. The counts are worked out from the
 * corners of the figures, so a shift of one pixel changes them.
 */
#include <climits>

#include "draw/bar3d_rise.h"
#include "draw_window.h"

namespace {

// A COLORREF holds red in its lowest byte, so 0x000080 is dark red.
constexpr COLORREF kRed = 0x000080, kGreen = 0x008000, kWhite = 0xFFFFFF;

class Filled : public DrawWindow {
  protected:
    void SetUp() override {
        DrawWindow::SetUp();
        setcolor(RED);
        setfillstyle(SOLID_FILL, GREEN);
    }
};

TEST_F(Filled, BarFillsWithoutOutlineAndLeavesOutTheLastRowAndColumn) {
    // If the fill obeyed XOR_PUT, the second bar would cancel the first and no green would be
    // left.
    setwritemode(XOR_PUT);
    bar(10, 10, 20, 20);
    bar(10, 10, 20, 20);
    EXPECT_EQ(CountPage(0, kGreen, 0, 0, 40, 40), 100);
    EXPECT_EQ(CountPage(0, kGreen, 10, 10, 20, 20), 100);
    EXPECT_EQ(CountPage(0, kRed, 0, 0, 40, 40), 0);
}

TEST_F(Filled, BarCornersInAnyOrderFillTheSameBar) {
    const RECT orders[] = {{20, 10, 10, 20}, {10, 20, 20, 10}, {20, 20, 10, 10}};
    for (const RECT& r : orders) {
        setfillstyle(SOLID_FILL, GREEN);
        bar(r.left, r.top, r.right, r.bottom);
        EXPECT_EQ(CountPage(0, kGreen, 10, 10, 20, 20), 100) << r.left << "," << r.top;
        EXPECT_EQ(CountPage(0, kGreen, 0, 0, 40, 40), 100) << r.left << "," << r.top;
        setfillstyle(SOLID_FILL, BLACK);
        // Wipes the area in black, so that green left by one corner order can't be counted for the
        // next.
        bar(0, 0, 40, 40);
    }
}

TEST(Bar3dRise, IsDepthTimesTan30CutTowardZero) {
    // The tangent is about 0.577: depth 10 gives 5.77, cut to 5, and -10 gives -5 rather than the
    // -6 that rounding down would give.
    const struct {
        int depth, dy;
    } cases[] = {{0, 0},
                 {1, 0},
                 {2, 1},
                 {10, 5},
                 {30, 17},
                 {-10, -5},
                 {INT_MAX, 1239850261},
                 {INT_MIN, -1239850262}};
    for (const auto& c : cases)
        EXPECT_EQ(Bar3dRise(c.depth), c.dy) << c.depth;
}

TEST_F(Filled, Bar3dDrawsTheFrontFilledAndTheOtherFacesAsOutlines) {
    // A depth of 10 moves the back face 10 to the right and 5 up, so the corner (50, 20) goes to
    // (60, 15).
    bar3d(10, 20, 50, 80, 10, 1);
    EXPECT_EQ(PagePixel(0, 30, 50), kGreen);
    for (POINT p : {POINT{10, 20}, POINT{50, 80}, POINT{30, 20}, POINT{10, 50}})
        EXPECT_EQ(PagePixel(0, p.x, p.y), kRed) << "front " << p.x << ", " << p.y;
    // Side face: (50, 80), (60, 75), (60, 15), (50, 20); top: (60, 15), (20, 15), (10, 20).
    EXPECT_EQ(CountPage(0, kRed, 60, 15, 61, 76), 61);
    EXPECT_EQ(CountPage(0, kRed, 20, 15, 61, 16), 41);
    EXPECT_EQ(PagePixel(0, 55, 50), 0u) << "the side face is not filled";
    EXPECT_EQ(PagePixel(0, 40, 17), 0u) << "the top face is not filled";
    EXPECT_EQ(CountPage(0, kRed, 61, 0, kWidth, kHeight), 0);
    EXPECT_EQ(CountPage(0, kRed, 0, 0, kWidth, 15), 0);
}

TEST_F(Filled, Bar3dWithoutDepthOrTopIsTheFrontAlone) {
    bar3d(10, 20, 50, 80, 0, 0);
    // The outline covers columns 10 to 50 and rows 20 to 80: two rows of 41 pixels, and two
    // columns of 59 once the shared corners are taken off.
    EXPECT_EQ(CountPage(0, kRed, 0, 0, kWidth, kHeight), 2 * 41 + 2 * 59);
    EXPECT_EQ(CountPage(0, kGreen, 0, 0, kWidth, kHeight), 39 * 59);
}

TEST_F(Filled, FillPolyClosesThePolygon) {
    int points[] = {10, 10, 70, 10, 10, 70};
    fillpoly(3, points);
    // (40, 40) lies halfway between the last point (10, 70) and the first (70, 10), an edge that
    // is not in the array.
    EXPECT_EQ(PagePixel(0, 40, 40), kRed) << "the closing edge is outlined";
    EXPECT_EQ(PagePixel(0, 10, 40), kRed);
    EXPECT_EQ(PagePixel(0, 25, 25), kGreen);
    EXPECT_EQ(PagePixel(0, 55, 55), 0u);
}

TEST_F(Filled, PieSliceAndSectorFillTheCounterClockwiseWedge) {
    pieslice(60, 60, 0, 90, 40);
    EXPECT_EQ(PagePixel(0, 80, 40), kGreen);
    EXPECT_EQ(CountPage(0, kGreen, 0, 0, 60, kHeight), 0);
    EXPECT_EQ(CountPage(0, kGreen, 0, 61, kWidth, kHeight), 0);
    EXPECT_EQ(PagePixel(0, 100, 60), kRed);
    EXPECT_EQ(PagePixel(0, 60, 20), kRed);

    setactivepage(1);
    cleardevice();
    setfillstyle(SOLID_FILL, GREEN); // the brush is the active page's own
    sector(60, 60, 90, 360, 40, 20);
    EXPECT_EQ(PagePixel(1, 40, 50), kGreen) << "upper left";
    EXPECT_EQ(PagePixel(1, 40, 70), kGreen) << "lower left";
    EXPECT_EQ(PagePixel(1, 80, 70), kGreen) << "lower right";
    EXPECT_EQ(PagePixel(1, 80, 50), 0u) << "upper right stays out";
}

TEST_F(Filled, FillEllipseIsOutlinedAndFilledAroundItsCentre) {
    fillellipse(60, 60, 30, 20);
    EXPECT_EQ(PagePixel(0, 60, 60), kGreen);
    for (POINT p : {POINT{30, 60}, POINT{90, 60}, POINT{60, 40}, POINT{60, 80}})
        EXPECT_EQ(PagePixel(0, p.x, p.y), kRed) << p.x << ", " << p.y;
    EXPECT_EQ(PagePixel(0, 29, 60), 0u);
    EXPECT_EQ(PagePixel(0, 60, 81), 0u);
}

TEST_F(Filled, FloodFillStopsAtTheBorderColour) {
    setcolor(WHITE);
    rectangle(10, 10, 40, 40);
    rectangle(60, 10, 90, 40);
    floodfill(20, 20, WHITE);
    EXPECT_EQ(CountPage(0, kGreen, 0, 0, kWidth, kHeight), 29 * 29);
    EXPECT_EQ(CountPage(0, kGreen, 11, 11, 40, 40), 29 * 29);
    // The outline of a 31 by 31 square has 4 * 30 = 120 pixels, and the fill has overwritten none
    // of them.
    EXPECT_EQ(CountPage(0, kWhite, 0, 0, kWidth, kHeight), 2 * 4 * 30);
    setviewport(0, 0, 50, 50, 1);
    floodfill(70, 20, WHITE); // outside the clip region: refused
    EXPECT_EQ(CountPage(0, kGreen, 0, 0, kWidth, kHeight), 29 * 29);
}

} // namespace
