// settextstyle, setusercharsize, settextjustify and gettextsettings: the fonts
// and alignments they give the four pages.
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "bgi_window.h"

namespace {

// Multiplier and divisor for the width, then for the height, in the order setusercharsize takes
// them.
struct Factors {
    int mx, dx, my, dy;
};

// One setup and the LOGFONT values it must leave on every page. Factors can be set before or after
// settextstyle, which shows when they take effect: at a fixed size they change nothing, at
// USER_CHAR_SIZE they scale the font's base size.
struct FontCase {
    const char* what;
    // Says whether `before` is used; without it the factors stay 1/1.
    bool factors_before;
    Factors before; // setusercharsize before settextstyle, when set
    int font, direction, size;
    bool factors_after;
    Factors after; // setusercharsize after it, when set
    const char* face;
    int height, width, escapement, orientation, weight, pitch_family;
};

// At user size TRIPLEX_FONT starts from its size 4 cell, 22 x 31: factors 3/1 and 2/1 give 66 x
// 62, and halves give 11 x 15, cut down to whole numbers. A product past int stops at INT_MAX.
// DEFAULT_FONT has 0 x 0 there, which the factors cannot change. Escapement is 900 times the
// direction wrapped to 0 to 3, and orientation is 900 for odd directions: 2 gives 1800 and 0,
// while -1 wraps to 3 and gives 2700 and 900.
const FontCase font_cases[] = {
    {"default font size 1",
     false,
     {},
     DEFAULT_FONT,
     HORIZ_DIR,
     1,
     false,
     {},
     "Console",
     8,
     8,
     0,
     0,
     700,
     1},
    {"triplex vertical 4",
     false,
     {},
     TRIPLEX_FONT,
     VERT_DIR,
     4,
     false,
     {},
     "Times New Roman",
     31,
     22,
     900,
     900,
     400,
     18},
    {"sans serif user size 1/1",
     false,
     {},
     SANS_SERIF_FONT,
     HORIZ_DIR,
     USER_CHAR_SIZE,
     false,
     {},
     "MS Sans Serif",
     32,
     19,
     0,
     0,
     400,
     2},
    {"user size halves",
     true,
     {1, 2, 1, 2},
     TRIPLEX_FONT,
     HORIZ_DIR,
     USER_CHAR_SIZE,
     false,
     {},
     "Times New Roman",
     15,
     11,
     0,
     0,
     400,
     18},
    {"factors wait for user size",
     false,
     {},
     TRIPLEX_FONT,
     HORIZ_DIR,
     4,
     true,
     {3, 1, 2, 1},
     "Times New Roman",
     31,
     22,
     0,
     0,
     400,
     18},
    {"factors act at user size",
     true,
     {3, 1, 2, 1},
     TRIPLEX_FONT,
     HORIZ_DIR,
     USER_CHAR_SIZE,
     false,
     {},
     "Times New Roman",
     62,
     66,
     0,
     0,
     400,
     18},
    {"gothic turned twice",
     false,
     {},
     GOTHIC_FONT,
     2,
     1,
     false,
     {},
     "Arial",
     19,
     13,
     1800,
     0,
     400,
     34},
    {"default font at user size",
     true,
     {3, 1, 3, 1},
     DEFAULT_FONT,
     HORIZ_DIR,
     USER_CHAR_SIZE,
     false,
     {},
     "Console",
     0,
     0,
     0,
     0,
     700,
     1},
    {"small font size 10",
     false,
     {},
     SMALL_FONT,
     HORIZ_DIR,
     10,
     false,
     {},
     "Small Fonts",
     36,
     24,
     0,
     0,
     400,
     50},
    {"script", false, {}, SCRIPT_FONT, HORIZ_DIR, 3, false, {}, "Script", 24, 14, 0, 0, 400, 66},
    {"bold font",
     false,
     {},
     BOLD_FONT,
     VERT_DIR,
     2,
     false,
     {},
     "Courier New Bold",
     21,
     12,
     900,
     900,
     700,
     2},
    // Outside the tables: the default font, negative sizes 1, zero
    // divisors leave the size alone, signs are dropped, directions wrap.
    {"font 99", false, {}, 99, HORIZ_DIR, 1, false, {}, "Console", 8, 8, 0, 0, 700, 1},
    {"font -1", false, {}, -1, HORIZ_DIR, 2, false, {}, "Console", 16, 16, 0, 0, 700, 1},
    // Past the table's last cell (row 10, column 10): that cell.
    {"size 200",
     false,
     {},
     TRIPLEX_FONT,
     HORIZ_DIR,
     200,
     false,
     {},
     "Times New Roman",
     128,
     76,
     0,
     0,
     400,
     18},
    {"size -5",
     false,
     {},
     TRIPLEX_FONT,
     HORIZ_DIR,
     -5,
     false,
     {},
     "Times New Roman",
     18,
     13,
     0,
     0,
     400,
     18},
    {"zero divisors",
     true,
     {5, 0, 7, 0},
     TRIPLEX_FONT,
     HORIZ_DIR,
     USER_CHAR_SIZE,
     false,
     {},
     "Times New Roman",
     31,
     22,
     0,
     0,
     400,
     18},
    {"negative factors",
     true,
     {-1, 2, 1, -2},
     TRIPLEX_FONT,
     HORIZ_DIR,
     USER_CHAR_SIZE,
     false,
     {},
     "Times New Roman",
     15,
     11,
     0,
     0,
     400,
     18},
    {"huge factors",
     true,
     {INT_MAX, 1, INT_MAX, 1},
     TRIPLEX_FONT,
     HORIZ_DIR,
     USER_CHAR_SIZE,
     false,
     {},
     "Times New Roman",
     INT_MAX,
     INT_MAX,
     0,
     0,
     400,
     18},
    {"direction INT_MAX",
     false,
     {},
     TRIPLEX_FONT,
     INT_MAX,
     1,
     false,
     {},
     "Times New Roman",
     18,
     13,
     2700,
     900,
     400,
     18},
    {"direction -1",
     false,
     {},
     TRIPLEX_FONT,
     -1,
     1,
     false,
     {},
     "Times New Roman",
     18,
     13,
     2700,
     900,
     400,
     18},
};

class TextSettings : public BgiWindow {};

TEST_F(TextSettings, FontsCreatedForStylesAndUserSizes) {
    for (const FontCase& c : font_cases) {
        SCOPED_TRACE(c.what);
        // The factors outlive a case, so they go back to 1/1 before the next one.
        setusercharsize(1, 1, 1, 1);
        if (c.factors_before) setusercharsize(c.before.mx, c.before.dx, c.before.my, c.before.dy);
        settextstyle(c.font, c.direction, c.size);
        if (c.factors_after) setusercharsize(c.after.mx, c.after.dx, c.after.my, c.after.dy);
        for (int page = 0; page < 4; ++page) {
            SCOPED_TRACE("page " + std::to_string(page));
            // The style is set once and must reach all four pages, so the values are read from the
            // font selected in each.
            const LOGFONTA lf = page_font(page);
            EXPECT_STREQ(lf.lfFaceName, c.face);
            EXPECT_EQ(lf.lfHeight, c.height);
            EXPECT_EQ(lf.lfWidth, c.width);
            EXPECT_EQ(lf.lfEscapement, c.escapement);
            EXPECT_EQ(lf.lfOrientation, c.orientation);
            EXPECT_EQ(lf.lfWeight, c.weight);
            EXPECT_EQ(lf.lfPitchAndFamily, c.pitch_family);
            EXPECT_EQ(lf.lfCharSet, DEFAULT_CHARSET);
            EXPECT_FALSE(lf.lfItalic || lf.lfUnderline || lf.lfStrikeOut);
        }
        textsettingstype ts{};
        gettextsettings(&ts);
        // The settings report what was asked for, even where another font stands in: font 99 draws
        // in Console but is reported as 99.
        EXPECT_EQ(ts.font, c.font);
        EXPECT_EQ(ts.direction, c.direction);
        EXPECT_EQ(ts.charsize, c.size);
    }
}

// Sizes past 10 read on along the size table, 11 columns a row, up to its
// last cell: DEFAULT_FONT size 30 is row 2, column 8.
TEST_F(TextSettings, SizesPastTenReadOnAlongTheTable) {
    // (width, height) of columns 1..10 of the distinct rows.
    const int rows[5][10][2] = {
        {{8, 8},
         {16, 16},
         {24, 24},
         {32, 32},
         {40, 40},
         {48, 48},
         {56, 56},
         {64, 64},
         {72, 72},
         {80, 80}},
        {{13, 18},
         {14, 20},
         {16, 23},
         {22, 31},
         {29, 41},
         {36, 51},
         {44, 62},
         {55, 77},
         {66, 93},
         {88, 124}},
        {{3, 5}, {4, 6}, {4, 6}, {6, 9}, {8, 12}, {10, 15}, {12, 18}, {15, 22}, {18, 27}, {24, 36}},
        {{11, 19},
         {12, 21},
         {14, 24},
         {19, 32},
         {25, 42},
         {31, 53},
         {38, 64},
         {47, 80},
         {57, 96},
         {76, 128}},
        {{13, 19},
         {14, 21},
         {16, 24},
         {22, 32},
         {29, 42},
         {36, 53},
         {44, 64},
         {55, 80},
         {66, 96},
         {88, 128}},
    };
    // The eleven table rows hold only five different ones; this maps a table row to its entry in
    // `rows`, so row 10 uses entry 3.
    const int row_of_font[11] = {0, 1, 2, 3, 4, 3, 3, 1, 3, 3, 3};
    for (int font : {DEFAULT_FONT, TRIPLEX_FONT, SMALL_FONT, GOTHIC_FONT, BOLD_FONT}) {
        for (int size = 1; size <= 40; ++size) {
            SCOPED_TRACE("font " + std::to_string(font) + " size " + std::to_string(size));
            // A size counts on from the start of the font's row and runs into the rows of the
            // following fonts: DEFAULT_FONT at 12 is row 1, column 1, which is 13 x 18. Cell 120,
            // row 10 and column 10, is the last and takes everything beyond.
            const int cell = std::min(font * 11 + size, 120);
            const int row = cell / 11, column = cell % 11;
            // Column 0 holds zeros, so DEFAULT_FONT at 11 gets a 0 x 0 font; `rows` leaves that
            // column out, hence the - 1.
            const int width = column == 0 ? 0 : rows[row_of_font[row]][column - 1][0];
            const int height = column == 0 ? 0 : rows[row_of_font[row]][column - 1][1];
            settextstyle(font, HORIZ_DIR, size);
            const LOGFONTA lf = page_font(0);
            EXPECT_EQ(lf.lfWidth, width);
            EXPECT_EQ(lf.lfHeight, height);
        }
    }
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 30);
    // Cell 30 is 2 * 11 + 8, the eighth pair of the third distinct row: 15 x 22.
    EXPECT_EQ(page_font(0).lfWidth, 15);
    EXPECT_EQ(page_font(0).lfHeight, 22);
    // Even INT_MAX ends in the last cell; adding it to the row's start must not overflow.
    settextstyle(BOLD_FONT, HORIZ_DIR, INT_MAX);
    EXPECT_EQ(page_font(0).lfHeight, 128);
}

