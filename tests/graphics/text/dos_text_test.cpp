// Text on the DOS display: stroked fonts and the 8 x 8 bitmap font, drawn
// transparent and measured by their own textwidth and textheight.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bgi_window.h"
#include "text/rom_font.h"
#include "text/stroke_faces.h"
#include "text/stroke_font.h"

namespace {

// The whole program runs on the DOS display, as a Turbo C program built with
// TARNWICK_DOS_DISPLAY does.
[[maybe_unused]] const bool chosen = (BGI__SelectDosDisplay(), true);

struct Box {
    int left, top, right, bottom; // right and bottom exclusive
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "[" << b.left << "," << b.top << " - " << b.right << "," << b.bottom << ")";
}

class DosText : public BgiWindow {
  protected:
    uint32_t ground = 0, ink = 0; // page values of the background and text

    void SetUp() override {
        BgiWindow::SetUp();
        // The page values of the two colours, whatever the page holds.
        putpixel(0, 0, BLUE);
        putpixel(1, 0, YELLOW);
        const auto px = page_pixels(0);
        ground = px[0];
        ink = px[1];
        setcolor(YELLOW);
    }
    void fill_ground() {
        setfillstyle(SOLID_FILL, BLUE);
        bar(0, 0, width, height);
    }
    // The box of the pixels that are no longer the ground; every one of
    // them must be the ink.
    Box inked() {
        const auto px = page_pixels(0);
        Box b{width, height, 0, 0};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const uint32_t p = px[size_t(y) * width + x];
                if (p == ground) continue;
                EXPECT_EQ(p, ink) << "at " << x << "," << y;
                b.left = std::min(b.left, x), b.top = std::min(b.top, y);
                b.right = std::max(b.right, x + 1), b.bottom = std::max(b.bottom, y + 1);
            }
        return b;
    }
    bool inside(const Box& in, const Box& out) {
        return in.left >= out.left && in.top >= out.top && in.right <= out.right &&
               in.bottom <= out.bottom;
    }
};

// Every stroked font in every direction draws inside the box its textwidth
// and textheight give, filling it to within a few pixels, and transparent.
TEST_F(DosText, StrokedTextFillsItsMeasuredBox) {
    const char* text = "Hg(W|";
    for (int font = TRIPLEX_FONT; font <= BOLD_FONT; ++font)
        for (int direction = HORIZ_DIR; direction <= 3; ++direction)
            for (int size : {1, 4, 7}) {
                SCOPED_TRACE("font " + std::to_string(font) + " direction " +
                             std::to_string(direction) + " size " + std::to_string(size));
                settextstyle(font, direction, size);
                const int w = textwidth(text), h = textheight(text);
                fill_ground();
                outtextxy(20, 20, text);
                const Box box =
                    direction % 2 ? Box{20, 20, 20 + h, 20 + w} : Box{20, 20, 20 + w, 20 + h};
                const Box got = inked();
                EXPECT_TRUE(inside(got, box)) << got << " in " << box;
                EXPECT_LE(got.right - got.left, box.right - box.left);
                EXPECT_GE(got.right - got.left, (box.right - box.left) * 8 / 10) << got;
                EXPECT_GE(got.bottom - got.top, (box.bottom - box.top) * 8 / 10) << got;
            }
}

// Size 4 is the design size; the other sizes and the user factors scale it.
TEST_F(DosText, SizesScaleTheDesignSize) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    const int w4 = textwidth("Tarnwick"), h4 = textheight("Tarnwick");
    EXPECT_EQ(h4, 31);
    EXPECT_EQ(textheight("."), h4) << "one height for any text";
    struct Case {
        int size, mult_x, div_x, mult_y, div_y;
        double fx, fy;
    };
    const Case cases[] = {
        {1, 1, 1, 1, 1, 0.6, 0.6},
        {8, 1, 1, 1, 1, 2.5, 2.5},
        {10, 1, 1, 1, 1, 4.0, 4.0},
        {USER_CHAR_SIZE, 1, 1, 1, 1, 1.0, 1.0},
        {USER_CHAR_SIZE, 2, 1, 1, 2, 2.0, 0.5},
        {USER_CHAR_SIZE, 3, 0, 1, 1, 1.0, 1.0}, // a zero divisor counts as 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size));
        setusercharsize(c.mult_x, c.div_x, c.mult_y, c.div_y);
        settextstyle(TRIPLEX_FONT, HORIZ_DIR, c.size);
        EXPECT_NEAR(textwidth("Tarnwick"), w4 * c.fx, 1.0);
        EXPECT_NEAR(textheight("Tarnwick"), h4 * c.fy, 1.0);
    }
}

