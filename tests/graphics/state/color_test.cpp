/*
 * Checks how a colour is packed into one int and which drawing state the colour calls change. An
 * int from 0 to 15 is an index into the table BGI__Colors; for other values the low 24 bits are
 * the colour itself as 0x00BBGGRR, and COLOR marks such values with 0x03 in the top byte. The
 * table is global and all zeros before the first window, so the encoding tests load the defaults
 * first and the death test looks at it in a fresh process. The remaining tests open a window
 * through DrawWindow and check device contexts and pixels on its pages.
 */
#include "draw_window.h"
#include "state/color_map.h"

namespace {

struct ColorCase {
    int r, g, b;
    int expected;
};

TEST(ColorEncoding, ColorMapsTableEntriesToNumbersAndMarksTheRest) {
    std::copy(std::begin(BGI__DefaultColors), std::end(BGI__DefaultColors), BGI__Colors);
    // Only an exact match gives a number: blue 127 misses BLUE's 128 and becomes 0x037F0000.
    // Components are cut to 8 bits, so 300 becomes 0x2C, -1 becomes 0xFF and 256 becomes 0. The
    // mark keeps red 5, 0x03000005, apart from colour number 5.
    const ColorCase cases[] = {
        {0, 0, 0, BLACK},         {0, 0, 128, BLUE},          {255, 255, 0, YELLOW},
        {255, 255, 255, WHITE},   {192, 192, 192, LIGHTGRAY}, {0, 0, 127, 0x037F0000},
        {5, 0, 0, 0x03000005},    {300, 0, 0, 0x0300002C},    {1, 2, 3, 0x03030201},
        {-1, 256, 0, 0x030000FF},
    };
    for (const ColorCase& c : cases)
        EXPECT_EQ(COLOR(c.r, c.g, c.b), c.expected) << c.r << ", " << c.g << ", " << c.b;
    // Each entry must lead back to its own index, which also requires all 16 to be different.
    for (int i = 0; i < 16; ++i) {
        const COLORREF v = BGI__Colors[i];
        EXPECT_EQ(COLOR(GetRValue(v), GetGValue(v), GetBValue(v)), i);
    }
}

TEST(ColorEncoding, ConvertToRgbReadsNumbersFromTheTableAndRgbFromTheLow24Bits) {
    std::copy(std::begin(BGI__DefaultColors), std::end(BGI__DefaultColors), BGI__Colors);
    // 16 is the first value past the table and is read as RGB. The top byte is dropped whatever it
    // holds, so INT_MIN gives black and -1 white.
    const struct {
        int color;
        unsigned rgb;
    } cases[] = {
        {BLACK, 0x000000}, {MAGENTA, 0x800080},    {LIGHTBLUE, 0xFF8080},
        {WHITE, 0xFFFFFF}, {16, 0x000010},         {0x03000005, 0x000005},
        {-1, 0xFFFFFF},    {0x12345678, 0x345678}, {INT_MIN, 0x000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(converttorgb(c.color), c.rgb) << std::hex << c.color;
}

#if GTEST_HAS_DEATH_TEST // death tests need fork (none in the browser)
// A fresh process: before any window the table is all zeros.
TEST(ColorEncodingDeathTest, BeforeTheFirstWindowEveryNumberIsBlack) {
    // This style starts the test program anew for the child, so it does not inherit a table filled
    // by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With a zero table black matches the first entry, while blue 128 matches none and gets the
    // mark. The exit code 3 cannot be confused with a normal end or the failure code 1.
    EXPECT_EXIT(
        {
            const bool zero =
                converttorgb(WHITE) == 0 && COLOR(0, 0, 0) == 0 && COLOR(0, 0, 128) == 0x03800000;
            std::exit(zero ? 3 : 1);
        },
        ::testing::ExitedWithCode(3), "");
}
#endif

using Colors = DrawWindow;

TEST_F(Colors, SetColorStoresTheValueAndSetsTheTextColourOfAllPages) {
    setcolor(COLOR(1, 2, 3));
    EXPECT_EQ(getcolor(), 0x03030201);
    for (HDC dc : wd()->page_dc)
        EXPECT_EQ(GetTextColor(dc), 0x030201u);
    // getcolor returns the number as it was set, while the device contexts receive the table's RGB
    // value for it.
    setcolor(LIGHTRED);
    EXPECT_EQ(getcolor(), LIGHTRED);
    for (HDC dc : wd()->page_dc)
        EXPECT_EQ(GetTextColor(dc), 0x8080FFu);
    EXPECT_EQ(getmaxcolor(), 15);
}

// Each page takes the pen when a figure is next drawn on it (a line ends
// before its last point): the colours
// and styles set meanwhile on other pages, or set and set back, all reach it.
TEST_F(Colors, EachPageDrawsWithTheSettingsOfItsFigure) {
    // No two steps share both page and row, so each line can be counted by itself after all of
    // them are drawn.
    const struct Step {
        int page;
        int color;
        int style; // SOLID_LINE, or DOTTED_LINE with gaps
        int y;
    } steps[] = {
        {0, RED, SOLID_LINE, 10},    {1, RED, SOLID_LINE, 10},    {1, GREEN, SOLID_LINE, 12},
        {0, GREEN, DOTTED_LINE, 12}, {2, YELLOW, SOLID_LINE, 14}, {0, RED, SOLID_LINE, 14},
        {1, RED, DOTTED_LINE, 16},   {1, RED, SOLID_LINE, 18},
    };
    for (const Step& s : steps) {
        setactivepage(s.page);
        setcolor(BLUE); // set, then set again before the figure
        setlinestyle(s.style, 0, NORM_WIDTH);
        setcolor(s.color);
        line(10, s.y, 40, s.y);
    }
    for (const Step& s : steps) {
        const COLORREF want = BGI__Colors[s.color];
        // The range includes x = 40, the line's end point; a line that drew it would count 31
        // instead of 30.
        const int drawn = CountPage(s.page, want, 10, s.y, 41, s.y + 1);
        if (s.style == SOLID_LINE)
            EXPECT_EQ(drawn, 30) << "page " << s.page << " row " << s.y;
        else
            EXPECT_TRUE(drawn > 5 && drawn < 30) << "page " << s.page << " row " << s.y;
    }
    EXPECT_EQ(CountPage(3, BGI__Colors[RED], 0, 0, 60, 30), 0) << "a page not drawn on";
}

TEST_F(Colors, ColourSixteenIsRgbNotAColourNumber) {
    setcolor(16);
    line(10, 10, 20, 10);
    EXPECT_EQ(PagePixel(0, 12, 10), 0x000010u);
    setcolor(5);
    line(10, 12, 20, 12);
    EXPECT_EQ(PagePixel(0, 12, 12), 0x800080u);
}

TEST_F(Colors, BackgroundColourShowsOnlyAfterTheNextClear) {
    putpixel(5, 5, RED);
    setbkcolor(BLUE);
    EXPECT_EQ(getbkcolor(), BLUE);
    for (HDC dc : wd()->page_dc)
        EXPECT_EQ(GetBkColor(dc), 0x800000u);
    // The red pixel and the black background both stay until cleardevice, which then covers the
    // pixel as well.
    EXPECT_EQ(PagePixel(0, 5, 5), 0x000080u);
    EXPECT_EQ(PagePixel(0, 50, 50), 0x000000u);
    cleardevice();
    EXPECT_EQ(CountPage(0, 0x800000, 0, 0, kWidth, kHeight), kWidth * kHeight);
}

} // namespace