TEST_F(TextSettings, DefaultsAfterInitwindow) {
    // Filled with -1 so that each field has to be written by the call.
    textsettingstype ts{-1, -1, -1, -1, -1};
    gettextsettings(&ts);
    EXPECT_EQ(ts.font, 0);
    EXPECT_EQ(ts.direction, 0);
    EXPECT_EQ(ts.charsize, 1);
    EXPECT_EQ(ts.horiz, 0);
    EXPECT_EQ(ts.vert, 2);
    // A null pointer has only to be survived; no result is checked.
    gettextsettings(nullptr);
    for (HDC dc : wd->page_dc)
        EXPECT_EQ(GetTextAlign(dc), UINT(TA_LEFT | TA_TOP));
    // No font made yet: the pages draw and measure in the system font.
    EXPECT_EQ(textheight("X"), 16);
    // Four different letters are as wide as four i's, as expected of a fixed-pitch font.
    EXPECT_EQ(textwidth("abcd"), 4 * textwidth("i"));
    EXPECT_EQ(textwidth(nullptr), 0);
    EXPECT_EQ(textheight(nullptr), 0);
}

// The GDI flags expected for one justification, without TA_UPDATECP, for text running across and
// for text running up.
struct AlignCase {
    int horiz, vert;
    UINT horizontal_text, vertical_text;
};