TEST_F(DosText, WidthsAddUp) {
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 4);
    EXPECT_NEAR(textwidth("ab") + textwidth("cd"), textwidth("abcd"), 1);
    EXPECT_GT(textwidth("W"), textwidth("i")) << "proportional";
    EXPECT_EQ(textwidth(""), 0);
    settextstyle(GOTHIC_FONT, HORIZ_DIR, 4);
    const int gothic = textwidth("Gothic");
    settextstyle(SANS_SERIF_FONT, HORIZ_DIR, 4);
    EXPECT_NE(gothic, textwidth("Gothic")) << "fonts of their own";
}

// Justification in screen axes, for horizontal and vertical text.
TEST_F(DosText, JustificationPlacesTheBox) {
    struct Case {
        int direction, horiz, vert;
        int dx, dy; // the box's top left from the point, in widths (w) and heights (h)
    };
    // dx, dy: 0 none, 1 minus half the box, 2 minus the box less one.
    const Case cases[] = {
        {HORIZ_DIR, LEFT_TEXT, TOP_TEXT, 0, 0},     {HORIZ_DIR, CENTER_TEXT, CENTER_TEXT, 1, 1},
        {HORIZ_DIR, RIGHT_TEXT, BOTTOM_TEXT, 2, 2}, {VERT_DIR, LEFT_TEXT, TOP_TEXT, 0, 0},
        {VERT_DIR, CENTER_TEXT, BOTTOM_TEXT, 1, 2}, {VERT_DIR, RIGHT_TEXT, CENTER_TEXT, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("case " + std::to_string(&c - cases));
        settextstyle(DEFAULT_FONT, c.direction, 2); // the bitmap fills its cells exactly
        settextjustify(c.horiz, c.vert);
        const int along = textwidth("MW"), across = textheight("MW");
        const int bw = c.direction ? across : along, bh = c.direction ? along : across;
        const auto offset = [](int kind, int size) {
            return kind == 0 ? 0 : kind == 1 ? size / 2 : size - 1;
        };
        fill_ground();
        outtextxy(150, 110, "MW");
        const Box got = inked();
        const int left = 150 - offset(c.dx, bw), top = 110 - offset(c.dy, bh);
        EXPECT_TRUE(inside(got, Box{left, top, left + bw, top + bh})) << got;
        EXPECT_GE(got.right - got.left, bw - 4) << got;
        EXPECT_GE(got.bottom - got.top, bh - 4) << got;
    }
}

// outtext moves the current position only for horizontal left-justified text.
TEST_F(DosText, OuttextMovesThePositionAsTurboC) {
    struct Case {
        int font, direction, horiz;
        bool moves;
    };
    const Case cases[] = {{DEFAULT_FONT, HORIZ_DIR, LEFT_TEXT, true},
                          {TRIPLEX_FONT, HORIZ_DIR, LEFT_TEXT, true},
                          {TRIPLEX_FONT, HORIZ_DIR, CENTER_TEXT, false},
                          {TRIPLEX_FONT, VERT_DIR, LEFT_TEXT, false}};
    for (const Case& c : cases) {
        settextstyle(c.font, c.direction, 2);
        settextjustify(c.horiz, TOP_TEXT);
        moveto(10, 40);
        outtext("Score");
        EXPECT_EQ(getx(), c.moves ? 10 + textwidth("Score") : 10);
        EXPECT_EQ(gety(), 40);
    }
    settextjustify(LEFT_TEXT, TOP_TEXT);
    settextstyle(SCRIPT_FONT, HORIZ_DIR, 3);
    fill_ground();
    moveto(10, 40);
    outtext("ab");
    outtext("cd");
    const Box parts = inked();
    fill_ground();
    moveto(10, 40);
    outtext("abcd");
    EXPECT_NEAR(inked().right, parts.right, 1);
}

// Both sizes of the character set draw each box line, double or single,
// and the symbols of the control bytes with a glyph of its own.
TEST(RomFont, EveryLineAndSymbolHasItsOwnGlyph) {
    for (int height : {8, 16}) {
        const RomFont* rom = PcRomFont(height);
        ASSERT_NE(rom, nullptr) << height;
        const auto same = [rom, height](unsigned char a, unsigned char b) {
            return std::equal(rom->glyph(a), rom->glyph(a) + height, rom->glyph(b));
        };
        const unsigned char pairs[][2] = {{0xCD, 0xC4}, {0xC9, 0xDA}, {0xBB, 0xBF}, {0xBA, 0xB3},
                                          {0xCE, 0xC5}, {0xBC, 0xD9}, {0x01, '?'},  {0x03, '?'}};
        for (const auto& p : pairs)
            EXPECT_FALSE(same(p[0], p[1])) << height << ": " << int(p[0]) << " and " << int(p[1]);
    }
}

// DEFAULT_FONT: the 8 x 8 cells of the PC's character set, whole multiples.
TEST_F(DosText, BitmapFontIsThePcCharacterSet) {
    const RomFont* rom = PcRomFont(8);
    ASSERT_NE(rom, nullptr);
    for (int size : {1, 3}) {
        settextstyle(DEFAULT_FONT, HORIZ_DIR, size);
        EXPECT_EQ(textwidth("Hello"), 40 * size);
        EXPECT_EQ(textheight("Hello"), 8 * size);
        fill_ground();
        const char text[] = {'A', static_cast<char>(0xC9), 0}; // A and a box corner
        outtextxy(30, 30, text);
        const auto px = page_pixels(0);
        for (int c = 0; c < 2; ++c)
            for (int y = 0; y < 8 * size; ++y)
                for (int x = 0; x < 8 * size; ++x) {
                    const bool set = rom->glyph(static_cast<unsigned char>(text[c]))[y / size] &
                                     (0x80 >> (x / size));
                    ASSERT_EQ(px[size_t(30 + y) * width + 30 + c * 8 * size + x],
                              set ? ink : ground)
                        << "size " << size << " char " << c << " at " << x << "," << y;
                }
    }
}

// Sources saved as UTF-8 draw code page 437's characters; the bytes of the
// code page itself, which may also read as UTF-8, stay as they are.
TEST_F(DosText, Utf8TextDrawsThePcCharacters) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    const auto drawn = [this](const char* text) {
        fill_ground();
        outtextxy(10, 10, text);
        return page_pixels(0);
    };
    struct Case {
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97", "\xC9\xCD\xBB"}, // ╔═╗
        {"Ni\xC3\xB1o 25\xC2\xB0", "Ni\xA4o 25\xF8"},             // Niño 25°
        {"\xCD\xBB", "\xCD\xBB"}, // ═╗ in 437, U+037B in UTF-8: not in 437
        {"\xC3\xA9\xE2\x82\xAC", "\xC3\xA9\xE2\x82\xAC"}, // é€: € is not in 437
    };
    for (const Case& c : cases) {
        EXPECT_EQ(textwidth(c.utf8), textwidth(c.bytes)) << c.bytes;
        EXPECT_TRUE(drawn(c.utf8) == drawn(c.bytes)) << c.bytes;
    }
    EXPECT_FALSE(drawn("\xC3\xB1") == drawn("\xC3")) << "ñ is one character";
}

