// TextOutA, GetTextExtentPoint32A and SetTextAlign on a memory page.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "text/font_api.h"
#include "kernel/object.h"
#include "memory_page.h"

namespace {

// A COLORREF keeps red in its low byte while page pixels are 0x00RRGGBB, so both forms are needed:
// RGB(255, 0, 0) is 0x0000FF as a number but reads back from the page as 0xFF0000.
constexpr COLORREF text_ref = RGB(255, 0, 0), bk_ref = RGB(0, 0, 255);
constexpr uint32_t text_px = 0xFF0000, bk_px = 0x0000FF;

// Gives each test its own page with red text on blue and a single font slot managed by use().
// TearDown empties that slot while the page and its DC still exist.
class Text : public ::testing::Test {
  protected:
    MemoryPage page{200, 200};
    HFONT font = nullptr;
    HGDIOBJ old_font = nullptr;

    void SetUp() override {
        SetTextColor(page.dc(), text_ref);
        SetBkColor(page.dc(), bk_ref);
    }
    void TearDown() override { use(nullptr); }

    // Selects a new font (deleting the previous test font), or none.
    void use(HFONT f) {
        // Selecting comes before deleting, since a font must not be deleted while the DC holds it.
        // The first call saves the DC's own font in old_font; later calls get the previous test
        // font back, which is deleted through `font`. use(nullptr) restores the saved font and
        // clears old_font, so that a following use() saves it afresh.
        HGDIOBJ prev = f ? SelectObject(page.dc(), f) : SelectObject(page.dc(), old_font);
        if (!old_font) old_font = prev;
        if (font) DeleteObject(font);
        font = f;
        if (!f) old_font = nullptr;
    }
    HFONT mono(int height, int width = 0, int escapement = 0) {
        return CreateFontA(height, width, escapement, escapement, FW_NORMAL, 0, 0, 0,
                           DEFAULT_CHARSET, 0, 0, 0, FIXED_PITCH, "Liberation Mono");
    }
    // The size starts at -1 so that a call which succeeds without writing it cannot pass for an
    // empty text's width of 0.
    SIZE extent(const std::string& s) {
        SIZE sz{-1, -1};
        EXPECT_TRUE(GetTextExtentPoint32A(page.dc(), s.data(), int(s.size()), &sz));
        return sz;
    }
    TEXTMETRICA metrics() {
        TEXTMETRICA tm{};
        EXPECT_TRUE(GetTextMetricsA(page.dc(), &tm));
        return tm;
    }
    // The length is passed explicitly, so a zero byte inside the string counts as a character
    // instead of ending it.
    void out(int x, int y, const std::string& s) {
        EXPECT_TRUE(TextOutA(page.dc(), x, y, s.data(), int(s.size())));
    }
    // The cell's pixels, read along and across the text from wherever it is.
    std::vector<uint32_t> cell(const InkBox& box, int turns, int cx, int cy) {
        std::vector<uint32_t> v;
        for (int j = 0; j < cy; ++j)
            for (int i = 0; i < cx; ++i) {
                int x = 0, y = 0;
                // Here i counts along the text and j down from the cell's top, with cx and cy the
                // unturned sizes. After one quarter turn the text starts at the bottom of the box
                // and its top faces left, so i counts up from bottom - 1 and j counts right from
                // left. For turns 1 and 3 the box is therefore cy wide and cx high.
                switch (turns) {
                case 0:
                    x = box.left + i, y = box.top + j;
                    break;
                case 1:
                    x = box.left + j, y = box.bottom - 1 - i;
                    break;
                case 2:
                    x = box.right - 1 - i, y = box.bottom - 1 - j;
                    break;
                default:
                    x = box.right - 1 - j, y = box.top + i;
                    break;
                }
                v.push_back(page.at(x, y));
            }
        return v;
    }
};

TEST_F(Text, NewContextMeasuresInTheFixedSystemFont) {
    // A wide letter alone against the same letter with three narrow ones: the widths come out as 1
    // to 4 only if all advances are equal.
    const SIZE one = extent("W"), four = extent("Wiii");
    EXPECT_EQ(one.cy, 16);
    EXPECT_GT(one.cx, 0);
    EXPECT_EQ(four.cx, 4 * one.cx); // fixed pitch
    EXPECT_EQ(extent("").cx, 0);
    EXPECT_EQ(GetTextAlign(page.dc()), UINT(TA_LEFT | TA_TOP));
}

// The opaque cell lands where the alignment puts the reference point, in
// every direction, and turned text is the horizontal text turned.
TEST_F(Text, ReferencePointFollowsAlignmentInEveryDirection) {
    const UINT horiz[] = {TA_LEFT, TA_CENTER, TA_RIGHT};
    const UINT vert[] = {TA_TOP, TA_BASELINE, TA_BOTTOM};
    std::vector<uint32_t> upright;
    for (int turns = 0; turns < 4; ++turns) {
        use(mono(20, 0, turns * 900));
        const SIZE sz = extent("Fg1");
        const int ascent = metrics().tmAscent;
        ASSERT_EQ(sz.cy, 20);
        for (int h = 0; h < 3; ++h)
            for (int v = 0; v < 3; ++v) {
                SCOPED_TRACE("turns " + std::to_string(turns) + " h " + std::to_string(h) + " v " +
                             std::to_string(v));
                page.clear();
                SetTextAlign(page.dc(), horiz[h] | vert[v]);
                out(100, 100, "Fg1");
                // For an odd width the halving rounds down, so the expected centre lies towards
                // the start of the text.
                const int a = h == 0 ? 0 : h == 1 ? sz.cx / 2 : sz.cx; // along, from the start
                const int d = v == 0 ? 0 : v == 1 ? ascent : sz.cy;    // down, from the top
                InkBox want;
                // Turns a and d into a box on the page for each direction. For example, with a
                // width of 36, TA_RIGHT | TA_TOP and one quarter turn, a is 36 and d is 0, giving
                // {100, 100, 120, 136}: the text starts at the bottom, y 136, and ends at the
                // reference point, y 100.
                switch (turns) {
                case 0:
                    want = {100 - a, 100 - d, 100 - a + sz.cx, 100 - d + sz.cy};
                    break;
                case 1:
                    want = {100 - d, 100 - sz.cx + a, 100 - d + sz.cy, 100 + a};
                    break;
                case 2:
                    want = {100 - sz.cx + a, 100 - sz.cy + d, 100 + a, 100 + d};
                    break;
                default:
                    want = {100 - sz.cy + d, 100 - a, 100 + d, 100 - a + sz.cx};
                    break;
                }
                const InkBox got = page.touched();
                EXPECT_EQ(got, want);
                // Pixels are compared for one alignment per direction; the others check the box
                // only. The unturned pass must come first, because it fills `upright`, which the
                // three turned cells are then compared with.
                if (h == 0 && v == 0) {
                    const auto c = cell(got, turns, sz.cx, sz.cy);
                    if (turns == 0) upright = c;
                    EXPECT_EQ(c, upright);
                }
            }
    }
}

TEST_F(Text, PixelsAreExactlyTextOrBackground) {
    use(CreateFontA(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, ANTIALIASED_QUALITY, 0,
                    "Liberation Serif"));
    const SIZE sz = extent("Rounded");
    out(0, 0, "Rounded");
    const long fg = page.count_of(text_px), bg = page.count_of(bk_px);
    EXPECT_GT(fg, 50);
    // The two counts add up to the whole cell only if no pixel has a blended colour, even though
    // the font asks for antialiasing. The cell must also fit on the page, or clipped pixels would
    // be missing from the sum.
    EXPECT_EQ(fg + bg, long(sz.cx) * sz.cy);

    page.clear();
    SetBkMode(page.dc(), TRANSPARENT);
    out(0, 0, "Rounded");
    EXPECT_EQ(page.count_of(bk_px), 0);
    // The glyph pixels must be the same in number whether or not the background is filled.
    EXPECT_EQ(page.count_of(text_px), fg);
}

TEST_F(Text, UpdatePositionModeMovesAlongTheText) {
    // The unit step along the text for each quarter turn, with y growing down the page. `moves`
    // tells which way the position goes: forward for left-aligned text, nowhere for centred, back
    // for right-aligned. With cx 30, one quarter turn and TA_RIGHT, y becomes 90 + (-1) * 30 *
    // (-1) = 120 and x stays 100.
    const int along[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    const UINT horiz[] = {TA_LEFT, TA_CENTER, TA_RIGHT};
    const int moves[] = {1, 0, -1};
    for (int turns = 0; turns < 4; ++turns) {
        use(mono(16, 0, turns * 900));
        const int cx = extent("abc").cx;
        for (int h = 0; h < 3; ++h) {
            SCOPED_TRACE("turns " + std::to_string(turns) + " h " + std::to_string(h));
            SetTextAlign(page.dc(), horiz[h] | TA_UPDATECP);
            MoveToEx(page.dc(), 100, 90, nullptr);
            out(5, 5, "abc"); // x and y are not used
            POINT p{};
            GetCurrentPositionEx(page.dc(), &p);
            EXPECT_EQ(p.x, 100 + moves[h] * cx * along[turns][0]);
            EXPECT_EQ(p.y, 90 + moves[h] * cx * along[turns][1]);
        }
    }
    // Drawn at the current position, not at (x, y).
    use(mono(16));
    page.clear();
    SetTextAlign(page.dc(), TA_LEFT | TA_TOP | TA_UPDATECP);
    MoveToEx(page.dc(), 40, 50, nullptr);
    out(0, 0, "ab");
    EXPECT_EQ(page.touched().left, 40);
    EXPECT_EQ(page.touched().top, 50);
}

TEST_F(Text, SizesFollowHeightAndWidth) {
    // A positive height asks for the whole cell and a negative one for the em, which leaves out
    // the internal leading; that is why -20 is checked through `em`. Height 0 selects a default
    // size, expected to be a cell of 16.
    const struct {
        int height, width;
        int cell;    // expected tmHeight
        int em;      // expected tmHeight - tmInternalLeading, or 0 not to check
        int average; // expected tmAveCharWidth, or 0 not to check
    } cases[] = {
        {31, 22, 31, 0, 22}, {8, 8, 8, 0, 8},       {-20, 0, 0, 20, 0},
        {0, 0, 16, 0, 0},    {128, 76, 128, 0, 76},
    };
    for (auto c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + " x " + std::to_string(c.width));
        use(mono(c.height, c.width));
        const TEXTMETRICA tm = metrics();
        if (c.cell) {
            EXPECT_EQ(tm.tmHeight, c.cell);
        }
        if (c.em) {
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, c.em);
        }
        if (c.average) {
            EXPECT_EQ(tm.tmAveCharWidth, c.average);
        }
        EXPECT_EQ(extent("x").cy, tm.tmHeight);
        if (c.width) {
            // A fixed-pitch face's advance is its average width, up to
            // rounding of each glyph.
            const int w = extent("MMMMMMMMMM").cx;
            // Ten advances, each off by at most one pixel, give the tolerance of 10: for a width
            // of 22, anything from 210 to 230 passes.
            EXPECT_NEAR(w, 10 * c.width, 10);
        }
    }
}