// Vertical text swaps the axes: the vertical justification picks the point along the text and the
// horizontal one the point across it. LEFT_TEXT with TOP_TEXT, for example, becomes TA_RIGHT |
// TA_BOTTOM. Values outside the tables fall back to TA_LEFT | TA_TOP.
TEST_F(TextSettings, JustificationFlagsPerDirectionAndPositionState) {
    const AlignCase cases[] = {
        {CENTER_TEXT, CENTER_TEXT, TA_CENTER | TA_BASELINE, TA_CENTER | TA_BASELINE},
        {RIGHT_TEXT, BOTTOM_TEXT, TA_RIGHT | TA_BOTTOM, TA_LEFT | TA_TOP},
        {LEFT_TEXT, TOP_TEXT, TA_LEFT | TA_TOP, TA_RIGHT | TA_BOTTOM},
        {RIGHT_TEXT, CENTER_TEXT, TA_RIGHT | TA_BASELINE, TA_CENTER | TA_TOP},
        {7, -1, TA_LEFT | TA_TOP, TA_LEFT | TA_TOP}, // outside the tables
    };
    for (int state = 0; state < 2; ++state)
        for (int direction : {HORIZ_DIR, VERT_DIR})
            for (const AlignCase& c : cases) {
                SCOPED_TRACE("state " + std::to_string(state) + " direction " +
                             std::to_string(direction) + " justify " + std::to_string(c.horiz) +
                             "," + std::to_string(c.vert));
                // settextjustify computes the flags from the direction and position mode in force,
                // so both are set first: outtext turns TA_UPDATECP on, outtextxy turns it off.
                settextstyle(DEFAULT_FONT, direction, 1);
                if (state == 1)
                    outtext("");
                else
                    outtextxy(0, 0, "");
                settextjustify(c.horiz, c.vert);
                const UINT want = (direction == HORIZ_DIR ? c.horizontal_text : c.vertical_text) |
                                  (state == 1 ? TA_UPDATECP : 0);
                for (HDC dc : wd->page_dc)
                    EXPECT_EQ(GetTextAlign(dc), want);
            }
}