TEST_F(DosText, XorTextTwiceRestoresThePage) {
    for (int font : {DEFAULT_FONT, TRIPLEX_FONT}) {
        settextstyle(font, HORIZ_DIR, 2);
        setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
        fill_ground();
        const auto before = page_pixels(0);
        setwritemode(XOR_PUT);
        outtextxy(10, 10, "XOR text");
        EXPECT_NE(page_pixels(0), before);
        outtextxy(10, 10, "XOR text");
        setwritemode(COPY_PUT);
        EXPECT_EQ(page_pixels(0), before);
    }
}

TEST_F(DosText, ThickLinesThickenTheStrokes) {
    settextstyle(SIMPLEX_FONT, HORIZ_DIR, 4);
    const auto count = [this] {
        const auto px = page_pixels(0);
        return std::count(px.begin(), px.end(), ink);
    };
    fill_ground();
    outtextxy(10, 10, "Thin");
    const auto thin = count();
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    fill_ground();
    outtextxy(10, 10, "Thin");
    EXPECT_GT(count(), thin * 2);
}

// Text in the viewport is clipped to it; absurd sizes and places cost only
// the pixels that can change.
TEST_F(DosText, ClippedAndBounded) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    fill_ground();
    setviewport(50, 50, 99, 99, 1);
    outtextxy(-20, 0, "Clipped text");
    const Box got = inked();
    EXPECT_TRUE(inside(got, Box{50, 50, 100, 100})) << got;
    EXPECT_LT(got.left, got.right);
    setviewport(0, 0, width - 1, height - 1, 1);
    setusercharsize(1000000, 1, 1000000, 1);
    settextstyle(GOTHIC_FONT, VERT_DIR, USER_CHAR_SIZE);
    EXPECT_GT(textwidth("huge"), 1000000);
    outtextxy(INT_MIN, INT_MAX, "far away");
    outtextxy(10, 10, "huge");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    outtextxy(-100000, 5, "huge bitmap");
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    const std::string long_text(100000, 'W');
    outtextxy(0, 100, long_text.c_str());
    EXPECT_GT(textwidth(long_text.c_str()), 100000);
}