TEST_F(Text, TurnedTextMeasuresAlongAndAcross) {
    use(mono(24));
    const SIZE upright = extent("turn me");
    // The last two angles lie outside 0 to 3599 and amount to 2700 and 900. Extents are taken
    // along and across the text, so a quarter turn must not swap cx and cy.
    for (int esc : {900, 1800, 2700, -900, 3600 + 900}) {
        use(mono(24, 0, esc));
        const SIZE sz = extent("turn me");
        EXPECT_EQ(sz.cx, upright.cx) << esc;
        EXPECT_EQ(sz.cy, upright.cy) << esc;
    }
}

TEST_F(Text, Windows1252BytesDrawTheirOwnCharacters) {
    use(mono(40));
    // Clears the page before each character so that the returned pixels hold that one alone. The
    // 60 x 60 corner has room for a 40-high cell starting at y 10.
    auto ink = [&](const char* s) {
        page.clear();
        out(10, 10, s);
        std::vector<uint32_t> v;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                v.push_back(page.at(x, y));
        return v;
    };
    const auto e = ink("e"), e_acute = ink("\xE9"), euro = ink("\x80"), space = ink(" ");
    EXPECT_NE(e_acute, e);
    EXPECT_NE(euro, space);
    EXPECT_NE(euro, ink("\xC2")); // not read as the first byte of UTF-8
}

