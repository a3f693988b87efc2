/*
 * Fills bars and other figures in a window and reads the pixels back to check which colours the
 * fill settings gave them. The window carries the state the tests depend on: active page, fill
 * style and colour, background colour and palette. The order of the calls matters, because some
 * fills take the background colour when the style is set and others when the figure is drawn.
 */
#include <cstring>

#include "draw_window.h"

namespace {

constexpr COLORREF kRed = 0x000080, kGreen = 0x008000, kBlue = 0x800000, kWhite = 0xFFFFFF;

class Fills : public DrawWindow {
  protected:
    // Fills a 16 x 16 bar at (x0, y0) and checks it against 8-byte pattern
    // rows in which 1 bits show `fill` and 0 bits `background`.
    void ExpectPattern(int x0, int y0, const unsigned char rows[8], COLORREF fill,
                       COLORREF background, const char* what) {
        bar(x0, y0, x0 + 16, y0 + 16);
        for (int y = y0; y < y0 + 16; ++y)
            for (int x = x0; x < x0 + 16; ++x) {
                // Bit 7 is the leftmost pixel and the row is picked by page coordinates: 0xE0
                // lights x % 8 of 0, 1 and 2. Callers start their bars at multiples of 8, so the
                // pattern also begins at the bar's corner.
                const bool bit = (rows[y % 8] >> (7 - x % 8)) & 1;
                ASSERT_EQ(PagePixel(0, x, y), bit ? fill : background)
                    << what << " at " << x << ", " << y;
            }
    }
};

TEST_F(Fills, PatternStylesPaintTheirBitmapsInFillAndBackgroundColours) {
    const struct {
        int style;
        unsigned char fill_rows[8];
    } cases[] = {
        {SLASH_FILL, {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70}},
        {BKSLASH_FILL, {0x07, 0x83, 0xC1, 0xE0, 0x70, 0x38, 0x1C, 0x0E}},
        {INTERLEAVE_FILL, {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33}},
        {WIDE_DOT_FILL, {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}},
        {CLOSE_DOT_FILL, {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}},
        {SOLID_FILL, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    setbkcolor(GREEN);
    int x = 0;
    for (const auto& c : cases) {
        setfillstyle(c.style, RED);
        ExpectPattern(x, 8, c.fill_rows, kRed, kGreen, "style");
        // 16 pixels of bar and 8 of gap; the step has to stay a multiple of 8 to keep the next
        // pattern aligned.
        x += 24;
    }
    // The gaps follow the background colour at drawing time.
    setfillstyle(SLASH_FILL, RED);
    setbkcolor(BLUE);
    ExpectPattern(0, 40, cases[0].fill_rows, kRed, kBlue, "slash on blue");
}

TEST_F(Fills, HatchStylesShowTheFillColourOverTheBackgroundColour) {
    setbkcolor(BLUE);
    const int styles[] = {LINE_FILL, LTSLASH_FILL, LTBKSLASH_FILL, HATCH_FILL, XHATCH_FILL};
    int x = 0;
    for (int style : styles) {
        setfillstyle(style, RED);
        bar(x, 0, x + 24, 24);
        // The exact hatch is left open: both colours must occur, the background must prevail, and
        // the sum of 576 rules out a third colour.
        const int red = CountPage(0, kRed, x, 0, x + 24, 24);
        const int blue = CountPage(0, kBlue, x, 0, x + 24, 24);
        EXPECT_GT(red, 0) << style;
        EXPECT_GT(blue, red) << style;
        EXPECT_EQ(red + blue, 24 * 24) << style;
        x += 30;
    }
    // Horizontal hatching: every row is one colour.
    setfillstyle(LINE_FILL, RED);
    bar(0, 40, 24, 64);
    for (int y = 40; y < 64; ++y) {
        const int red = CountPage(0, kRed, 0, y, 24, y + 1);
        EXPECT_TRUE(red == 0 || red == 24) << "row " << y;
    }
}

// Unlike the pattern styles, EMPTY_FILL fixes its colour in setfillstyle: blue was current then,
// so the later green must not show in the 100 pixels.
TEST_F(Fills, EmptyFillUsesTheBackgroundColourOfItsTime) {
    setbkcolor(BLUE);
    setfillstyle(EMPTY_FILL, RED);
    setbkcolor(GREEN);
    bar(10, 10, 20, 20);
    EXPECT_EQ(CountPage(0, kBlue, 10, 10, 20, 20), 100);
}

TEST_F(Fills, SetFillStyleStoresTheColourAsGiven) {
    fillsettingstype fs;
    setfillstyle(SOLID_FILL, RED);
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, SOLID_FILL);
    EXPECT_EQ(fs.color, RED);
    // A colour made by COLOR comes back as the whole value 0x03000005, with the red part 5 in the
    // low byte, and is not turned into a palette number.
    setfillstyle(HATCH_FILL, COLOR(5, 0, 0));
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, HATCH_FILL);
    EXPECT_EQ(fs.color, 0x03000005);
}

TEST_F(Fills, BadStylesSetGrErrorAndChangeNothing) {
    setfillstyle(SOLID_FILL, GREEN);
    // The handle is compared after each bad call, which shows that no other brush was left
    // selected, not even one of the same colour.
    HGDIOBJ brush = GetCurrentObject(wd()->page_dc[0], OBJ_BRUSH);
    const struct {
        int style;
        // USER_FILL is refused without an error code: the style and colour stay as they were, but
        // graphresult gives grOk.
        int error;
    } cases[] = {{13, grError}, {-1, grError}, {INT_MIN, grError}, {USER_FILL, grOk}};
    for (const auto& c : cases) {
        setfillstyle(c.style, RED);
        EXPECT_EQ(graphresult(), c.error) << c.style;
        EXPECT_EQ(graphresult(), grOk) << "graphresult clears the code";
        fillsettingstype fs;
        getfillsettings(&fs);
        EXPECT_EQ(fs.pattern, SOLID_FILL);
        EXPECT_EQ(fs.color, GREEN);
        EXPECT_EQ(GetCurrentObject(wd()->page_dc[0], OBJ_BRUSH), brush);
    }
    bar(0, 0, 10, 10);
    EXPECT_EQ(CountPage(0, kGreen, 0, 0, 10, 10), 100);
}

// A double-buffered program sets its fill once, then fills on both pages.
TEST_F(Fills, SetFillStyleAndSetFillPatternReachEveryPage) {
    setactivepage(1);
    setfillstyle(SOLID_FILL, RED);
    for (int page = 0; page < 4; ++page) {
        setactivepage(page);
        bar(0, 0, 8, 1);
        EXPECT_EQ(PagePixel(page, 3, 0), kRed) << page;
    }

    // 0x81 has only its first and last bit set, so x = 0 and x = 7 are red and the six pixels
    // between show the black background.
    char pattern[8] = {char(0x81), 0, 0, 0, 0, 0, 0, 0};
    setfillpattern(pattern, RED);
    for (int page = 0; page < 4; ++page) {
        setactivepage(page);
        bar(0, 0, 8, 1);
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(PagePixel(page, x, 0), x == 0 || x == 7 ? kRed : 0u) << page << " x " << x;
    }
}

// The pages take their brushes as figures are drawn on them: whichever page
// a setter ran on, the last setter is what each page fills with next.
TEST_F(Fills, EachPageFillsWithTheLastSetterBeforeItsFigure) {
    char ones[8] = {char(0xFF), char(0xFF), char(0xFF), char(0xFF),
                    char(0xFF), char(0xFF), char(0xFF), char(0xFF)};
    // The fourth step is the telling one: page 1 was last filled in green, but the pattern set on
    // page 2 since then makes its next bar blue.
    const struct {
        int page;
        std::function<void()> set; // NULL: fill with what is set already
        COLORREF want;
    } steps[] = {
        {0, [] { setfillstyle(SOLID_FILL, RED); }, kRed},
        {1, [] { setfillstyle(SOLID_FILL, GREEN); }, kGreen},
        {2, [&] { setfillpattern(ones, BLUE); }, kBlue},
        {1, nullptr, kBlue},
        {3, nullptr, kBlue},
        {0, [] { setfillstyle(SOLID_FILL, GREEN); }, kGreen},
        {2, nullptr, kGreen},
        {1, [] { setfillstyle(SOLID_FILL, RED); }, kRed},
    };
    int x = 0;
    for (const auto& s : steps) {
        setactivepage(s.page);
        if (s.set) s.set();
        bar(x, 0, x + 3, 3);
        // The counted square is one pixel larger each way than the bar, so a bar that included its
        // right and bottom edges would give 16 instead of 9.
        EXPECT_EQ(CountPage(s.page, s.want, x, 0, x + 4, 4), 9) << "step at " << x; // 3 x 3
        x += 5;
    }
}

TEST_F(Fills, UserPatternsAreKeptAndReported) {
    char pattern[8];
    // Filled with 0x55 first so that the zeros can only come from getfillpattern.
    std::memset(pattern, 0x55, 8);
    getfillpattern(pattern);
    EXPECT_EQ(std::memcmp(pattern, "\0\0\0\0\0\0\0\0", 8), 0) << "zeros before the first";

    const unsigned char rows[8] = {0x81, 0x42, 0x24, 0x18, 0xF0, 0x0F, 0xAA, 0xFF};
    setbkcolor(BLUE);
    setfillpattern(reinterpret_cast<char*>(const_cast<unsigned char*>(rows)), YELLOW);
    fillsettingstype fs;
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, USER_FILL);
    EXPECT_EQ(fs.color, YELLOW);
    char back[8];
    getfillpattern(back);
    EXPECT_EQ(std::memcmp(back, rows, 8), 0);
    ExpectPattern(32, 32, rows, 0x00FFFF, kBlue, "user");