// A missing or damaged font file: one line on standard error naming it, and
// the bitmap font in its place.
TEST_F(DosText, MissingOrDamagedFontFallsBackToTheBitmap) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dos_text_fonts_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "gothiceng.jhf") << "12345 99JZ this glyph is cut short\n";
    SetStrokeFontFolder(folder.string().c_str());
    struct Case {
        int font;
        const char* said;
    };
    for (const Case c : {Case{TRIPLEX_FONT, "rowmant.jhf is missing"},
                         Case{GOTHIC_FONT, "gothiceng.jhf is damaged"}}) {
        testing::internal::CaptureStderr();
        settextstyle(c.font, HORIZ_DIR, 2);
        fill_ground();
        outtextxy(10, 10, "Fallback");
        outtextxy(10, 30, "Fallback");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::HasSubstr(c.said));
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(textheight("Fallback"), 16);
        EXPECT_EQ(textwidth("Fallback"), 128);
        const Box got = inked();
        EXPECT_TRUE(inside(got, Box{10, 10, 10 + 128, 30 + 16})) << got;
        EXPECT_GE(got.bottom, 30 + 12) << got;
    }
    // Without the bitmap font too, the page's own font draws the text.
    SetRomFontFolder(folder.string().c_str());
    testing::internal::CaptureStderr();
    fill_ground();
    outtextxy(10, 10, "Fallback");
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr("Uni2-VGA8.psf.gz is missing"));
    EXPECT_LT(inked().left, width);
    SetRomFontFolder(nullptr);
    SetStrokeFontFolder(nullptr);
    std::filesystem::remove_all(folder);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    EXPECT_EQ(textheight("back"), 31);
}

TEST(StrokeFontParse, ReadsGlyphsAndRejectsDamage) {
    // Space, then one glyph with two strokes, then the rest blank.
    std::string text = "    1  1JZ\n    2  6FZRFRX RLMXM\n";
    for (int i = 2; i < StrokeFont::count; ++i)
        text += "    3  1JZ\n";
    std::string error;
    const auto font = ParseStrokeFont(text, &error);
    ASSERT_TRUE(font) << error;
    const StrokeGlyph& g = font->glyph('!');
    EXPECT_EQ(g.left, -12);
    EXPECT_EQ(g.right, 8);
    EXPECT_EQ(g.points.size(), 4u);
    EXPECT_THAT(g.stroke_ends, testing::ElementsAre(2, 4));
    EXPECT_EQ(font->top, -12);
    EXPECT_EQ(font->bottom, 6);
    EXPECT_EQ(&font->glyph(200), &font->glyph('?'));

    struct Bad {
        std::string text;
        const char* why;
    };
    const Bad bad[] = {
        {"", "fewer glyphs"},
        {"    1  1JZ\n", "fewer glyphs"},
        {"    1 xxJZ\n", "no glyph header"},
        {"    1  5JZRF\n", "cut short"},
        {"    1  2ZJRF\n", "bearings"},
        {"    1  2JZ\x01\x02\n", "bad coordinate"},
    };
    for (const Bad& b : bad) {
        EXPECT_FALSE(ParseStrokeFont(b.text, &error)) << b.text;
        EXPECT_THAT(error, testing::HasSubstr(b.why)) << b.text;
    }
}

} // namespace