TEST_F(Text, DrawingStaysInsideTheClipRegion) {
    use(mono(40));
    HRGN r = CreateRectRgn(20, 10, 60, 30);
    SelectClipRgn(page.dc(), r);
    // SelectClipRgn works with a copy of the region, so the handle can be deleted before anything
    // is drawn.
    DeleteObject(r);
    out(0, 0, "WWWWWWWW");
    // The opaque cells start at (0, 0) and reach beyond the region on the right and below, so the
    // clipped drawing fills it exactly.
    EXPECT_EQ(page.touched(), (InkBox{20, 10, 60, 30}));
}

TEST_F(Text, BadArgumentsFailOrDrawNothing) {
    SIZE sz{};
    EXPECT_FALSE(TextOutA(page.dc(), 0, 0, nullptr, 3));
    EXPECT_FALSE(TextOutA(page.dc(), 0, 0, "abc", -1));
    EXPECT_FALSE(GetTextExtentPoint32A(page.dc(), nullptr, 3, &sz));
    EXPECT_FALSE(GetTextExtentPoint32A(page.dc(), "abc", 3, nullptr));
    EXPECT_FALSE(TextOutA(nullptr, 0, 0, "abc", 3));
    EXPECT_EQ(SetTextAlign(nullptr, TA_CENTER), GDI_ERROR);
    // A count of 0 is valid: the call succeeds and leaves the page alone, unlike the null and
    // negative arguments above.
    EXPECT_TRUE(TextOutA(page.dc(), 0, 0, "abc", 0));
    EXPECT_TRUE(page.touched().empty());
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
}

