// outtext, outtextxy, outstreamxy and outstream on the active page.
#include <climits>
#include <sstream>
#include <string>

#include "bgi_window.h"

namespace {

// Gives its tests a cleared page 0 on which a text cell stands out as a whole: the blank parts
// around the letters are blue, while untouched pixels are black. Comparing two pictures therefore
// compares cell positions as well as letter shapes.
class TextOutput : public BgiWindow {
  protected:
    void SetUp() override {
        BgiWindow::SetUp();
        set_page_background(RGB(0, 0, 255)); // the opaque cell shows blue on black
        clear_page(0);
    }
    // Draws with `draw` on a cleared page 0 and returns the page.
    template <class F> std::vector<uint32_t> picture(F draw) {
        clear_page(0);
        draw();
        return page_pixels(0);
    }
    // Bounding box of the pixels that are not black.
    struct Box {
        int left, top, right, bottom;
    };
    // Starts inverted, so the first pixel found sets all four sides. Right and bottom lie one past
    // the last pixel; a blank page leaves right at 0, which the tests use as the sign that nothing
    // was drawn.
    Box drawn() {
        const auto px = page_pixels(0);
        Box b{width, height, 0, 0};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (px[size_t(y) * width + x] != 0) {
                    b.left = std::min(b.left, x), b.top = std::min(b.top, y);
                    b.right = std::max(b.right, x + 1), b.bottom = std::max(b.bottom, y + 1);
                }
        return b;
    }
};

// outtext advances the current position by the text's width, so AB and CD written in turn must
// give the same pixels as ABCD. Both pictures need their own moveto because the first leaves the
// position at the end of its text.
TEST_F(TextOutput, OuttextRunsOnUnderLeftJustification) {
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 2);
    const auto whole = picture([] {
        moveto(10, 50);
        outtext("ABCD");
    });
    const auto parts = picture([] {
        moveto(10, 50);
        outtext("AB");
        outtext("CD");
    });
    EXPECT_EQ(parts, whole);
    EXPECT_EQ(getx(), 10 + textwidth("ABCD"));
    EXPECT_EQ(gety(), 50);
}

// Sources saved as UTF-8 draw Windows-1252's characters, in every font;
// text that is not all in the code page stays bytes.
TEST_F(TextOutput, Utf8TextDrawsTheCodePagesCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"Puntuaci\xC3\xB3n \xE2\x82\xAC", "Puntuaci\xF3n \x80"}, // Puntuación €
        {"\xE2\x95\x90", "\xE2\x95\x90"},                         // ═ is not in 1252
        {"\xE9t\xE9", "\xE9t\xE9"},                               // already 1252
    };
    for (int font : {DEFAULT_FONT, TRIPLEX_FONT, BOLD_FONT}) {
        settextstyle(font, HORIZ_DIR, 2);
        for (const auto& c : cases) {
            const char *utf8 = c.first, *bytes = c.second; // (libc++ 14: no captured bindings)
            // The euro sign takes three UTF-8 bytes but is the single byte 0x80 in Windows-1252;
            // measuring the raw bytes one by one would make the text too wide.
            EXPECT_EQ(textwidth(utf8), textwidth(bytes)) << font << ": " << bytes;
            EXPECT_EQ(picture([&] { outtextxy(5, 40, utf8); }),
                      picture([&] { outtextxy(5, 40, bytes); }))
                << font << ": " << bytes;
        }
    }
}

TEST_F(TextOutput, CentredOuttextKeepsThePosition) {
    settextjustify(CENTER_TEXT, TOP_TEXT);
    moveto(100, 40);
    outtext("AB");
    EXPECT_EQ(getx(), 100);
    outtext("CD");
    EXPECT_EQ(getx(), 100);
    EXPECT_EQ(gety(), 40);
    const Box b = drawn(); // both centred on x = 100: one cell wide
    EXPECT_EQ(b.left, 100 - textwidth("AB") / 2);
    EXPECT_EQ(b.right - b.left, textwidth("CD"));
}

// Vertical text swaps the axes: the vertical justification picks the
// reference point along the text, which runs upwards.
TEST_F(TextOutput, TurnedOuttextMovesAlongTheText) {
    const struct {
        int horiz, vert, moves; // +1 up to the end, -1 down to the start
    } cases[] = {
        {LEFT_TEXT, BOTTOM_TEXT, 1}, {LEFT_TEXT, TOP_TEXT, -1}, {RIGHT_TEXT, CENTER_TEXT, 0}};
    settextstyle(SANS_SERIF_FONT, VERT_DIR, 1);
    for (auto c : cases) {
        settextjustify(c.horiz, c.vert);
        moveto(60, 120);
        outtext("up");
        EXPECT_EQ(getx(), 60);
        // textwidth measures along the text even when it is turned, and y grows downwards: bottom
        // justification moves the position from 120 up by that length, top justification down by
        // it.
        EXPECT_EQ(gety(), 120 - c.moves * textwidth("up")) << c.horiz << "," << c.vert;
    }
}

TEST_F(TextOutput, OuttextxyPutsTheCellAndLeavesThePosition) {
    moveto(3, 4);
    outtextxy(10, 20, "Hi");
    const Box b = drawn();
    EXPECT_EQ(b.left, 10);
    EXPECT_EQ(b.top, 20);
    EXPECT_EQ(b.right, 10 + textwidth("Hi"));
    EXPECT_EQ(b.bottom, 20 + textheight("Hi"));
    EXPECT_EQ(getx(), 3);
    EXPECT_EQ(gety(), 4);
}

