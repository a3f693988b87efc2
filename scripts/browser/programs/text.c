/* Text in every BGI font, in two directions and a user size, then the
 * default font at sizes 1 and 2; shown until a key. Built for both
 * displays: on the Windows display the fonts are TrueType faces, on the
 * DOS display stroked (Hershey) fonts and the ROM font. */
#include <graphics.h>

int main(void) {
    int gd = DETECT, gm, font, y = 4;
    initgraph(&gd, &gm, "");
    for (font = DEFAULT_FONT; font <= BOLD_FONT; font++) {
        setcolor(font % 6 + 9);
        settextstyle(font, HORIZ_DIR, font == SMALL_FONT ? 5 : 2);
        outtextxy(4, y, "Fonts \xE9\x80 & Co.");
        y += textheight("X") + 4;
    }
    setcolor(WHITE);
    settextstyle(TRIPLEX_FONT, VERT_DIR, 3);
    outtextxy(600, 280, "vertical");
    setusercharsize(3, 2, 1, 1);
    settextstyle(GOTHIC_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    outtextxy(300, 300, "user size");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    outtextxy(300, 400, "ROM font 8 x 8: \x01\xB0\xDB");
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 2);
    outtextxy(300, 420, "size 2");
    getch();
    closegraph();
    return 0;
}