// Absurd sizes, angles and positions: no crash, no overflow, nothing drawn
// off the page, and the position saturates instead of wrapping.
TEST_F(Text, AbsurdFontsAndPositions) {
    const int sizes[][2] = {
        {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {INT_MAX, 0}, {1, INT_MAX}, {-1, 1}, {5000, 5000}};
    const int escapements[] = {0, INT_MAX, INT_MIN, 450, -2700};
    const int points[][2] = {{0, 0}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {-100, 150}};
    for (auto s : sizes)
        for (int esc : escapements) {
            // The weight is extreme as well, and the font is italic. Each use() also deletes the
            // font before it, so the loop does not pile up fonts.
            use(CreateFontA(s[0], s[1], esc, 0, INT_MAX, 1, 0, 0, 0, 0, 0, 0, 0, "Arial"));
            SIZE sz{};
            EXPECT_TRUE(GetTextExtentPoint32A(page.dc(), "Ab", 2, &sz));
            EXPECT_GE(sz.cx, 0);
            EXPECT_GT(sz.cy, 0);
            for (auto p : points)
                EXPECT_TRUE(TextOutA(page.dc(), p[0], p[1], "Ab", 2));
        }
    use(mono(16));
    SetTextAlign(page.dc(), TA_UPDATECP);
    // Only 5 units remain before INT_MAX, fewer than the six characters advance, so x has to stop
    // at the limit. The text is horizontal, so y must not move.
    MoveToEx(page.dc(), INT_MAX - 5, INT_MIN + 5, nullptr);
    out(0, 0, "abcdef");
    POINT p{};
    GetCurrentPositionEx(page.dc(), &p);
    EXPECT_EQ(p.x, INT_MAX);
    EXPECT_EQ(p.y, INT_MIN + 5);
}

TEST_F(Text, MegabyteTextMeasuresAndDrawsWithinThePage) {
    use(mono(16));
    const std::string big(1 << 20, 'A');
    const int one = extent("A").cx;
    // 1 << 20 is 1048576 characters. In a fixed-pitch face the total must be the exact product,
    // with no rounding gathered on the way.
    EXPECT_EQ(extent(big).cx, one * (1 << 20));
    // The text starts 5000 pixels left of the page and runs far past its right edge, so the
    // visible part spans the full width, 0 to 200, and one 16-high cell, 10 to 26.
    out(-5000, 10, big);
    EXPECT_EQ(page.touched(), (InkBox{0, 10, 200, 26}));
    // Control bytes draw as whatever the face has for them, within the cell.
    std::string controls;
    for (int c = 0; c < 32; ++c)
        controls += char(c);
    page.clear();
    out(0, 100, controls);
    EXPECT_LE(page.touched().bottom, 116);
}

TEST(TextFonts, CreatedAndDeletedFontsLeaveNoLiveObject) {
    // Compared with a starting count, since other fonts may be live in this process. The loop
    // makes 50 different heights, 10 to 59, four times each.
    const long base = tw::handle_live_count(tw::ObjKind::Font);
    for (int i = 0; i < 200; ++i) {
        HFONT f = CreateFontA(10 + i % 50, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(DeleteObject(f));
    }
    EXPECT_EQ(tw::handle_live_count(tw::ObjKind::Font), base);
}

// The values must come back as they were asked for, not as the chosen face rounds or replaces
// them.
TEST(TextFonts, LogicalFontReadsBack) {
    HFONT f = CreateFontA(31, 22, 900, 900, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0,
                          VARIABLE_PITCH | FF_ROMAN, "Times New Roman");
    LOGFONTA lf{};
    EXPECT_EQ(GetObjectA(f, sizeof lf, &lf), int(sizeof lf));
    EXPECT_EQ(lf.lfHeight, 31);
    EXPECT_EQ(lf.lfWidth, 22);
    EXPECT_EQ(lf.lfEscapement, 900);
    EXPECT_EQ(lf.lfPitchAndFamily, VARIABLE_PITCH | FF_ROMAN);
    EXPECT_STREQ(lf.lfFaceName, "Times New Roman");
    DeleteObject(f);
    EXPECT_NE(GetStockObject(SYSTEM_FONT), nullptr);
    EXPECT_EQ(GetObjectType(GetStockObject(DEFAULT_GUI_FONT)), DWORD(OBJ_FONT));
}

} // namespace