TEST_F(TextOutput, OuttextxyIsRelativeToTheViewport) {
    setviewport(50, 60, 200, 200, 1);
    outtextxy(5, 6, "v");
    const Box b = drawn();
    EXPECT_EQ(b.left, 55);
    EXPECT_EQ(b.top, 66);
}

TEST_F(TextOutput, StreamLinesStartOneXHeightApart) {
    settextstyle(GOTHIC_FONT, HORIZ_DIR, 1);
    const int h = textheight("X");
    const auto expected = picture([h] {
        outtextxy(10, 10, "one");
        outtextxy(10, 10 + h, "two");
    });
    const auto got = picture([] {
        // Each newline moves down by the height of X, the last one too, so the position ends on a
        // fresh line at y = 10 + 2 * h.
        bgiout << "one\ntwo\n";
        outstreamxy(10, 10, bgiout);
    });
    EXPECT_EQ(got, expected);
    EXPECT_EQ(getx(), 10);
    EXPECT_EQ(gety(), 10 + 2 * h);
    EXPECT_EQ(bgiout.str(), "");
}

TEST_F(TextOutput, StreamEmptyLineSkipsAndFinalLineIsDrawn) {
    const int h = textheight("X");
    const auto expected = picture([h] {
        outtextxy(20, 30, "a");
        outtextxy(20, 30 + 2 * h, "b");
    });
    std::ostringstream s;
    // No newline follows b, yet it is drawn, and the position stays on its line, just behind it.
    s << std::hex << "a\n\nb";
    const auto got = picture([&] { outstreamxy(20, 30, s); });
    EXPECT_EQ(got, expected);
    EXPECT_EQ(getx(), 20 + textwidth("b"));
    EXPECT_EQ(gety(), 30 + 2 * h);
    EXPECT_EQ(s.str(), "");
    s << 255; // emptied, format state kept
    EXPECT_EQ(s.str(), "ff");
}

TEST_F(TextOutput, OutstreamStartsAtTheCurrentPosition) {
    // The position set here has to survive the page clearing inside `picture`, since outstream
    // starts from it.
    moveto(40, 70);
    bgiout << "here";
    const auto got = picture([] { outstream(); });
    const auto expected = picture([] { outtextxy(40, 70, "here"); });
    EXPECT_EQ(got, expected);
}

TEST_F(TextOutput, EmptyTextStillRepaints) {
    twtest_invalidation_log_start(16);
    outtextxy(10, 10, "");
    EXPECT_EQ(twtest_invalidation_log_count(), 1u);
    twtest_invalidation_log_stop();
    EXPECT_EQ(drawn().right, 0);
}

TEST_F(TextOutput, CodePageBytesDrawTheirCharacters) {
    // 0xE9 alone is not valid UTF-8 and stands for é in Windows-1252, so the two pictures differ
    // by the accent.
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 4);
    const auto e = picture([] { outtextxy(10, 10, "e"); });
    const auto e_acute = picture([] { outtextxy(10, 10, "\xE9"); });
    EXPECT_NE(e, e_acute);
}

TEST_F(TextOutput, BadTextsDrawNothingOrStayInThePage) {
    outtext(nullptr);
    outtextxy(0, 0, nullptr);
    EXPECT_EQ(drawn().right, 0);
    EXPECT_EQ(getx(), 0);

    const std::string big(1 << 20, 'W');
    // A megabyte of text starting far left of the page still has to cover it up to the right edge,
    // and its width must come out unshortened.
    outtextxy(-100000, 100, big.c_str());
    EXPECT_EQ(drawn().right, width);
    EXPECT_EQ(textwidth(big.c_str()), (1 << 20) * textwidth("W"));

    std::string controls;
    for (int c = 1; c < 32; ++c)
        controls += char(c);
    // Control characters 1 to 31 have no expected picture; the call just has to return.
    outtextxy(0, 0, controls.c_str());
    moveto(INT_MAX - 2, INT_MAX - 2);
    outtext("overflow?");
    // Positions are capped at INT_MAX instead of overflowing when the text's width, or further
    // down the line height, is added.
    EXPECT_EQ(getx(), INT_MAX);
    std::ostringstream s;
    s << "x\ny\n";
    outstreamxy(0, INT_MAX - 1, s);
    EXPECT_EQ(gety(), INT_MAX);
}

class HiddenPageText : public BgiWindow {
  protected:
    // With true the window opens with page 1 active and page 0 visible, as the test asserts before
    // it draws.
    void SetUp() override { open(true); }
};

TEST_F(HiddenPageText, TextOnTheHiddenPageShowsOnlyAfterTheSwap) {
    ASSERT_EQ(getactivepage(), 1);
    ASSERT_EQ(getvisualpage(), 0);
    setcolor(WHITE);
    outtextxy(10, 10, "hidden");
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    std::vector<uint32_t> screen(size_t(width) * height);
    int w = 0, h = 0;
    ASSERT_TRUE(twtest_screenshot(window, screen.data(), screen.size(), &w, &h));
    // The whole screen is still black before the swap. The idle wait ahead of each screenshot lets
    // the window finish its painting.
    EXPECT_EQ(std::count(screen.begin(), screen.end(), 0u), long(screen.size()));
    swapbuffers();
    ASSERT_TRUE(twtest_wait_idle(window, 5000));
    ASSERT_TRUE(twtest_screenshot(window, screen.data(), screen.size(), &w, &h));
    EXPECT_GT(std::count(screen.begin(), screen.end(), 0xFFFFFFu), 20);
}

} // namespace