    setfillpattern(nullptr, RED);
    EXPECT_EQ(graphresult(), grError);
    getfillsettings(&fs);
    EXPECT_EQ(fs.color, YELLOW);
}

// GDI paints monochrome pattern brushes in the device context's text and background colours, so
// filling can disturb the text colour. After each figure it must be the drawing colour, light
// green.
TEST_F(Fills, TheFillColourSwapLeavesTheDrawingColourAsTextColour) {
    setcolor(LIGHTGREEN);
    setfillstyle(CLOSE_DOT_FILL, RED);
    const int pts[] = {10, 10, 40, 10, 25, 40};
    const std::function<void()> figures[] = {
        [] { bar(0, 0, 10, 10); },
        [] { bar3d(20, 20, 40, 40, 5, 1); },
        [&] { fillpoly(3, const_cast<int*>(pts)); },
        [] { fillellipse(50, 50, 10, 8); },
        [] { pieslice(50, 50, 0, 90, 10); },
        [] { sector(50, 50, 0, 90, 10, 5); },
        [] { floodfill(100, 100, WHITE); },
    };
    for (const auto& draw : figures) {
        // White is neither the fill nor the drawing colour, so a figure that leaves the text
        // colour untouched fails as well.
        SetTextColor(wd()->page_dc[0], kWhite);
        draw();
        EXPECT_EQ(GetTextColor(wd()->page_dc[0]), 0x80FF80u);
    }
}

} // namespace