TEST_F(TextSettings, OutputSwitchesPositionModeWithCurrentFlags) {
    // Right and bottom justification need different flags for horizontal and vertical text, so
    // stale flags can be told from fresh ones.
    settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
    outtext("");
    for (HDC dc : wd->page_dc)
        EXPECT_EQ(GetTextAlign(dc), UINT(TA_RIGHT | TA_BOTTOM | TA_UPDATECP));
    // A change of direction is not reapplied by settextstyle...
    settextstyle(DEFAULT_FONT, VERT_DIR, 1);
    for (HDC dc : wd->page_dc)
        EXPECT_EQ(GetTextAlign(dc), UINT(TA_RIGHT | TA_BOTTOM | TA_UPDATECP));
    // ...but the next switch recomputes the flags for it.
    outtextxy(0, 0, "");
    for (HDC dc : wd->page_dc)
        EXPECT_EQ(GetTextAlign(dc), UINT(TA_LEFT | TA_TOP));
    outtextxy(0, 0, ""); // same state: flags kept
    outtext("");
    for (HDC dc : wd->page_dc)
        EXPECT_EQ(GetTextAlign(dc), UINT(TA_LEFT | TA_TOP | TA_UPDATECP));
    // 1 records that the pages are in outtext's mode, in which GDI moves the current position.
    EXPECT_EQ(wd->text_align, 1);
}

TEST_F(TextSettings, ReplacedFontsAreReleased) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 1);
    // Counted with one font already made, so the number stays the same only if replaced fonts are
    // deleted.
    const long fonts = twtest_live_objects(TWTEST_FONTS);
    for (int i = 0; i < 100; ++i) {
        settextstyle(i % 11, i % 2, i % 11);
        setusercharsize(i + 1, 3, i + 2, 5);
    }
    EXPECT_EQ(twtest_live_objects(TWTEST_FONTS), fonts);
}

// A style asked for again keeps the pages' font; one changed in between is
// made anew, and asking for the first again brings it back.
TEST_F(TextSettings, StylesAskedForAgainKeepTheirFont) {
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 2);
    const LOGFONTA first = page_font(0);
    // The handle is remembered, since equal LOGFONT values alone would not show that no new font
    // was made.
    HGDIOBJ kept = GetCurrentObject(wd->page_dc[0], OBJ_FONT);
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 2);
    EXPECT_EQ(GetCurrentObject(wd->page_dc[0], OBJ_FONT), kept);
    settextstyle(SANS_SERIF_FONT, VERT_DIR, 2);
    EXPECT_EQ(page_font(3).lfEscapement, 900);
    // The doubled factors are stored but must not show at size 2; the loop below compares every
    // page with the first font.
    setusercharsize(2, 1, 2, 1); // not in use at size 2
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 2);
    for (int page = 0; page < 4; ++page) {
        const LOGFONTA now = page_font(page);
        EXPECT_EQ(now.lfEscapement, 0) << page;
        EXPECT_EQ(now.lfHeight, first.lfHeight) << page;
        EXPECT_EQ(now.lfWidth, first.lfWidth) << page;
    }
    // At user size the height is 2 * 32 = 64, against 21 at size 2.
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, USER_CHAR_SIZE); // the factors count now
    EXPECT_NE(page_font(0).lfHeight, first.lfHeight);
    setusercharsize(1, 1, 1, 1);
}

} // namespace
