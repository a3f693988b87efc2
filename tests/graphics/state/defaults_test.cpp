/*
 * Checks the drawing state of a new window and the state that graphdefaults restores. The tests
 * open their own window, single or double buffered, because the starting active page depends on
 * that choice. The reset test first moves nearly every setting away from its default, calls
 * graphdefaults once, then reads the settings back through the getters and from the device context
 * of each page. It also pins down what the reset must leave alone: the line pattern, the arc
 * coordinates and the user fill pattern.
 */
#include <cstring>

#include "draw_window.h"
#include "state/color_map.h"

namespace {

using Defaults = NoWindow;

TEST_F(Defaults, NewWindowIsBlackedOutAndDrawsWhite) {
    for (bool double_buffered : {false, true}) {
        Open(double_buffered);
        // A double-buffered window draws on page 1 while page 0 is shown; a single-buffered one
        // does both on page 0.
        const int active = double_buffered ? 1 : 0;
        EXPECT_EQ(getactivepage(), active);
        EXPECT_EQ(getvisualpage(), 0);
        EXPECT_EQ(CountPage(active, 0, 0, 0, kWidth - 1, kHeight - 1),
                  (kWidth - 1) * (kHeight - 1));
        fillsettingstype fs;
        getfillsettings(&fs);
        EXPECT_EQ(fs.pattern, SOLID_FILL);
        EXPECT_EQ(fs.color, WHITE);
        EXPECT_EQ(getcolor(), WHITE);
        for (int page = 0; page < 4; ++page) {
            HDC dc = wd()->page_dc[page];
            EXPECT_EQ(GetTextColor(dc), 0xFFFFFFu);
            // A new window has a pen and brush of its own selected, although they draw white too;
            // after graphdefaults the stock objects are expected instead.
            EXPECT_NE(GetCurrentObject(dc, OBJ_PEN), GetStockObject(WHITE_PEN)) << page;
            EXPECT_NE(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH)) << page;
        }
        line(10, 10, 50, 10);
        // The box spans x 10 to 49 and rows 9 to 11, so a thicker line would push the count above
        // 40.
        EXPECT_EQ(CountPage(active, 0xFFFFFF, 10, 9, 50, 12), 40) << "white, one pixel wide";
        closegraph(window_);
        // The window is gone, so window_ must not go on holding its number.
        window_ = -1;
    }
}

TEST_F(Defaults, GraphDefaultsResetsTheDrawingState) {
    Open(true);
    const arccoordstype arc_before = {1, 2, 3, 4, 5, 6};
    wd()->arc_info = arc_before;
    char pattern[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    setfillpattern(pattern, RED);
    setlinestyle(USERBIT_LINE, 0xF0F0, 5);
    setcolor(RED);
    setbkcolor(BLUE);
    setviewport(40, 30, 120, 90, 1);
    setaspectratio(3, 4);
    // 99 is no fill style, so this leaves an error code pending; the later check for grOk shows
    // that graphdefaults clears it. The bad call also keeps the user pattern set above.
    setfillstyle(99, RED);
    settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
    setactivepage(3);
    setvisualpage(2);
    setrefreshingbgi(false);
    BGI__Colors[3] = 0x123456;
    // moveto acts on the active page, so each page is visited to give it a position that the reset
    // has to undo. The loop ends with page 3 active.
    for (int page = 0; page < 4; ++page) {
        setactivepage(page);
        moveto(9, 9);
    }

    graphdefaults();

    EXPECT_EQ(getactivepage(), 1);
    EXPECT_EQ(getvisualpage(), 0);
    EXPECT_TRUE(getrefreshingbgi());
    EXPECT_EQ(getcolor(), WHITE);
    EXPECT_EQ(getbkcolor(), BLACK);
    EXPECT_EQ(graphresult(), grOk);
    fillsettingstype fs;
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, SOLID_FILL);
    EXPECT_EQ(fs.color, WHITE);
    linesettingstype ls;
    getlinesettings(&ls);
    EXPECT_EQ(ls.linestyle, SOLID_LINE);
    EXPECT_EQ(ls.thickness, NORM_WIDTH);
    EXPECT_EQ(ls.upattern, 0xF0F0u) << "the pattern is left alone";
    int ax, ay;
    getaspectratio(&ax, &ay);
    EXPECT_EQ(ax, 10000);
    EXPECT_EQ(ay, 10000);
    viewporttype vp;
    getviewsettings(&vp);
    EXPECT_EQ(vp.left, 0);
    EXPECT_EQ(vp.top, 0);
    // Right and bottom lie one past the last pixel, so the default viewport covers the whole page.
    EXPECT_EQ(vp.right, kWidth);
    EXPECT_EQ(vp.bottom, kHeight);
    EXPECT_EQ(vp.clip, 0);
    textsettingstype ts;
    gettextsettings(&ts);
    EXPECT_EQ(ts.font, DEFAULT_FONT);
    EXPECT_EQ(ts.direction, HORIZ_DIR);
    EXPECT_EQ(ts.charsize, 1);
    EXPECT_EQ(ts.horiz, LEFT_TEXT);
    EXPECT_EQ(ts.vert, TOP_TEXT);
    EXPECT_EQ(std::memcmp(BGI__Colors, BGI__DefaultColors, sizeof BGI__Colors), 0);

    arccoordstype ac;
    getarccoords(&ac);
    EXPECT_EQ(std::memcmp(&ac, &arc_before, sizeof ac), 0);
    char back[8];
    getfillpattern(back);
    EXPECT_EQ(std::memcmp(back, pattern, 8), 0);

    for (int page = 0; page < 4; ++page) {
        HDC dc = wd()->page_dc[page];
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(WHITE_PEN));
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
        EXPECT_EQ(GetTextColor(dc), 0xFFFFFFu);
        EXPECT_EQ(GetBkColor(dc), 0u);
        setactivepage(page);
        EXPECT_EQ(getx(), 0);
        EXPECT_EQ(gety(), 0);
        // With the old origin of (40, 30) still in force, this point would fall off the page and
        // could not be read back as RED.
        putpixel(kWidth - 2, kHeight - 2, RED);
        EXPECT_EQ(getpixel(kWidth - 2, kHeight - 2), RED) << "no clipping on page " << page;
    }
}

TEST_F(Defaults, QueriesBeforeTheirSettersReportZeros) {
    Open(false);
    // Starting from sevens proves that the zeros are written by the call and not left over.
    arccoordstype ac = {7, 7, 7, 7, 7, 7};
    getarccoords(&ac);
    const arccoordstype zeros = {0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(&ac, &zeros, sizeof ac), 0);
    // The getters must accept null and return without writing; the test passes by not crashing.
    getarccoords(nullptr);
    getviewsettings(nullptr);
    getlinesettings(nullptr);
    getfillsettings(nullptr);
    getfillpattern(nullptr);
}

} // namespace