namespace {

// Brushes asked for again are kept; brushes replaced in between (the stock
// brush of graphdefaults, a user pattern, a changed colour number or
// background) are made anew.
TEST_F(Fills, BrushesAskedForAgainFillAsAsked) {
    static char rows[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    const struct {
        const char* what;
        std::function<void()> between;
        int style;
    } cases[] = {
        {"same style again", [] { setfillstyle(SOLID_FILL, RED); }, SOLID_FILL},
        {"graphdefaults in between", [] { graphdefaults(); }, SOLID_FILL},
        {"a user pattern in between", [] { setfillpattern(rows, BLUE); }, SOLID_FILL},
        {"background changed", [] { setbkcolor(GREEN); }, EMPTY_FILL},
        {"colour number changed", [] { setpalette(RED, EGA_LIGHTGREEN); }, SOLID_FILL},
    };
    int x = 0;
    for (const auto& c : cases) {
        setfillstyle(c.style, RED);
        c.between();
        setfillstyle(c.style, RED);
        bar(x, 0, x + 4, 4);
        // Asked for after the changes, so the last case expects the new colour behind number RED,
        // and EMPTY_FILL the background set just before.
        const COLORREF want = converttorgb(c.style == EMPTY_FILL ? getbkcolor() : RED);
        EXPECT_EQ(PagePixel(getactivepage(), x + 2, 2), want) << c.what;
        x += 6;
    }
    setallpalette(getdefaultpalette());
}

} // namespace
