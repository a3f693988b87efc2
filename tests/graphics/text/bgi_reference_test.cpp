// The eleven BGI fonts in several sizes, directions and justifications,
// drawn through the library and compared with a kept picture.
#include "bgi_window.h"
#include "reference.h"

namespace {

class TextPicture : public BgiWindow {};

TEST_F(TextPicture, AllFontsDirectionsAndJustifications) {
    const int colors[] = {WHITE, YELLOW, LIGHTCYAN, LIGHTGREEN, LIGHTRED, LIGHTMAGENTA};
    int y = 2;
    // The colours repeat after six fonts. Each row moves y down by the height of the font just
    // used, so the rows do not overlap whatever size a font has.
    for (int font = DEFAULT_FONT; font <= BOLD_FONT; ++font) {
        setcolor(colors[font % 6]);
        settextstyle(font, HORIZ_DIR, font == SMALL_FONT ? 5 : 1);
        outtextxy(2, y, "Fonts \xE9\x80");
        y += textheight("X");
    }
    setcolor(WHITE);
    settextstyle(TRIPLEX_FONT, VERT_DIR, 2);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    outtextxy(250, 120, "vertical");
    // Directions 2 and 3 go beyond the named HORIZ_DIR and VERT_DIR: they turn the text by 180 and
    // 270 degrees.
    settextstyle(GOTHIC_FONT, 2, 1);
    settextjustify(LEFT_TEXT, BOTTOM_TEXT);
    outtextxy(316, 200, "upside down");
    settextstyle(SANS_SERIF_FONT, 3, 1);
    settextjustify(CENTER_TEXT, BOTTOM_TEXT); // turned: TA_LEFT | TA_BASELINE
    moveto(290, 10);
    outtext("down");
    // Continues where "down" ended, so the picture also depends on the advance of turned text.
    outtext("wards");
    // The factors keep the width at 1/1 and stretch the height to 3/2. They take effect only
    // through USER_CHAR_SIZE in the next call.
    setusercharsize(1, 1, 3, 2);
    settextstyle(SCRIPT_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    settextjustify(RIGHT_TEXT, CENTER_TEXT);
    outtextxy(200, 230, "user size");
    Picture p{width, height, page_pixels(0)};
    expect_reference("tests/graphics/text/reference", "bgi_fonts", p);
}

} // namespace
