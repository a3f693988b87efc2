/*
 * Writes single pixels and reads them back through getpixel, which gives a colour number or a
 * marked RGB value.
 */
#include "draw_window.h"

namespace {

using Pixels = DrawWindow;

TEST_F(Pixels, PutPixelThenGetPixelGivesNumbersOrMarkedRgb) {
    // COLOR(1, 2, 3) reads as 0x03030201: the mark 03 on top, then blue 3, green 2 and red 1.
    const struct {
        int color;
        int read;
    } cases[] = {
        {RED, RED},      {COLOR(1, 2, 3), 0x03030201},
        {0x000080, RED}, // an unmarked value equal to a table entry reads as its number
        {5, MAGENTA},    {0x03000005, 0x03000005}, // dark red, not magenta
        {-1, WHITE},
    };
    for (const auto& c : cases) {
        putpixel(3, 4, c.color);
        EXPECT_EQ(getpixel(3, 4), c.read) << std::hex << c.color;
    }
}

TEST_F(Pixels, PointsOffThePageReadAsMinusOne) {
    const POINT outside[] = {{-1, 0}, {0, -1}, {kWidth, 0}, {0, kHeight}, {INT_MAX, INT_MIN}};
    for (POINT p : outside) {
        putpixel(p.x, p.y, RED);
        EXPECT_EQ(getpixel(p.x, p.y), -1) << p.x << ", " << p.y;
    }
}

TEST_F(Pixels, PutPixelIgnoresTheWriteMode) {
    // In XOR mode a second yellow pixel would bring back the background.
    setwritemode(XOR_PUT);
    putpixel(8, 8, YELLOW);
    putpixel(8, 8, YELLOW);
    EXPECT_EQ(getpixel(8, 8), YELLOW);
}

TEST_F(Pixels, DisplayColourProbesThePixelAtTheViewportCorner) {
    setviewport(20, 10, 100, 100, 1);
    putpixel(0, 0, GREEN);
    EXPECT_EQ(getdisplaycolor(LIGHTGRAY), LIGHTGRAY);
    EXPECT_EQ(getdisplaycolor(COLOR(7, 8, 9)), 0x03090807);
    // Probing must put the corner pixel back: it is still green.
    EXPECT_EQ(PagePixel(0, 20, 10), 0x008000u);
}

} // namespace
