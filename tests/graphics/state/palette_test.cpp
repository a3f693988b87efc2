/*
 * Checks that changes to the palette act on later drawing and leave painted pixels alone. Entries
 * are changed by colour number with a code from 0 to 63, by code with new red, green and blue, or
 * all at once from a palettetype; getpalette reports the codes and graphdefaults restores them.
 * The last test is apart from the rest and checks the codes that getch gives for special keys.
 */
#include <cstring>

#include "draw_window.h"
#include "state/color_map.h"

namespace {

using Palette = DrawWindow;

// Drawn pixels show the colour a number has when the drawing happens.
TEST_F(Palette, ChangedEntriesColourLaterDrawingOnly) {
    // Painted before any change, this pixel must keep its old red through all the cases.
    putpixel(1, 1, RED);
    const struct {
        const char* what;
        std::function<void()> change;
        COLORREF red_becomes;
    } cases[] = {
        {"setpalette to an EGA code", [] { setpalette(RED, 16); }, 0x005500},
        {"setpalette to a default code", [] { setpalette(RED, 57); }, 0xFF8080},
        {"setrgbpalette by code", [] { setrgbpalette(4, 10, 20, 30); }, 0x1E140A},
        {"setallpalette",
         [] {
             // Works on a copy, so the default palette behind the returned pointer is not altered.
             palettetype p = *getdefaultpalette();
             p.colors[RED] = 63;
             setallpalette(&p);
         },
         0xFFFFFF},
    };
    for (const auto& c : cases) {
        // Undoes the change of the previous case, so that the cases do not build on one another.
        graphdefaults();
        c.change();
        putpixel(2, 2, RED);
        setcolor(RED);
        line(0, 5, 10, 5);
        EXPECT_EQ(PagePixel(0, 2, 2), c.red_becomes) << c.what;
        EXPECT_EQ(PagePixel(0, 3, 5), c.red_becomes) << c.what;
        // The pixel is still reported as RED, even when another entry has the same colour: code 63
        // makes RED as white as WHITE, and the lower number is expected.
        EXPECT_EQ(getpixel(2, 2), RED) << c.what;
        EXPECT_EQ(PagePixel(0, 1, 1), 0x000080u) << c.what;
    }
}

TEST_F(Palette, TheCurrentPenFollowsAChange) {
    setcolor(BLUE);
    // The pen was chosen by setcolor before this change, and no second setcolor follows, so the
    // line has to pick up the new green by itself.
    setrgbpalette(1, 0, 255, 0);
    line(0, 3, 10, 3);
    EXPECT_EQ(PagePixel(0, 4, 3), 0x00FF00u);
}

TEST_F(Palette, GetPaletteReportsCodesAndGraphDefaultsRestoresThem) {
    palettetype p;
    getpalette(&p);
    const palettetype* d = getdefaultpalette();
    EXPECT_EQ(p.size, 16);
    EXPECT_EQ(getpalettesize(), 16);
    EXPECT_EQ(0, std::memcmp(p.colors, d->colors, 16));
    // The palette holds codes and not colour numbers or RGB, so BROWN has 20 here.
    EXPECT_EQ(d->colors[BROWN], 20);
    EXPECT_EQ(d->colors[WHITE], 63);
    setpalette(YELLOW, 1);
    getpalette(&p);
    EXPECT_EQ(p.colors[YELLOW], 1);
    graphdefaults();
    getpalette(&p);
    EXPECT_EQ(p.colors[YELLOW], 62);
    EXPECT_EQ(converttorgb(YELLOW), 0x00FFFFu);
}

TEST_F(Palette, OutOfRangeArgumentsAreIgnored) {
    COLORREF before[16];
    std::copy(std::begin(BGI__Colors), std::end(BGI__Colors), before);
    // Each call has one argument just or well out of range: colour numbers end at 15, codes at 63
    // and colour parts at 255. None may change the table, not even in part.
    setpalette(-1, 3);
    setpalette(16, 3);
    setpalette(2, 64);
    setpalette(2, -5);
    setrgbpalette(64, 1, 2, 3);
    setrgbpalette(2, 256, 0, 0);
    setrgbpalette(2, 0, -1, 0);
    setallpalette(NULL);
    getpalette(NULL);
    // -1 keeps an entry as it is, so a palette of nothing but -1 is valid and changes nothing.
    palettetype keep = {16, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
    setallpalette(&keep);
    EXPECT_TRUE(std::equal(std::begin(before), std::end(before), BGI__Colors));
}

TEST_F(Palette, KeyCodesAreTheSecondBytesOfTheSpecialKeys) {
    const struct {
        int vk, code;
    } keys[] = {{VK_HOME, KEY_HOME},     {VK_UP, KEY_UP},         {VK_PRIOR, KEY_PGUP},
                {VK_LEFT, KEY_LEFT},     {VK_CLEAR, KEY_CENTER},  {VK_RIGHT, KEY_RIGHT},
                {VK_END, KEY_END},       {VK_DOWN, KEY_DOWN},     {VK_NEXT, KEY_PGDN},
                {VK_INSERT, KEY_INSERT}, {VK_DELETE, KEY_DELETE}, {VK_F1, KEY_F1},
                {VK_F5, KEY_F5},         {VK_F9, KEY_F9}};
    for (const auto& k : keys) {
        twtest_key_press(window_, k.vk, -1);
        // A special key arrives as two reads, 0 and then its code. If the 0 is missing the test
        // stops, since later reads would be off by one.
        ASSERT_EQ(getch(), 0);
        EXPECT_EQ(getch(), k.code) << k.vk;
    }
}

} // namespace
