// Line styles reach the curves: circles, arcs and pie slices drawn after
// setlinestyle carry the dash pattern.
#include "draw_window.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;

using DashedCurves = DrawWindow;

TEST_F(DashedCurves, DottedCircleRunsFourOnThreeOffFromItsRightEnd) {
    circle(80, 60, 20);
    const int solid = CountPage(0, kWhite, 55, 35, 106, 86);
    ASSERT_GT(solid, 100);
    cleardevice();
    setlinestyle(DOTTED_LINE, 0, 1);
    circle(80, 60, 20);
    // steps 0 .. 3 climb the right end, 4 .. 6 are a gap
    for (int y = 57; y <= 60; ++y)
        EXPECT_EQ(PagePixel(0, 100, y), kWhite) << "y " << y;
    EXPECT_NE(PagePixel(0, 100, 56), kWhite);
    int on = 0;
    for (int i = 0; i < solid; ++i)
        on += i % 7 <= 3;
    EXPECT_EQ(CountPage(0, kWhite, 55, 35, 106, 86), on);
}

TEST_F(DashedCurves, ThickAndUserStylesBreakArcsAndPieOutlines) {
    setlinestyle(SOLID_LINE, 0, 3);
    arc(80, 60, 0, 180, 40);
    const int solid = CountPage(0, kWhite, 0, 0, kWidth, kHeight);
    cleardevice();
    setlinestyle(DASHED_LINE, 0, 3);
    arc(80, 60, 0, 180, 40);
    const int dashed = CountPage(0, kWhite, 0, 0, kWidth, kHeight);
    EXPECT_GT(dashed, solid / 3);
    EXPECT_LT(dashed, solid);

    cleardevice();
    setlinestyle(USERBIT_LINE, 0x00FF, 1); // 8 on, 8 off
    setfillstyle(EMPTY_FILL, BLACK);
    pieslice(80, 60, 0, 90, 40);
    // the start radius row carries the pattern on from the arc and the end
    // radius: some of it drawn, some not
    int row = 0;
    for (int x = 81; x < 120; ++x)
        row += PagePixel(0, x, 60) == kWhite;
    EXPECT_GT(row, 8);
    EXPECT_LT(row, 39 - 8);
}

} // namespace
