/*
 * Checks the conversion of 16-bit line patterns into dash tables on its own, then draws lines in a
 * window and reads their pixels back to see which style, thickness and write mode took effect.
 * Settings are made once, and the loops over four pages prove that the pages share them. The dash
 * tests look for white, the colour lines have until a test sets another.
 */
#include "draw_window.h"
#include "state/dash_table.h"

namespace {

struct PatternCase {
    uint32_t pattern;
    std::vector<uint32_t> lengths;
};

std::vector<uint32_t> Lengths(const DashTable& t) {
    return std::vector<uint32_t>(t.lengths, t.lengths + t.count);
}

// Appends `times` copies of the unit, then the tail: {0, 2} seven times and {0, 1} give the 16
// lengths of 0xAAAA.
std::vector<uint32_t> Repeat(std::vector<uint32_t> unit, int times, std::vector<uint32_t> tail) {
    std::vector<uint32_t> out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), unit.begin(), unit.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// Bits are read from the lowest up, starting at the first 1. A dash is stored one shorter than its
// run of 1 bits and a gap between dashes one longer than its run of 0 bits: 0x0F0F has runs of 4
// and gives 3, 5, 3, 5. In 0xF0F0 the low 0 bits move to the end without the extra one, so it ends
// in 4. No bits at all gives the same table as bit 0 alone.
TEST(UserLineStyle, PatternsBecomeDashTables) {
    const PatternCase cases[] = {
        {0x0000, {0, 16}},
        {0x0001, {0, 16}},
        {0x00FF, {7, 9}},
        {0xFF00, {7, 8}},
        {0x0F0F, {3, 5, 3, 5}},
        {0xF0F0, {3, 5, 3, 4}},
        {0xFFFF, {15, 0}},
        {0x8001, {0, 15, 0, 0}},
        {0x5555, Repeat({0, 2}, 8, {})},
        {0xAAAA, Repeat({0, 2}, 7, {0, 1})},
        {0x2345, {0, 2, 0, 4, 0, 2, 1, 4, 0, 3}},
        {0x12345, {0, 2, 0, 4, 0, 2, 1, 4, 0, 3}}, // only the low 16 bits count
    };
    for (const PatternCase& c : cases) {
        const DashTable t = DashTableFromPattern(c.pattern);
        EXPECT_EQ(Lengths(t), c.lengths) << std::hex << c.pattern;
        // Entries past the count stay zero; 0x5555 is a pattern that needs all 16.
        for (uint32_t i = t.count; i < 16; ++i)
            EXPECT_EQ(t.lengths[i], 0u);
    }
}

using LineStyles = DrawWindow;

class LineStylePixels : public DrawWindow {
  protected:
    std::vector<bool> Row(int page, int x0, int y, int n) const {
        std::vector<bool> on;
        for (int i = 0; i < n; ++i)
            on.push_back(PagePixel(page, x0 + i, y) == 0xFFFFFFu);
        return on;
    }
};

TEST_F(LineStylePixels, UserPatternBitsReachThePenOnEveryPage) {
    setlinestyle(USERBIT_LINE, 0x12345, 1);
    EXPECT_EQ(Lengths(CreateUserStyle()), Lengths(DashTableFromPattern(0x2345)));
    for (int page = 0; page < 4; ++page) {
        setactivepage(page);
        line(10, 20 + page, 10 + 64, 20 + page);
        const std::vector<bool> on = Row(page, 10, 20 + page, 64);
        // Bit 0 belongs to the line's first pixel: 0x2345 ends in the bits 0101, so pixels 0 and 2
        // are lit and 1 and 3 are not. 64 pixels repeat the pattern four times.
        for (int i = 0; i < 64; ++i)
            EXPECT_EQ(on[i], ((0x2345 >> (i % 16)) & 1) != 0) << "page " << page << " x " << i;
    }
    linesettingstype ls;
    getlinesettings(&ls);
    EXPECT_EQ(ls.linestyle, USERBIT_LINE);
    // The settings keep the value as passed; only the pen drops the bits above the low 16.
    EXPECT_EQ(ls.upattern, 0x12345u);
    EXPECT_EQ(ls.thickness, 1);
}

TEST_F(LineStylePixels, PredefinedStylesRepeatTheirDashTables) {
    const struct {
        int style;
        int period;
        int on_per_period;
    } cases[] = {
        {SOLID_LINE, 1, 1},   {DOTTED_LINE, 7, 4}, {CENTER_LINE, 18, 12},
        {DASHED_LINE, 11, 8}, {9, 1, 1},           {-1, 1, 1}, // unknown styles draw solid
    };
    int y = 10;
    for (const auto& c : cases) {
        setlinestyle(c.style, 0, 1);
        line(0, y, 108, y);
        const std::vector<bool> on = Row(0, 0, y, 108);
        int count = 0;
        for (int i = 0; i < 108; ++i) {
            // Equal pixels one period apart, together with the count over the first period,
            // describe the row without spelling out its dashes.
            if (i + c.period < 108) {
                EXPECT_EQ(on[i], on[i + c.period]) << c.style << " x " << i;
            }
            if (i < c.period) count += on[i];
        }
        EXPECT_EQ(count, c.on_per_period) << "style " << c.style;
        EXPECT_TRUE(on[0]) << "style " << c.style << " starts with a dash";
        y += 4;
    }
}

TEST_F(LineStylePixels, ThicknessWidensTheLine) {
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    line(20, 50, 60, 50);
    // A column one pixel wide across the horizontal line: the white pixels in it are its
    // thickness.
    EXPECT_EQ(CountPage(0, 0xFFFFFF, 40, 40, 41, 60), 3);
}

TEST_F(LineStyles, SettingsBeforeTheFirstSetLineStyleAreTheDefaultsAndZeroPattern) {
    linesettingstype ls = {-7, 0xDEAD, -7};
    getlinesettings(&ls);
    EXPECT_EQ(ls.linestyle, SOLID_LINE);
    EXPECT_EQ(ls.upattern, 0u);
    EXPECT_EQ(ls.thickness, NORM_WIDTH);
}

// A double-buffered program sets the mode once and draws on both pages.
TEST_F(LineStyles, WriteModeReachesEveryPage) {
    setactivepage(2);
    setwritemode(XOR_PUT);
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(GetROP2(wd()->page_dc[page]), R2_XORPEN) << page;
    // 2 is not taken as a write mode and leaves the last one, XOR_PUT, in force.
    setwritemode(2);
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(GetROP2(wd()->page_dc[page]), R2_XORPEN) << page;
    setwritemode(COPY_PUT);
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(GetROP2(wd()->page_dc[page]), R2_COPYPEN) << page;
}

TEST_F(LineStylePixels, XorDrawingTwiceRestoresThePixels) {
    setfillstyle(SOLID_FILL, BLUE);
    bar(0, 0, 80, 80);
    setcolor(YELLOW);
    setwritemode(XOR_PUT);
    setlinestyle(SOLID_LINE, 0, 5);
    line(10, 10, 70, 60);
    // 40, 35 is the middle of the line; blue XOR yellow gives 0x80FFFF there, and a second XOR
    // cancels the first.
    EXPECT_EQ(PagePixel(0, 40, 35), 0x800000u ^ 0x00FFFFu);
    line(10, 10, 70, 60);
    EXPECT_EQ(CountPage(0, 0x800000, 0, 0, 80, 80), 80 * 80);
}

} // namespace

// Pens asked for again are kept; pens replaced in between (the stock pen of
// graphdefaults, a changed colour number) are made anew.
TEST_F(LineStylePixels, PensAskedForAgainDrawAsAsked) {
    const COLORREF red = converttorgb(RED);
    const struct {
        const char* what;
        std::function<void()> between;
    } cases[] = {
        {"same colour again", [] { setcolor(RED); }},
        {"graphdefaults in between", [] { graphdefaults(); }},
        {"colour number changed", [] { setpalette(RED, EGA_LIGHTGREEN); }},
    };
    int y = 10;
    for (const auto& c : cases) {
        setcolor(RED);
        c.between();
        setcolor(RED);
        line(0, y, 20, y);
        EXPECT_EQ(PagePixel(getactivepage(), 10, y), converttorgb(RED)) << c.what;
        y += 3;
    }
    EXPECT_NE(converttorgb(RED), red); // the last case did change the colour
    setallpalette(getdefaultpalette());
}
